#pragma once
// ChatQiPaoConf: the chat bubble styles a player can use: the kind of each style, the jobs that
// may use it, its colour, background, the placement of its parts (plain and mirrored), the ids
// that unlock it and the texts shown about its use.
//
// Every style is one row held twice: in `dataTb`, the list by `index` (1 to 20, the table's
// order), and in `data`, by `id`. Built once by `build`, published after the last row;
// read-only after. One thread; nothing is locked.
#include <cstdint>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

class CFGTABLES_API ChatQiPaoConfTable : public Table {
 public:
  struct Row {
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
  using Map = FlatMap<std::int64_t, const Row*>;

  ChatQiPaoConfTable() : Table("ChatQiPaoConf") {}

  // The module's own 20 styles.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The rows by id; empty until a build completes.
  const Map& data() const noexcept { return data_; }

  // The row of `id`, or nullptr.
  const Row* getDataById(NumberArg id) const;
  // The first row of dataTb, walked from position 1 to the first empty one, whose sType is
  // `sType` and whose job is 0 or the class of `job` (job / 2 rounded up); nullptr when none.
  const Row* getDataByTypeJob(NumberArg sType, NumberArg job) const;
  // The list by index (the table's own).
  const Map& getDataTb() const;

 private:
  RowStore<Row> rows_;
  Map data_;
  Map dataTb_;
};

extern CFGTABLES_API ChatQiPaoConfTable ChatQiPaoConf;

}  // namespace cfg
