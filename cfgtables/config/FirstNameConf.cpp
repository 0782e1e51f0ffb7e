#include "cfgtables/config/FirstNameConf.hpp"

#include "cfgtables/config/EmbeddedLists.hpp"

namespace cfg {
FirstNameConfTable FirstNameConf;

TextLines FirstNameConfTable::moduleRows() { return embedded::FirstNameConfLines(); }

}  // namespace cfg
