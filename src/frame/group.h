// A run of like elements named by a letter and a number from 1: a1, a2, ...
#pragma once

#include <functional>
#include <vector>

#include "stage/element.h"

namespace pond {

/// The number in an element's name: 12 for `a12`, 3 for `se3`. Not its kind, which `pieceKind` reads.
int itemNumber(const Element& element);

class Group {
public:
    void add(Element& member) { members_.emplace_back(member); }

    int size() const { return static_cast<int>(members_.size()); }
    /// Members count from 1.
    Element& operator[](int number) const { return members_.at(number - 1); }
    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }

    /// Gives every member a handler that is told which member it was.
    void on(Gesture gesture, const std::function<void(Element&)>& handler) const;

private:
    std::vector<std::reference_wrapper<Element>> members_;
};

/// The members of `first`, and then those of `second`.
Group operator+(Group first, const Group& second);

}  // namespace pond
