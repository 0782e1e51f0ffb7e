#include "cfgtables/config/BoyNameConf.hpp"

#include "cfgtables/shared/EmbeddedLists.hpp"

namespace cfg {
BoyNameConfTable BoyNameConf;

TextLines BoyNameConfTable::moduleRows() { return embedded::BoyNameConfLines(); }

void BoyNameConfTable::build(const TextLines& lines) { fill(lines); }

void BoyNameConfTable::build(const RowSource<std::string>& source) { fill(source); }

}  // namespace cfg
