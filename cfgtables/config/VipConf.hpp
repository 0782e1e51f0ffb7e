#pragma once
// VipConf: the VIP privilege matrix. For each VIP level 0 to 15 a row of 14 numbers says which
// privileges are open (0 closed, above 0 open) and how many purchases, attempts or gifts the
// level grants; one getter per privilege answers for a level clamped into 0 to `max`.
//
// Rows are kept by level in `data`, published after the last row (a failed build publishes none).
// The module's rows lie in static storage and the table points at them. `max`, the highest VIP
// level, is read from the client's g_MAX_VIP once, by the build; a later change of the client's
// value does not reach it. One thread builds and reads it; nothing is locked.
#include <array>
#include <optional>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

// The values of one VIP level, by position from 1 (the positions are named in VipConfTable).
struct CFGTABLES_API VipConfRow {
  static constexpr int kPositions = 14;
  std::array<int, kPositions> values = {};  // values[p - 1] is the value at position p
};

class CFGTABLES_API VipConfTable : public KeyedTable<VipConfRow> {
 public:
  // The positions (from 1) of a row's values.
  static constexpr int VIP_LEVEL = 1;         // the level itself, the row's key
  static constexpr int VIP_SWEEP = 2;         // sweep: 0 or 1
  static constexpr int VIP_SWEEP_BY_ONE = 3;  // one-key sweep: 0 or 1
  static constexpr int VIP_POWER = 4;         // stamina purchases
  static constexpr int VIP_COPPER = 5;        // silver purchases
  static constexpr int VIP_SKILL_COUNT = 6;   // buying skill points: 0 or 1
  static constexpr int VIP_ARENA_COUNT = 7;   // arena attempts
  static constexpr int VIP_ELITE_RESET = 8;   // elite stage resets
  static constexpr int VIP_SHOP_2_OPEN = 9;   // permanent wandering shop: 0 or 1
  static constexpr int VIP_SHOP_3_OPEN = 10;  // permanent mystery shop: 0 or 1
  static constexpr int VIP_BOX = 11;          // jade box: 0 or 1
  static constexpr int VIP_SKILL_CEIL = 12;   // skill-point cap: 0 or 1
  static constexpr int VIP_REEL = 13;         // gifted sweep tickets
  static constexpr int VIP_FACTION = 14;      // guild creation: 0 or 1
  static constexpr int kPositions = Row::kPositions;

  VipConfTable() : KeyedTable("VipConf") {}

  // The module's own 16 rows, levels 0 to 15.
  static RowSource<Row> moduleRows();
  // Builds the table from `source` and reads `max` from the client's g_MAX_VIP. Without a
  // g_MAX_VIP, `max` is the highest level among the rows, so that levels still clamp into the
  // matrix. A source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The highest VIP level, as read by the last build.
  double max() const noexcept { return max_; }

  // `lvl` raised to 0 when below 0 and lowered to `max` when above it; not rounded. A text is
  // converted first; one that is no number gives nothing.
  double checkLvl(NumberArg lvl) const;
  std::optional<double> checkLvl(TextArg lvl) const;

  // The row of a level, neither clamped nor converted: a text finds nothing.
  const Row* getDataById(NumberArg id) const { return rowByNumber(id); }
  const Row* getDataById(TextArg) const {
    requireBuilt();
    return nullptr;
  }

  // The value at position `pos` (1 to 14, a text converted) of the row of the clamped level;
  // nothing for a position outside 1 to 14, no position, or a level that names no row after
  // clamping (a fraction, or a level above 15 when `max` is larger).
  std::optional<int> getVipInfo(NumberArg viplvl,
                                std::optional<NumberArg> pos = std::nullopt) const;
  std::optional<int> getVipInfo(NumberArg viplvl, TextArg pos) const;
  std::optional<int> getVipInfo(TextArg viplvl, std::optional<NumberArg> pos = std::nullopt) const;
  std::optional<int> getVipInfo(TextArg viplvl, TextArg pos) const;

  // One getter per privilege: the value of its column for the clamped level (a text converted),
  // or nothing as for getVipInfo.
  std::optional<int> getSweepUse(NumberArg viplvl) const { return at(viplvl, VIP_SWEEP); }
  std::optional<int> getSweepUse(TextArg viplvl) const { return at(viplvl, VIP_SWEEP); }
  std::optional<int> getSweepByOneUse(NumberArg viplvl) const {
    return at(viplvl, VIP_SWEEP_BY_ONE);
  }
  std::optional<int> getSweepByOneUse(TextArg viplvl) const { return at(viplvl, VIP_SWEEP_BY_ONE); }
  std::optional<int> getBuyPower(NumberArg viplvl) const { return at(viplvl, VIP_POWER); }
  std::optional<int> getBuyPower(TextArg viplvl) const { return at(viplvl, VIP_POWER); }
  std::optional<int> getBuyCopper(NumberArg viplvl) const { return at(viplvl, VIP_COPPER); }
  std::optional<int> getBuyCopper(TextArg viplvl) const { return at(viplvl, VIP_COPPER); }
  std::optional<int> getBuySkillCountUse(NumberArg viplvl) const {
    return at(viplvl, VIP_SKILL_COUNT);
  }
  std::optional<int> getBuySkillCountUse(TextArg viplvl) const {
    return at(viplvl, VIP_SKILL_COUNT);
  }
  std::optional<int> getBuyArenaCountUse(NumberArg viplvl) const {
    return at(viplvl, VIP_ARENA_COUNT);
  }
  std::optional<int> getBuyArenaCountUse(TextArg viplvl) const {
    return at(viplvl, VIP_ARENA_COUNT);
  }
  std::optional<int> getEliteReset(NumberArg viplvl) const { return at(viplvl, VIP_ELITE_RESET); }
  std::optional<int> getEliteReset(TextArg viplvl) const { return at(viplvl, VIP_ELITE_RESET); }
  std::optional<int> getShop2Open(NumberArg viplvl) const { return at(viplvl, VIP_SHOP_2_OPEN); }
  std::optional<int> getShop2Open(TextArg viplvl) const { return at(viplvl, VIP_SHOP_2_OPEN); }
  std::optional<int> getShop3Open(NumberArg viplvl) const { return at(viplvl, VIP_SHOP_3_OPEN); }
  std::optional<int> getShop3Open(TextArg viplvl) const { return at(viplvl, VIP_SHOP_3_OPEN); }
  std::optional<int> getBox(NumberArg viplvl) const { return at(viplvl, VIP_BOX); }
  std::optional<int> getBox(TextArg viplvl) const { return at(viplvl, VIP_BOX); }
  std::optional<int> getSkillCeil(NumberArg viplvl) const { return at(viplvl, VIP_SKILL_CEIL); }
  std::optional<int> getSkillCeil(TextArg viplvl) const { return at(viplvl, VIP_SKILL_CEIL); }
  std::optional<int> getReel(NumberArg viplvl) const { return at(viplvl, VIP_REEL); }
  std::optional<int> getReel(TextArg viplvl) const { return at(viplvl, VIP_REEL); }
  std::optional<int> getFaction(NumberArg viplvl) const { return at(viplvl, VIP_FACTION); }
  std::optional<int> getFaction(TextArg viplvl) const { return at(viplvl, VIP_FACTION); }

 private:
  std::optional<int> at(NumberArg viplvl, double pos) const;
  std::optional<int> at(TextArg viplvl, double pos) const;
  // The value at `pos` of the row of an already clamped level.
  std::optional<int> valueOf(std::optional<double> level, std::optional<double> pos) const;

  double max_ = 0;
};

extern CFGTABLES_API VipConfTable VipConf;

}  // namespace cfg
