#include "cfgtables/config/NameFiltersConf.hpp"

#include "cfgtables/core/TextLines.hpp"
#include "cfgtables/platform/DecimalText.hpp"

namespace cfg {
namespace embedded {
std::string_view NameFiltersConf();  // data/NameFiltersConf.txt
}

NameFiltersConfTable NameFiltersConf;

RowSource<std::string> NameFiltersConfTable::moduleRows() {
  return textLines(embedded::NameFiltersConf());
}

void NameFiltersConfTable::build() {
  beginBuild();
  words_.fill(embedded::NameFiltersConf());
  markBuilt();
}

void NameFiltersConfTable::build(const RowSource<std::string>& source) {
  beginBuild();
  words_.fill(source);
  markBuilt();
}

const std::vector<std::string>& NameFiltersConfTable::getData() const {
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

const std::string* NameFiltersConfTable::getWordByIndex(std::optional<NumberArg> index) const {
  requireBuilt();
  return index ? words_.at(*index) : nullptr;
}

const std::string* NameFiltersConfTable::getWordByIndex(TextArg) const {
  requireBuilt();
  return nullptr;
}

}  // namespace cfg
