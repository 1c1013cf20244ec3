#pragma once
// Appending several items to a list in one call (the voxel meshers build their vertex and index lists with it), and
// counting the items that satisfy a test.

#include <utility>

namespace XCollections {

/// Appends the items in argument order.
template <class List, class... Items>
void AddMany(List& list, Items&&... items) {
    (list.push_back(std::forward<Items>(items)), ...);
}

/// Calls the test once for each item, in order, and counts the trues.
template <class List, class Predicate>
int Count(const List& list, Predicate&& predicate) {
    int n = 0;
    for (const auto& item : list)
        if (predicate(item)) ++n;
    return n;
}

}  // namespace XCollections
