#include "config/EquipShengXingRows.hpp"

namespace cfg::starup {

// The rows of this group are not in the table yet.
void appendRows16(const StarUpgradeSink&) {}

}  // namespace cfg::starup
