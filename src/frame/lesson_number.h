// The two numbers of a lesson. The engines' tables go by the catalogue's number; the folders, the pickers and
// the child go by the folder's, and folder 14 holds lesson 6. Each is a type of its own, so that neither
// passes for the other, and whatever names one names both.
#pragma once

#include <ostream>
#include <string>

namespace pond {

constexpr int lessonCount = 28;

/// The number by which the engines' tables know a lesson.
struct LessonNumber {
    constexpr explicit LessonNumber(int number) : value(number) {}
    bool operator==(const LessonNumber&) const = default;

    int value;
};

/// The number of a lesson's folder, `Menu4/lession14`, and of its button on the pickers.
struct FolderNumber {
    constexpr explicit FolderNumber(int number) : value(number) {}
    auto operator<=>(const FolderNumber&) const = default;

    int value;
};

/// Both throw `std::out_of_range` for a number that no lesson has.
FolderNumber folderOf(LessonNumber lesson);
LessonNumber lessonIn(FolderNumber folder);

/// Both numbers, as in "folder 14, lesson 6".
std::string to_string(LessonNumber lesson);
std::string to_string(FolderNumber folder);

inline std::ostream& operator<<(std::ostream& out, LessonNumber lesson) {
    return out << to_string(lesson);
}
inline std::ostream& operator<<(std::ostream& out, FolderNumber folder) {
    return out << to_string(folder);
}

}  // namespace pond
