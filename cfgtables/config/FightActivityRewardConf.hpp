#pragma once
// FightActivityRewardConf: the rewards of the ranked fight activities. Each row is one reward of
// one kind for one ranking (`rankId`): daily (0), season (1, for a band of places), promotion
// (2), job (3) or cumulative participation (4).
//
// The module's rows lie in static storage; the table points at them. The build files each row of
// kinds 0 to 4 into the map of its kind, by ranking and then by key; a season row stands under
// every place of its band. The rows are kept in no other public container. A row's reward list
// follows from its own fields (Row::reward), so nothing is written into a row. The maps are
// published after the last row (a failed build publishes none) and are read-only after. One
// thread; nothing is locked.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

// One reward of one kind for one ranking.
struct CFGTABLES_API FightActivityRewardConfRow {
  // A reward list: item ids and counts read two at a time (money and gold as the items 10000 and
  // 10011), at most three pairs. Held by value, so making one allocates nothing.
  class Reward {
   public:
    static constexpr std::size_t kCapacity = 6;
    constexpr void push_back(int value) { values_[size_++] = value; }
    constexpr std::size_t size() const noexcept { return size_; }
    constexpr bool empty() const noexcept { return size_ == 0; }
    constexpr const int* begin() const noexcept { return values_.data(); }
    constexpr const int* end() const noexcept { return values_.data() + size_; }
    constexpr int operator[](std::size_t i) const noexcept { return values_[i]; }
    std::vector<int> toVector() const { return std::vector<int>(begin(), end()); }
    friend constexpr bool operator==(const Reward& a, const Reward& b) noexcept {
      if (a.size_ != b.size_) return false;
      for (std::size_t i = 0; i < a.size_; ++i)
        if (a.values_[i] != b.values_[i]) return false;
      return true;
    }

   private:
    std::array<int, kCapacity> values_{};
    std::size_t size_ = 0;
  };

  int index = 0;      // the row's key in the build's own map
  int type = 0;       // the reward kind; a row of any kind but 0 to 4 is filed nowhere
  int rankId = 0;     // the ranking
  List<int> id = {};  // season: {first place, last place}; other kinds: {key}
  std::optional<int> money = std::nullopt;  // paid as item moneyId
  std::optional<int> gold = std::nullopt;   // paid as item goldId
  List<int> items = {};                     // {itemId, count}
  bool itemsGiven = true;                   // false for a row that states no items list at all
  int moneyId = 10000;
  int goldId = 10011;

  // The row's reward: money, gold and item pairs for kinds 0, 1 and 3 (an amount of 0 leaves
  // its pair out), {gold} for kind 2, the item pair alone for kind 4. Absent on other kinds, on
  // a season row whose band is reversed, and on a row that lacks what its kind needs (a build
  // fails on such a row).
  std::optional<Reward> reward() const;
};

class CFGTABLES_API FightActivityRewardConfTable : public Table {
 public:
  enum Kind { kDaily = 0, kSeason = 1, kPromotion = 2, kJob = 3, kParticipation = 4 };
  using Row = FightActivityRewardConfRow;
  using Reward = Row::Reward;
  using KeyMap = FlatMap<std::int64_t, const Row*>;
  using RankMap = FlatMap<std::int64_t, KeyMap>;  // rankId -> (key -> row)

  FightActivityRewardConfTable() : Table("FightActivityRewardConf") {}

  // The module's own 125 rows.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`. A row of kind 0, 1 or 3 without money or gold, a row of
  // kind 0, 1, 3 or 4 without items, a season row without two places, or a row of kind 0 to 4
  // without a key fails the build, which then publishes nothing.
  void build(const RowSource<Row>& source = moduleRows());

  // The five maps; empty until a build completes.
  const RankMap& dailyData() const noexcept { return dailyData_; }
  const RankMap& quarterData() const noexcept { return quarterData_; }
  const RankMap& promotionData() const noexcept { return promotionData_; }
  const RankMap& jobData() const noexcept { return jobData_; }
  const RankMap& ljcycsData() const noexcept { return ljcycsData_; }

  // The row filed under a ranking and a key, or nullptr. The ranking is taken as it is stored (an
  // integer: a text finds nothing); the key is converted, so the number 3 and the text "3" find
  // the same row, and a text that is no number finds nothing. A season lookup takes a place of a
  // band.
  const Row* getDailyDataById(NumberArg rankId, KeyPart id) const;
  const Row* getDailyDataById(TextArg rankId, KeyPart id) const;
  const Row* getQuarterDataById(NumberArg rankId, KeyPart id) const;
  const Row* getQuarterDataById(TextArg rankId, KeyPart id) const;
  const Row* getPromotionDataById(NumberArg rankId, KeyPart id) const;
  const Row* getPromotionDataById(TextArg rankId, KeyPart id) const;
  const Row* getJobDataById(NumberArg rankId, KeyPart id) const;
  const Row* getJobDataById(TextArg rankId, KeyPart id) const;
  // The ranking's whole key -> row map of cumulative-participation rows (the table's own), or
  // nullptr for a ranking without such rows.
  const KeyMap* getLjcycsData(NumberArg rankId) const;
  const KeyMap* getLjcycsData(TextArg rankId) const;  // a text finds nothing

 private:
  const Row* rowOf(const RankMap& map, NumberArg rankId, KeyPart id) const;
  const Row* noRow() const;

  RowStore<Row> rows_;
  RankMap dailyData_;
  RankMap quarterData_;
  RankMap promotionData_;
  RankMap jobData_;
  RankMap ljcycsData_;
};

extern CFGTABLES_API FightActivityRewardConfTable FightActivityRewardConf;

}  // namespace cfg
