#include "config/EquipShengXingRows.hpp"

namespace cfg::starup {

// The rows of this group are not in the table yet.
void appendRows14(const StarUpgradeSink&) {}

}  // namespace cfg::starup
