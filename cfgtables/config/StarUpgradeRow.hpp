#pragma once
// One row of the star-upgrade table: the terms of raising one piece of equipment, at one
// quality, by one star level.
#include <string>
#include <vector>

#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

struct CFGTABLES_API StarUpgradeRow {
  int id = 0;  // equipId: 100000 + 1000 * job + 100 * slot + tier; rings 2000xx, necklaces 2010xx
  std::string name;
  int quality = 0;
  int starLv = 0;
  int starRate = 0;
  int stuffId = 0;  // itemId of the material the step consumes
  int stuffCnt = 0;
  int stuffMoney = 0;
  int upRate = 0;
  int downStarLv = 0;
  int downStuffId = 0;
  int downStuffCntRate = 0;
  int downStuffCnt = 0;
  int downStuffMoneyRate = 0;
  int downStuffMoney = 0;
  std::vector<int> attr;    // groups of five: abilityIndex and four numbers
  std::vector<int> xlid;    // itemIds
  std::vector<int> xlcnt;   // one count per entry of xlid
  std::vector<int> skills;  // pair list: (skillId, flag)

  friend bool operator==(const StarUpgradeRow&, const StarUpgradeRow&) = default;
};

using StarUpgradeSink = RowSink<StarUpgradeRow>;

}  // namespace cfg
