/*
 * Supplies the embedded first-name lines as the default list and passes either kind of source to
 * the shared fill.
 */
#include "cfgtables/config/FirstNameConf.hpp"

#include "cfgtables/shared/EmbeddedLists.hpp"

namespace cfg {
FirstNameConfTable FirstNameConf;

TextLines FirstNameConfTable::moduleRows() { return embedded::FirstNameConfLines(); }

void FirstNameConfTable::build(const TextLines& lines) { fill(lines); }

void FirstNameConfTable::build(const RowSource<std::string>& source) { fill(source); }

}  // namespace cfg
