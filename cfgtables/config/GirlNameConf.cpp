/*
 * Supplies the embedded female-name lines as the default list and passes either kind of source to
 * the shared fill.
 */
#include "cfgtables/config/GirlNameConf.hpp"

#include "cfgtables/shared/EmbeddedLists.hpp"

namespace cfg {
GirlNameConfTable GirlNameConf;

TextLines GirlNameConfTable::moduleRows() { return embedded::GirlNameConfLines(); }

void GirlNameConfTable::build(const TextLines& lines) { fill(lines); }

void GirlNameConfTable::build(const RowSource<std::string>& source) { fill(source); }

}  // namespace cfg
