#include "cfgtables/config/GirlNameConf.hpp"

#include "cfgtables/core/TextLines.hpp"

namespace cfg {
namespace embedded {
std::string_view GirlNameConf();  // data/GirlNameConf.txt
}

GirlNameConfTable GirlNameConf;

RowSource<std::string_view> GirlNameConfTable::moduleRows() {
  return textLineViews(embedded::GirlNameConf());
}

}  // namespace cfg
