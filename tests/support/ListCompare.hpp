#pragma once
// Compares a row's list, or the lines of a list table, with the elements a test expects, written
// as a vector (a List can only view elements in static storage, so a test's expected values are
// not a List).
#include <algorithm>
#include <vector>

#include "cfgtables/core/List.hpp"
#include "cfgtables/core/TextLines.hpp"

namespace cfg {

template <class T, class U>
bool operator==(const List<T>& list, const std::vector<U>& expected) {
  return std::equal(list.begin(), list.end(), expected.begin(), expected.end());
}

template <class U>
bool operator==(const TextLines& lines, const std::vector<U>& expected) {
  return std::equal(lines.begin(), lines.end(), expected.begin(), expected.end(),
                    [](std::string_view a, const U& b) { return a == std::string_view(b); });
}

}  // namespace cfg
