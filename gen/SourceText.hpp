#pragma once
// Pieces of C++ source text that the generators in gen/ write: the output file, a string
// literal, a list literal, a constant array, the name table of written rows.
#include <cstddef>
#include <cstdio>
#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowName.hpp"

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

// The names of the rows a generator writes, as one name table: each distinct name once, in the
// order first seen. The rows' names are written as positions in it (RowName::written), so that
// the rows hold no pointer.
class NameTable {
 public:
  // `name` (a row's name as the generator made it, viewing a Text) as the source text of the
  // written name, `Name::written(position, size)` (`Name` being its RowName type in the output),
  // its text taken into the table if it is new.
  template <class Names>
  std::string written(const RowName<Names>& name) {
    const auto text = name.viewed();
    if (!text) throw std::logic_error("a name of the name table cannot be written again");
    if (text->empty()) return "{}";
    const auto [at, added] = positions_.try_emplace(std::string(*text), names_.size());
    if (added) {
      names_ += *text;
      order_.push_back(at->first);
    }
    return "Name::written(" + std::to_string(at->second) + ", " + std::to_string(text->size()) +
           ")";
  }

  // The table as `constexpr char <array>[]`, one name a line with its position.
  void write(std::FILE* out, const char* array) const {
    std::fprintf(out, "constexpr char %s[] =%s", array, order_.empty() ? " \"\"" : "");
    for (const std::string_view name : order_) {
      std::fprintf(out, "\n    /* %zu */ %s", positions_.find(name)->second, quoted(name).c_str());
    }
    std::fprintf(out, ";\n");
  }

 private:
  std::string names_;
  std::map<std::string, std::size_t, std::less<>> positions_;
  std::vector<std::string_view> order_;  // the keys of positions_, in the order added
};

}  // namespace cfg::gen
