#pragma once
// FbEnterConf: the dungeon entry cards, in three groups: each card with its six dungeons, energy
// cost, pictures and opening days. The card's key is its id; the row has no id field.
//
// `data` keys the cards 1 to 7; published after the last row (a failed build publishes none),
// read-only after. The module's cards come as (key, card) entries, which lie in static storage;
// the table points at them (the shape of shared/KeyedEntryTable.hpp). The card count of a group
// is counted on the first request for that group and kept in the table. One thread; nothing is
// locked.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"
#include "cfgtables/shared/KeyedEntryTable.hpp"

namespace cfg {

struct CFGTABLES_API FbEnterConfRow {
  Text name = {};
  int groupType = 0;       // 1, 2 or 3
  int avatarid = 0;        // bodyId of the figure on the card
  List<int> fbArr = {};    // the six dungeon ids
  List<int> rewards = {};  // item id, count, ...
  int energy = 0;          // energy cost
  Text bgurl = {};         // background image
  Text btnDisabled = {};   // image of the greyed button
  int level = 0;
  Text desc = {};  // the opening days
  Text desc2 = {};
};

// What a row source hands the build step: a card and its key.
struct CFGTABLES_API FbEnterConfEntry {
  int key = 0;
  FbEnterConfRow row = {};
};

class CFGTABLES_API FbEnterConfTable : public KeyedEntryTable<FbEnterConfEntry> {
 public:
  FbEnterConfTable() : KeyedEntryTable("FbEnterConf") {}

  // The module's own seven cards.
  static RowSource<Entry> moduleRows();
  // Builds the table from `source`; a source that throws leaves no card published.
  void build(const RowSource<Entry>& source = moduleRows());

  // data() (the base's): the cards by key; empty until a build completes.

  // The card of `id`, or nullptr.
  const Row* getFbEnterInfo(NumberArg id) const { return rowByNumber(id); }
  // The number of cards of group `groupType` (0 for a group without cards), counted on the first
  // request for that group and kept.
  int getFbEnterNum(NumberArg groupType) const;
  // A new list of the keys of the cards of group `groupType`, in no defined order (here: by key);
  // empty when there are none.
  std::vector<std::int64_t> getFbEnterIdList(NumberArg groupType) const;

 private:
  mutable std::vector<std::pair<std::int64_t, int>> groupCounts_;  // group -> count, as asked
};

extern CFGTABLES_API FbEnterConfTable FbEnterConf;

}  // namespace cfg
