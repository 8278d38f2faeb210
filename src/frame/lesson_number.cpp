/*
 * One table answers both ways: a lesson's folder by index, a folder's lesson by search. Each
 * number from 1 to 28 stands in it once, so the two undo each other.
 */
#include "frame/lesson_number.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace pond {
namespace {

/// By lesson number, the folder that holds the lesson.
constexpr std::array<int, lessonCount> folders{1,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 2, 20, 21,
                                               22, 23, 24, 25, 26, 27, 28, 3,  4,  5,  6,  7, 8,  9};

[[noreturn]] void noSuch(std::string_view what, int number) {
    throw std::out_of_range{"there is no " + std::string{what} + " " + std::to_string(number) +
                            ", only 1 to " + std::to_string(lessonCount)};
}

}  // namespace

FolderNumber folderOf(LessonNumber lesson) {
    // Checked before the table is indexed; lesson 6 then reads entry 5, which is 14.
    if (lesson.value < 1 || lesson.value > lessonCount) noSuch("lesson", lesson.value);
    return FolderNumber{folders[lesson.value - 1]};
}

LessonNumber lessonIn(FolderNumber folder) {
    const auto found = std::ranges::find(folders, folder.value);
    if (found == folders.end()) noSuch("folder", folder.value);
    // Folder 2 is found at index 11, so it holds lesson 12.
    return LessonNumber{static_cast<int>(found - folders.begin()) + 1};
}

std::string to_string(LessonNumber lesson) {
    return "folder " + std::to_string(folderOf(lesson).value) + ", lesson " + std::to_string(lesson.value);
}

std::string to_string(FolderNumber folder) {
    // Goes by way of the lesson, so both overloads give the same words and throw for an unknown
    // number.
    return to_string(lessonIn(folder));
}

}  // namespace pond
