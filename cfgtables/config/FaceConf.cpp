#include "cfgtables/config/FaceConf.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

#include "cfgtables/core/ListPositions.hpp"

namespace cfg {

FaceConfTable FaceConf;

namespace {

using Row = FaceRow;

// Frames of emoticons 1 to 175, ten a line; every animation runs at 0.2.
constexpr std::array<std::uint8_t, 175> kFrames = {
    4, 8, 8, 5, 8, 8, 8, 8, 7, 6,  //   1
    8, 4, 8, 1, 8, 8, 3, 8, 1, 1,  //  11
    6, 5, 1, 4, 4, 8, 8, 6, 8, 4,  //  21
    8, 8, 5, 8, 2, 8, 8, 7, 4, 8,  //  31
    8, 1, 6, 8, 8, 3, 8, 8, 5, 8,  //  41
    4, 8, 6, 8, 1, 8, 7, 8, 8, 4,  //  51
    8, 2, 8, 8, 6, 5, 8, 8, 1, 8,  //  61
    4, 8, 8, 7, 8, 3, 6, 8, 8, 5,  //  71
    8, 1, 8, 4, 8, 8, 8, 6, 8, 8,  //  81
    2, 8, 7, 4, 8, 8, 5, 8, 1, 8,  //  91
    8, 6, 8, 3, 8, 4, 8, 8, 7, 8,  // 101
    5, 8, 8, 1, 6, 8, 4, 8, 8, 2,  // 111
    8, 8, 6, 8, 5, 8, 8, 1, 8, 7,  // 121
    4, 8, 8, 3, 8, 6, 8, 8, 5, 8,  // 131
    1, 8, 4, 8, 7, 8, 6, 8, 2, 8,  // 141
    8, 5, 8, 8, 1, 4, 8, 7, 8, 6,  // 151
    8, 3, 8, 8, 5, 8, 4, 8, 1, 8,  // 161
    6, 8, 8, 2, 8,                 // 171
};
constexpr double kFrameRate = 0.2;

// The rows, faceIndex 1 to 175 in order.
constexpr auto kRows = [] {
  std::array<Row, kFrames.size()> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int index = static_cast<int>(i + 1);
    rows[i] = {.index = index, .frameNumber = kFrames[i], .frameRate = kFrameRate};
  }
  return rows;
}();

}  // namespace

RowSource<Row> FaceConfTable::moduleRows() { return rowsInPlace(kRows); }

void FaceConfTable::build(const RowSource<Row>& source) {
  length_ = 0;
  publishFrom(source, &Row::index);
  length_ = listLength(data_);
}

std::size_t FaceConfTable::getDataLen() const {
  requireBuilt();
  return length_;
}

const Row* FaceConfTable::getDataById(NumberArg) const {
  requireBuilt();
  return nullptr;
}

const Row* FaceConfTable::getDataById(TextArg) const {
  requireBuilt();
  return nullptr;
}

}  // namespace cfg
