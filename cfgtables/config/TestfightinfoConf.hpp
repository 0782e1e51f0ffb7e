#pragma once
// testFightInfoConf: the script of a demonstration fight: for each fight (`test`) and bout, the
// talk lines, the fighters' actions and the status changes that the battle display plays.
//
// `data` maps the row index (from 1) to the row. Built once by `build`, published after the last
// row (a failed build publishes none); read-only after. The module's rows lie in static storage;
// the table points at them. The script walks visit the indexes from 1 upward and stop at the
// first index without a row; each builds a new list of the stored rows. One thread builds and
// reads the table; nothing is locked.
#include <optional>
#include <string_view>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

// One entry of `fightinfo` or `statuinfo`: the record stored under a battle position. An
// action's outcome states `ar`, `drt`, `tag`, `status` (the StatusConf id it lays, 0 for none)
// and `add`; a status change states `status` and `add` (1 laid, 0 gone); a line said during
// the fight states `talk`. What a record does not state is absent.
struct CFGTABLES_API TestfightinfoPositionRecord {
  int pos = 0;
  std::optional<int> ar = std::nullopt;
  std::optional<int> drt = std::nullopt;
  std::optional<int> tag = std::nullopt;
  std::optional<int> status = std::nullopt;
  std::optional<int> add = std::nullopt;
  std::optional<Text> talk = std::nullopt;
};

// Battle positions: the player's side from 2, the opposing side from 31.
struct CFGTABLES_API TestfightinfoConfRow {
  int index = 0;       // the row's place in the script, the key
  int test = 0;        // the demonstration fight
  int bout = 0;        // 0 before the first exchange, then 1, 2, ...
  int fightstate = 0;  // the kind: talk, action, status, talk during the fight
  // Talk: the speaker's body (0 for none), name (empty for none) and line (rich text), and the
  // positions shown with it.
  List<int> talkbody = {};
  Text talkname = {};
  Text talkinfo = {};
  List<int> talkshowindex = {};
  // Action: the job it is for (empty, or 0 or less, for every job), the acting fighter, the
  // targets, the skill (SkillsConf id), and the outcome.
  List<int> fightjob = {};
  List<int> fightatk = {};
  List<int> fighthurt = {};
  List<int> fightskill = {};
  List<int> fightskp = {};
  List<List<TestfightinfoPositionRecord>> fightinfo = {};
  // Status change, talk during the fight.
  List<List<TestfightinfoPositionRecord>> statuinfo = {};
};

class CFGTABLES_API TestfightinfoConfTable : public KeyedTable<TestfightinfoConfRow> {
 public:
  // The row kinds (`fightstate`).
  static constexpr int kTalk = 1;
  static constexpr int kAction = 2;
  static constexpr int kStatus = 3;
  static constexpr int kFightTalk = 4;

  using PositionRecord = TestfightinfoPositionRecord;
  using RowList = std::vector<const Row*>;

  TestfightinfoConfTable() : KeyedTable("testFightInfoConf") {}

  // The module's own rows.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The script row, or nullptr.
  const Row* getInfoByIndex(NumberArg index) const { return rowByNumber(index); }
  // The talk rows of fight `test` and bout `bout`, in index order.
  RowList getTalk(NumberArg test, NumberArg bout) const;
  // The fight-talk rows of that fight and bout and its action rows that apply to `job`, in
  // index order; without a job, its action rows for every job only.
  RowList getFight(NumberArg test, NumberArg bout,
                   std::optional<NumberArg> job = std::nullopt) const;
  // The status rows of that fight and bout, in index order.
  RowList getStatus(NumberArg test, NumberArg bout) const;

 private:
  template <class Keep>
  RowList walk(double test, double bout, Keep keep) const;
};

extern CFGTABLES_API TestfightinfoConfTable testFightInfoConf;

}  // namespace cfg
