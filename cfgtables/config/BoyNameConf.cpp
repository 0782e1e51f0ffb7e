#include "cfgtables/config/BoyNameConf.hpp"

#include "cfgtables/core/TextLines.hpp"

namespace cfg {
namespace embedded {
std::string_view BoyNameConf();  // data/BoyNameConf.txt
}

BoyNameConfTable BoyNameConf;

RowSource<std::string_view> BoyNameConfTable::moduleRows() {
  return textLineViews(embedded::BoyNameConf());
}

}  // namespace cfg
