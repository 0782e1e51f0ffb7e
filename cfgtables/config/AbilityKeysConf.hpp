#pragma once
// AbilityKeysConf: the 31 character attributes (code, number, name, kind, display unit and
// scale, flags, per-job rates, description) and value formatting, the conversion of a stored
// attribute value into the value shown.
//
// Rows are kept by code in `data` and, in attribute-number order, in a list that only the
// operations reach. The module's rows lie in static storage and the table points at them. Built
// once by `build`, published after the last row (a build that fails publishes no row);
// read-only after. One thread; nothing is locked.
#include <optional>
#include <string_view>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/Keys.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

// One attribute.
struct CFGTABLES_API AbilityKeysConfRow {
  Text key = {};  // abilityKey: "LI", "MHP", ...
  int index = 0;  // abilityIndex, 0 to 30
  Text name = {};
  int abilityType = 0;  // 1 primary attribute, 2 derived value, 3 percent attribute
  int unit = 0;         // 1: shown as a percentage
  double scale = 1;     // divisor from stored to shown value
  int show = 0;
  int add = 0;
  List<double> jobRate = {};  // per-job multipliers, jobs from 1
  Text desc = {};
};

class CFGTABLES_API AbilityKeysConfTable
    : public ListedKeyedTable<AbilityKeysConfRow, std::string_view> {
 public:
  AbilityKeysConfTable() : ListedKeyedTable("AbilityKeysConf") {}

  // The module's own 31 rows, in attribute-number order.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The row of a code, or nullptr.
  const Row* getDataById(TextArg key) const { return rowByText(key); }
  // The row of an attribute number 0 to 30, or nullptr (also for a fraction or an absent index).
  const Row* getTbDataByIndex(std::optional<NumberArg> index = std::nullopt) const {
    return rowAtIndex(index);
  }
  // All rows in attribute-number order (the table's own list).
  const std::vector<const Row*>& getTbData() const { return builtList(); }

  // Value formatting by code: value / scale, as "<decimal text>%" for a percent attribute, else
  // the unrounded quotient. An unknown code gives `value` back unchanged.
  NumberOrText changeDataByKey(TextArg key, NumberArg value) const;
  // Value formatting by attribute number: as changeDataByKey, but a plain quotient is rounded
  // up to the next whole number. An unknown or absent index gives `value` back unchanged.
  NumberOrText changeDataByIndex(std::optional<NumberArg> index, NumberArg value) const;

  // The rate of an attribute for a job (from 1); 1 when the attribute or its entry is missing.
  double getJobRateByKey(TextArg key, NumberArg job) const;
  double getJobRateByIndex(std::optional<NumberArg> index, NumberArg job) const;
};

extern CFGTABLES_API AbilityKeysConfTable AbilityKeysConf;

// Shared by the tables that show stored values: value / scale, with "%" for a percent unit;
// a plain quotient is rounded up when `roundUp` is set.
CFGTABLES_API NumberOrText formatAbilityValue(double value, double scale, int unit, bool roundUp);

}  // namespace cfg
