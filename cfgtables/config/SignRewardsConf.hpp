#pragma once
// SignRewardsConf: the monthly sign-in rewards, one row for every day of every month of a leap
// year (366 rows, month by month, each month in day order), with the help text of the sign-in
// rules. The reward depends on the day number alone.
//
// The module's rows lie in static storage, made by the compiler from the reward of each day
// number; the table points at them. The build step appends the rows to `data` as it goes
// (straight style: a build that fails keeps the rows appended before the failure). `monData`
// caches the rows of each month: the first getMonthData call with an argument fills the entry
// of that argument as given (the number 1 and the text "1" are two entries with the same rows)
// and later calls return that very list; an entry is never refreshed until the table is built
// again. One thread builds and reads it; nothing is locked.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/ListTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"

namespace cfg {

struct CFGTABLES_API SignRewardsConfRow {
  int mon = 0;     // 1 to 12
  int day = 0;     // 1 to the month's length
  int itemid = 0;  // the reward's item id
  int count = 0;
  int vip = 0;  // the VIP level that goes with the reward: 0 in every row
};

class CFGTABLES_API SignRewardsConfTable : public ListTable<SignRewardsConfRow> {
 public:
  // The rows of one month, in no stated order (a caller that needs day order sorts by `day`).
  using MonthList = std::vector<const Row*>;
  // The month cache: entries under number arguments and under text arguments.
  struct MonthCache {
    std::map<double, MonthList> numbers;
    std::map<std::string, MonthList, std::less<>> texts;
  };

  // The help text of the sign-in rules, shown as it stands.
  static constexpr std::string_view des =
      "每月根据累计签到的天数领取对应的奖励。\n"
      "\n"
      "特定日期VIP等级达到该日要求的玩家可领取双倍奖励；\n"
      "当天签到后VIP等级提升至要求时，仍可在当天补领第二份奖励。\n"
      "\n"
      "注：每天06:00刷新签到，当天未领取的奖励不能在之后补领。";

  SignRewardsConfTable() : ListTable("SignRewardsConf") {}

  // The module's own 366 rows.
  static RowSource<Row> moduleRows();
  // Empties the rows and the month cache, then appends every row of `source`.
  void build(const RowSource<Row>& source = moduleRows());

  // The month cache as filled so far.
  const MonthCache& monData() const noexcept { return monData_; }

  // The rows whose month equals `mon` (a text converted first; one that is no number matches no
  // row): the cached list of that argument, made and kept on its first request. A month that
  // matches nothing is cached as an empty list. NaN and no argument at all give an empty list
  // and store nothing.
  const MonthList& getMonthData(NumberArg mon) const;
  const MonthList& getMonthData(TextArg mon) const;
  const MonthList& getMonthData() const;

  // The row of month `mon` and day `day` (texts converted first), or nullptr; also without a
  // month or a day. A walk of the rows on every call; the month cache is not touched.
  const Row* getDataById(std::optional<NumberArg> mon = std::nullopt,
                         std::optional<NumberArg> day = std::nullopt) const;
  const Row* getDataById(std::optional<NumberArg> mon, TextArg day) const;
  const Row* getDataById(TextArg mon, std::optional<NumberArg> day = std::nullopt) const;
  const Row* getDataById(TextArg mon, TextArg day) const;

 private:
  MonthList rowsOfMonth(std::optional<double> mon) const;
  const Row* find(std::optional<double> mon, std::optional<double> day) const;

  mutable MonthCache monData_;
  const MonthList noMonth_;
};

extern CFGTABLES_API SignRewardsConfTable SignRewardsConf;

}  // namespace cfg
