#pragma once
// One row of the star-upgrade table: the terms of raising one piece of equipment, at one
// quality, by one star level.
//
// The row's text and lists are views into static storage (the module's literal data), so a row
// is a plain value: copied and assigned field by field, with nothing to allocate or free. A row
// made at build time takes its name and lists from literals or from other rows.
#include <string_view>

#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

struct CFGTABLES_API StarUpgradeRow {
  int id = 0;  // equipId: 100000 + 1000 * job + 100 * slot + tier; rings 2000xx, necklaces 2010xx
  std::string_view name;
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
  List<int> attr;    // groups of five: abilityIndex and four numbers
  List<int> xlid;    // itemIds
  List<int> xlcnt;   // one count per entry of xlid
  List<int> skills;  // pair list: (skillId, flag)

  friend bool operator==(const StarUpgradeRow&, const StarUpgradeRow&) = default;
};

using StarUpgradeSink = RowSink<StarUpgradeRow>;

}  // namespace cfg
