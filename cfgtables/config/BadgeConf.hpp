#pragma once
// BadgeConf: each pet's badge in five grades (quality 0 to 4, consecutive badge ids, quality 0
// first): the grade's name, activation text, icon, the whole set of properties it grants (those
// of the grades below included), what it takes to reach it, and the id of the next grade (0 at
// the top).
//
// Built once by `build`, published after the last row (a failed build publishes none);
// read-only after, nothing is cached. One thread; nothing is locked.
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API BadgeRow {
  int badgeId = 0;  // the grade's id; the row's key
  int petId = 0;    // the pet whose badge this grade is
  Text name = {};
  Text desc = {};            // the activation condition as shown
  List<int> propertys = {};  // pair list: property key, value, ...
  int nextBadgeId = 0;       // the same pet's next grade; 0 at the top grade
  int icon = 0;
  int quality = 0;           // the grade, 0 to 4
  List<int> needCount = {};  // two numbers, stored and handed out as given
};

class CFGTABLES_API BadgeConfTable : public KeyedTable<BadgeRow> {
 public:
  // Property key to value.
  using PropertyMap = FlatMap<int, int>;

  BadgeConfTable() : KeyedTable("BadgeConf") {}

  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The row of a badge id, or nullptr.
  const Row* getBadgeInfo(NumberArg badgeId) const { return rowByNumber(badgeId); }
  // A new map of the row's `propertys` pairs, a later pair replacing an earlier value under one
  // key (values are never added); an odd last entry is not read. Empty for a badge id without
  // a row. Made anew on every call.
  PropertyMap getBadgePropertys(NumberArg badgeId) const;
  // The first row met, walking every row, of pet `petId` at grade `quality`; nullptr when none.
  const Row* getBadgeInfoByIdQuality(NumberArg petId, NumberArg quality) const;
};

extern CFGTABLES_API BadgeConfTable BadgeConf;

}  // namespace cfg
