#pragma once
// FaceConf: the chat emoticons, by faceIndex 1 to 175 (the number of an emoticon code such as
// "#110" in a text): how many frames each animation has and how fast they run.
//
// Rows are kept by index in `data`; lookups go by index only, since rows carry no id. Built once
// by `build`, published after the last row; read-only after. The module's rows are made by the
// compiler from the frame counts and lie in static storage; the table points at them. One
// thread; nothing is locked.
#include <cstddef>
#include <cstdint>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

struct CFGTABLES_API FaceRow {
  int index = 0;        // faceIndex
  int frameNumber = 0;  // frames of the animation; 1 is a still picture
  double frameRate = 0;
};

class CFGTABLES_API FaceConfTable : public KeyedTable<FaceRow> {
 public:
  FaceConfTable() : KeyedTable("FaceConf") {}

  // The module's own 175 emoticons.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The row of a faceIndex, or nullptr.
  const Row* getDataByIndex(NumberArg index) const { return rowByNumber(index); }
  // The number of emoticons: the rows from index 1 on without a gap (175).
  std::size_t getDataLen() const;
  // Always nullptr: rows have no id.
  const Row* getDataById(NumberArg id) const;
  const Row* getDataById(TextArg id) const;

 private:
  std::size_t length_ = 0;
};

extern CFGTABLES_API FaceConfTable FaceConf;

}  // namespace cfg
