#pragma once
// Word and name lists kept as text, one entry per line (data/<Module>.txt).
//
// The lines of a text are its stretches between "\n"s, without them. A last line without "\n"
// is a line too; the empty stretch after a final "\n" is not. Nothing else is dropped or
// changed: an empty line gives an empty entry, and a "\r" stays part of its line.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "cfgtables/core/RowSource.hpp"

namespace cfg {

// Calls fn(line) for every line of `text`, in order; each line is a view into `text`.
template <class Fn>
void forEachLine(std::string_view text, Fn&& fn) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    fn(text.substr(begin, end - begin));
    begin = end + 1;
  }
}

// The number of lines of `text`.
inline std::size_t lineCount(std::string_view text) {
  const auto breaks = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  return breaks + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

// A source that gives the lines of `text` in order. `text` must outlive the source.
RowSource<std::string> textLines(std::string_view text);

// The same lines as views into `text`, for a list that keeps its entries where the text lies
// (an embedded list, in static storage) instead of copying each one.
RowSource<std::string_view> textLineViews(std::string_view text);

}  // namespace cfg
