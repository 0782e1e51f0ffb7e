#include "cfgtables/config/NameFiltersConf.hpp"

#include "cfgtables/core/DecimalText.hpp"
#include "cfgtables/core/TextLines.hpp"
#include "cfgtables/shared/EmbeddedLists.hpp"

namespace cfg {
NameFiltersConfTable NameFiltersConf;

TextLines NameFiltersConfTable::moduleRows() { return embedded::NameFiltersConfLines(); }

void NameFiltersConfTable::build() {
  beginBuild();
  words_.fill(embedded::NameFiltersConfLines(), &embedded::NameFiltersConfPrefilter());
  markBuilt();
}

void NameFiltersConfTable::build(const TextLines& lines) {
  beginBuild();
  words_.fill(lines);
  markBuilt();
}

void NameFiltersConfTable::build(const RowSource<std::string>& source) {
  beginBuild();
  words_.fill(source);
  markBuilt();
}

const TextLines& NameFiltersConfTable::getData() const {
  requireBuilt();
  return words_.entries();
}

NameFiltersConfTable::Hit NameFiltersConfTable::checkFilterByWord(TextArg str) const {
  requireBuilt();
  return words_.check(str, true);
}

NameFiltersConfTable::Hit NameFiltersConfTable::checkFilterByWord(NumberArg str) const {
  return checkFilterByWord(decimalText(str));
}

NameFiltersConfTable::Hit NameFiltersConfTable::checkFilterByWord() const {
  requireBuilt();
  return {};
}

NameFiltersConfTable::Hit NameFiltersConfTable::checkFilterByWordReference(TextArg str) const {
  requireBuilt();
  return words_.check(str, false);
}

std::optional<std::string_view> NameFiltersConfTable::getWordByIndex(
    std::optional<NumberArg> index) const {
  requireBuilt();
  return index ? words_.at(*index) : std::nullopt;
}

std::optional<std::string_view> NameFiltersConfTable::getWordByIndex(TextArg) const {
  requireBuilt();
  return std::nullopt;
}

}  // namespace cfg
