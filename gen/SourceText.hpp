#pragma once
// Pieces of C++ source text that the generators in gen/ write: a string literal, a list literal.
#include <string>
#include <string_view>

#include "cfgtables/core/List.hpp"

namespace cfg::gen {

// `text` as a string literal, its bytes as they are (UTF-8 stays UTF-8).
inline std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

// `list` as the literal that makes it again: list<...>, or {} when empty.
inline std::string listLiteral(const List<int>& list) {
  if (list.empty()) return "{}";
  std::string out = "list<";
  for (std::size_t i = 0; i < list.size(); ++i) out += (i ? ", " : "") + std::to_string(list[i]);
  return out + ">";
}

}  // namespace cfg::gen
