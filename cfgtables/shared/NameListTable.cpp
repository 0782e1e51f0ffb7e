/*
 * Fills the list between beginBuild and markBuilt, so a fill that throws never reaches the mark,
 * and the lookups start with requireBuilt.
 */
#include "cfgtables/shared/NameListTable.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "cfgtables/core/Keys.hpp"

namespace cfg {

void NameListTable::fill(const TextLines& lines) {
  beginBuild();
  data_ = TextLines();
  lines.takeInto(data_);
  markBuilt();
}

void NameListTable::fill(const RowSource<std::string>& source) {
  beginBuild();
  data_ = TextLines();
  takeLines(source, data_);
  markBuilt();
}

const NameListTable::Entries& NameListTable::getData() const {
  requireBuilt();
  return data_;
}

std::optional<std::string_view> NameListTable::entryAt(std::optional<NumberArg> index) const {
  requireBuilt();
  if (!index) return std::nullopt;
  const auto key = wholeKey(*index);
  // The lower bound is tested before the cast, because a negative key would become a huge unsigned
  // number; key 1 reads data_[0].
  if (!key || *key < 1 || static_cast<std::uint64_t>(*key) > data_.size()) return std::nullopt;
  return data_[static_cast<std::size_t>(*key - 1)];
}

std::optional<std::string_view> NameListTable::entryAt(TextArg) const {
  requireBuilt();
  return std::nullopt;
}

}  // namespace cfg
