#pragma once
// Pieces of C++ source text that the generators in gen/ write: the output file, a string
// literal, a list literal, a constant array.
#include <cstddef>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "cfgtables/core/List.hpp"

namespace cfg::gen {

// The output file at `path`, open for writing; nullptr (with the reason on stderr) when it
// cannot be opened.
inline std::FILE* openOutput(const char* path) {
  std::FILE* out = std::fopen(path, "w");
  if (!out) std::perror(path);
  return out;
}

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

// `items` as `constexpr type name[] = {...};`, write(item) giving each element's source text,
// `perLine` of them a line; no items as an empty span of that name (an array cannot be empty).
template <class T, class Write>
void writeArray(std::FILE* out, const char* type, const char* name, std::span<const T> items,
                Write write, std::size_t perLine = 1) {
  if (items.empty()) {
    std::fprintf(out, "constexpr std::span<const %s> %s;\n", type, name);
    return;
  }
  std::fprintf(out, "constexpr %s %s[] = {", type, name);
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::fprintf(out, "%s%s,", i % perLine == 0 ? "\n    " : " ", write(items[i]).c_str());
  }
  std::fprintf(out, "\n};\n");
}

}  // namespace cfg::gen
