#include "cfgtables/config/FirstNameConf.hpp"

#include "cfgtables/shared/EmbeddedLists.hpp"

namespace cfg {
FirstNameConfTable FirstNameConf;

TextLines FirstNameConfTable::moduleRows() { return embedded::FirstNameConfLines(); }

}  // namespace cfg
