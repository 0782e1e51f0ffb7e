/*
 * Feeds the embedded word list and its shipped prefilter to the word-list table, and answers the
 * argument forms that can name no entry.
 */
#include "cfgtables/config/NameFiltersConf.hpp"

#include "cfgtables/core/DecimalText.hpp"
#include "cfgtables/core/TextLines.hpp"
#include "cfgtables/shared/EmbeddedLists.hpp"

namespace cfg {
NameFiltersConfTable NameFiltersConf;

TextLines NameFiltersConfTable::moduleRows() { return embedded::NameFiltersConfLines(); }

void NameFiltersConfTable::build() {
  buildShipped(embedded::NameFiltersConfLines(), embedded::NameFiltersConfPrefilter());
}

NameFiltersConfTable::Hit NameFiltersConfTable::checkFilterByWord() const {
  // The built check comes first, so an unbuilt table is not mistaken for a name without forbidden
  // words.
  requireBuilt();
  return {};
}

std::optional<std::string_view> NameFiltersConfTable::getWordByIndex(
    std::optional<NumberArg> index) const {
  requireBuilt();
  return index ? words().at(*index) : std::nullopt;
}

std::optional<std::string_view> NameFiltersConfTable::getWordByIndex(TextArg) const {
  requireBuilt();
  return std::nullopt;
}

}  // namespace cfg
