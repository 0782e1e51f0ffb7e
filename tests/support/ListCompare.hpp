#pragma once
// Compares a row's list with the elements a test expects, written as a vector (a List can only
// view elements in static storage, so a test's expected values are not a List).
#include <algorithm>
#include <vector>

#include "cfgtables/core/List.hpp"

namespace cfg {

template <class T, class U>
bool operator==(const List<T>& list, const std::vector<U>& expected) {
  return std::equal(list.begin(), list.end(), expected.begin(), expected.end());
}

}  // namespace cfg
