#pragma once
// MasterPhasesConf: five tracks of master phases, types 1 to 5. A phase requires a number
// condition or an item count and money, and grants extra attributes (ExtraAttributesConf ids)
// or, for forging (type 2), ten skills and two level formulas.
//
// The module's rows come as (type, phase, row) entries, made by the compiler from the rules of
// each type, which lie in static storage; the table points at them (the shape of
// shared/KeyedEntryTable.hpp). `data` maps a type to its phase set, a phase set maps a phase
// number to the row, both FlatMaps; both are published after the last row (a failed build
// publishes none). The methods do not need a completed build: they read whatever `data` holds.
// Built once by `build`; read-only after. One thread; nothing is locked.
#include <cstdint>
#include <optional>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"
#include "cfgtables/shared/KeyedEntryTable.hpp"

namespace cfg {

// One phase. Absent fields are those a type does not state (the item, money and number
// conditions); the texts and lists are present in every row, empty where a type has none.
struct CFGTABLES_API MasterPhasesConfRow {
  std::optional<int> required_item_id = std::nullopt;     // types 4 and 5
  std::optional<int> required_item_count = std::nullopt;  // types 4 and 5
  std::optional<int> required_coin = std::nullopt;        // types 4 and 5
  std::optional<int> required_condition1 = std::nullopt;  // types 1 and 3; no operation reads it
  // Forging: the formula texts of ten times the thump probability and of the forging attribute
  // value.
  Text required_condition2 = "";
  Text required_condition3 = "";
  List<int> activated_attributes = {};  // ExtraAttributesConf ids
  List<int> skill_ids = {};             // forging: pair list of jobClass and skillId
};

// What a row source hands the build step: a row and where it is stored.
struct CFGTABLES_API MasterPhasesConfEntry {
  int type = 0;
  int phase = 0;
  MasterPhasesConfRow row = {};
};

class CFGTABLES_API MasterPhasesConfTable
    : public KeyedEntryTable<
          MasterPhasesConfEntry,
          FlatMap<std::int64_t, FlatMap<std::int64_t, const MasterPhasesConfRow*>>> {
 public:
  using PhaseSet = Map::mapped_type;

  static constexpr int kForging = 2;

  MasterPhasesConfTable() : KeyedEntryTable("MasterPhasesConf") {}

  // The module's own 77 rows: type 1 phases 1 to 3, type 2 phases 1 to 4, type 3 phases 1 to
  // 10, types 4 and 5 phases 1 to 30, in that order.
  static RowSource<Entry> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Entry>& source = moduleRows());

  // data() (the base's): the phase sets by type; empty until a build completes.

  // The phase set of `type`, or nullptr for a type without phases.
  const PhaseSet* getMasterPhasesSetByType(NumberArg type) const;
  // The row of `phase` in `type`, or nullptr when the type or the phase is missing.
  const Row* getMasterPhases(NumberArg type, NumberArg phase) const;

  // The forging attribute value of forging phase `phase` at the player's current level (asked
  // of the client at every call): unrounded and unclamped, negative at low levels. Nothing when
  // forging has no such phase (the level is then not read) or its formula gives no value.
  std::optional<double> getDuanZaoAttributeValue(NumberArg phase) const;
  // The thump probability of forging phase `phase` at the player's current level: the phase's
  // formula value divided by 10. Nothing as for getDuanZaoAttributeValue.
  std::optional<double> getDuanZaoThumpProbability(NumberArg phase) const;
};

extern CFGTABLES_API MasterPhasesConfTable MasterPhasesConf;

}  // namespace cfg
