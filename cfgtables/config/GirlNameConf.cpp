#include "cfgtables/config/GirlNameConf.hpp"

#include "cfgtables/shared/EmbeddedLists.hpp"

namespace cfg {
GirlNameConfTable GirlNameConf;

TextLines GirlNameConfTable::moduleRows() { return embedded::GirlNameConfLines(); }

}  // namespace cfg
