#pragma once
// ChatQiPaoConf: the chat bubble styles a player can use: the kind of each style, the jobs that
// may use it, its colour, background, the placement of its parts (plain and mirrored), the ids
// that unlock it and the texts shown about its use.
//
// Every style is one row held twice: in `dataTb`, the list by `index` (1 to 20, the table's
// order), and in `data`, by `id`. Built once by `build`, published after the last row;
// read-only after. One thread; nothing is locked.
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API ChatQiPaoConfRow {
  int index = 0;  // position in dataTb
  int id = 0;     // key in data
  Text name = {};
  int sort = 0;     // order of the screens' style lists
  int sType = 0;    // the style kind
  Text color = {};  // "0x" and eight hexadecimal digits: red, green, blue, alpha
  int job = 0;      // 0: every job; else the jobClass (1 to 10) that may use it
  Text bgName = {};
  // Placements of the head, tail, top and bottom parts (three numbers, or empty), and the same
  // for a mirrored bubble.
  List<int> touPos = {};
  List<int> weiPos = {};
  List<int> shangPos = {};
  List<int> xiaPos = {};
  List<int> touFlipPos = {};
  List<int> weiFlipPos = {};
  List<int> shangFlipPos = {};
  List<int> xiaFlipPos = {};
  List<int> unlockid = {};  // ids that unlock the style, or empty
  int visible = 0;
  Text tsTimeDesc = {};  // who may use the style, or ""
  Text tsLockDesc = {};  // shown while the style is locked, or ""
};

class CFGTABLES_API ChatQiPaoConfTable : public KeyedTable<ChatQiPaoConfRow> {
 public:
  ChatQiPaoConfTable() : KeyedTable("ChatQiPaoConf") {}

  // The module's own 20 styles.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The row of `id`, or nullptr.
  const Row* getDataById(NumberArg id) const { return rowByNumber(id); }
  // The first row of dataTb, walked from position 1 to the first empty one, whose sType is
  // `sType` and whose job is 0 or the class of `job` (job / 2 rounded up); nullptr when none.
  const Row* getDataByTypeJob(NumberArg sType, NumberArg job) const;
  // The list by index (the table's own).
  const Map& getDataTb() const;

 private:
  Map dataTb_;
};

extern CFGTABLES_API ChatQiPaoConfTable ChatQiPaoConf;

}  // namespace cfg
