/*
 * Puts one word list behind the table's build state: builds fill it between beginBuild and
 * markBuilt, and lookups call requireBuilt first.
 */
#include "cfgtables/shared/WordListTable.hpp"

#include "cfgtables/core/DecimalText.hpp"

namespace cfg {

void WordListTable::buildShipped(const TextLines& lines, const WordListIndex::Image& prefilter) {
  beginBuild();
  words_.fill(lines, &prefilter);
  // Not reached when fill throws, so the table stays unbuilt.
  markBuilt();
}

void WordListTable::build(const TextLines& lines) {
  beginBuild();
  words_.fill(lines);
  markBuilt();
}

void WordListTable::build(const RowSource<std::string>& source) {
  beginBuild();
  words_.fill(source);
  markBuilt();
}

const TextLines& WordListTable::getData() const {
  requireBuilt();
  return words_.entries();
}

WordListTable::Hit WordListTable::checkFilterByWord(TextArg str) const {
  requireBuilt();
  return words_.check(str, true);
}

WordListTable::Hit WordListTable::checkFilterByWord(NumberArg str) const {
  // The temporary text may end with this call: a hit views the list's entry, not the searched
  // text.
  return checkFilterByWord(decimalText(str));
}

WordListTable::Hit WordListTable::checkFilterByWordReference(TextArg str) const {
  requireBuilt();
  return words_.check(str, false);
}

}  // namespace cfg
