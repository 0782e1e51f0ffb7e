#include "cfgtables/config/FirstNameConf.hpp"

#include "cfgtables/core/TextLines.hpp"

namespace cfg {
namespace embedded {
std::string_view FirstNameConf();  // data/FirstNameConf.txt
}

FirstNameConfTable FirstNameConf;

RowSource<std::string_view> FirstNameConfTable::moduleRows() {
  return textLineViews(embedded::FirstNameConf());
}

}  // namespace cfg
