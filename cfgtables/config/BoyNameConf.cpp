#include "cfgtables/config/BoyNameConf.hpp"

#include "cfgtables/shared/EmbeddedLists.hpp"

namespace cfg {
BoyNameConfTable BoyNameConf;

TextLines BoyNameConfTable::moduleRows() { return embedded::BoyNameConfLines(); }

}  // namespace cfg
