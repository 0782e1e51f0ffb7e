#include "cfgtables/config/ExpConf.hpp"

#include <array>
#include <charconv>
#include <cstddef>
#include <iterator>
#include <limits>
#include <span>
#include <string_view>
#include <system_error>

#include "cfgtables/core/Keys.hpp"
#include "cfgtables/core/Lookup.hpp"

namespace cfg {

ExpConfTable expConf;

namespace {

using Row = ExpConfRow;

// The experience of each level, from level 0. The player's levels 29, 39, 49, ... open a new
// stage and cost markedly more than the level before; the levels of a stage rise by equal steps.
// A pet needs about four fifths of a player's experience at a level, a baby about one and a
// half times as much.
// clang-format off
constexpr int kPlayerExp[] = {
    0, 140, 210, 340, 560,  // 0 to 4
    900, 1400, 2000, 2900, 4000,  // 5 to 9
    5500, 7300, 9500, 12000, 15000,  // 10 to 14
    18000, 22000, 27000, 32000, 36000,  // 15 to 19
    40000, 50000, 60000, 70000, 80000,  // 20 to 24
    90000, 100000, 110000, 120000, 200000,  // 25 to 29
    215000, 230000, 245000, 260000, 275000,  // 30 to 34
    290000, 305000, 320000, 335000, 500000,  // 35 to 39
    538000, 576000, 614000, 652000, 690000,  // 40 to 44
    728000, 766000, 804000, 842000, 1200000,  // 45 to 49
    1290000, 1380000, 1470000, 1560000, 1650000,  // 50 to 54
    1740000, 1830000, 1920000, 2010000, 2700000,  // 55 to 59
    2890000, 3080000, 3270000, 3460000, 3650000,  // 60 to 64
    3840000, 4030000, 4220000, 4410000, 5700000,  // 65 to 69
    6070000, 6440000, 6810000, 7180000, 7550000,  // 70 to 74
    7920000, 8290000, 8660000, 9030000, 11000000,  // 75 to 79
    11660000, 12320000, 12980000, 13640000, 14300000,  // 80 to 84
    14960000, 15620000, 16280000, 16940000, 20000000,  // 85 to 89
    21200000, 22400000, 23600000, 24800000, 26000000,  // 90 to 94
    27200000, 28400000, 29600000, 30800000, 37000000,  // 95 to 99
    39000000, 41000000, 43000000, 45000000, 47000000,  // 100 to 104
    49000000, 51000000, 53000000, 55000000, 63000000,  // 105 to 109
    66200000, 69400000, 72600000, 75800000, 79000000,  // 110 to 114
    82200000, 85400000, 88600000, 91800000, 110000000,  // 115 to 119
    115500000, 121000000, 126500000, 132000000, 137500000,  // 120 to 124
    143000000, 148500000, 154000000, 159500000, 180000000,  // 125 to 129
    189000000, 198000000, 207000000, 216000000, 225000000,  // 130 to 134
    234000000, 243000000, 252000000, 261000000, 270000000,  // 135 to 139
};
constexpr int kPetExp[] = {
    0, 112, 168, 272, 448,  // 0 to 4
    720, 1120, 1600, 2320, 3200,  // 5 to 9
    4400, 5840, 7600, 9600, 12000,  // 10 to 14
    14400, 17600, 21600, 25600, 28800,  // 15 to 19
    32000, 40000, 48000, 56000, 64000,  // 20 to 24
    72000, 80000, 88000, 96000, 160000,  // 25 to 29
    172000, 184000, 196000, 208000, 220000,  // 30 to 34
    232000, 244000, 256000, 268000, 400000,  // 35 to 39
    430000, 461000, 491000, 522000, 552000,  // 40 to 44
    582000, 613000, 643000, 674000, 960000,  // 45 to 49
    1030000, 1100000, 1180000, 1250000, 1320000,  // 50 to 54
    1390000, 1460000, 1540000, 1610000, 2160000,  // 55 to 59
    2310000, 2460000, 2620000, 2770000, 2920000,  // 60 to 64
    3070000, 3220000, 3380000, 3530000, 4560000,  // 65 to 69
    4860000, 5150000, 5450000, 5740000, 6040000,  // 70 to 74
    6340000, 6630000, 6930000, 7220000, 8800000,  // 75 to 79
    9330000, 9860000, 10400000, 10900000, 11400000,  // 80 to 84
    12000000, 12500000, 13000000, 13600000, 16000000,  // 85 to 89
    17000000, 17900000, 18900000, 19800000, 20800000,  // 90 to 94
    21800000, 22700000, 23700000, 24600000, 29600000,  // 95 to 99
    31200000, 32800000, 34400000, 36000000, 37600000,  // 100 to 104
    39200000, 40800000, 42400000, 44000000, 50400000,  // 105 to 109
    53000000, 55500000, 58100000, 60600000, 63200000,  // 110 to 114
    65800000, 68300000, 70900000, 73400000, 88000000,  // 115 to 119
    92400000, 96800000, 101000000, 106000000, 110000000,  // 120 to 124
    114000000, 119000000, 123000000, 128000000, 144000000,  // 125 to 129
    151000000, 158000000, 166000000, 173000000, 180000000,  // 130 to 134
    187000000, 194000000, 202000000, 209000000, 216000000,  // 135 to 139
};
constexpr int kBabyExp[] = {
    0, 210, 315, 510, 840,  // 0 to 4
    1350, 2100, 3000, 4350, 6000,  // 5 to 9
    8250, 11000, 14200, 18000, 22500,  // 10 to 14
    27000, 33000, 40500, 48000, 54000,  // 15 to 19
    60000, 75000, 90000, 105000, 120000,  // 20 to 24
    135000, 150000, 165000, 180000, 300000,  // 25 to 29
    322000, 345000, 368000, 390000, 412000,  // 30 to 34
    435000, 458000, 480000, 502000, 750000,  // 35 to 39
    807000, 864000, 921000, 978000, 1040000,  // 40 to 44
    1090000, 1150000, 1210000, 1260000, 1800000,  // 45 to 49
    1940000, 2070000, 2200000, 2340000, 2480000,  // 50 to 54
    2610000, 2740000, 2880000, 3020000, 4050000,  // 55 to 59
};
// clang-format on

// The rows: the player's curve, the pet's, the baby's, each from level 0.
constexpr auto kRows = [] {
  constexpr std::span<const int> curves[] = {kPlayerExp, kPetExp, kBabyExp};
  std::array<Row, std::size(kPlayerExp) + std::size(kPetExp) + std::size(kBabyExp)> rows{};
  std::size_t at = 0;
  int type = 1;
  for (std::span<const int> curve : curves) {
    for (std::size_t level = 0; level < curve.size(); ++level) {
      rows[at++] = {.level = static_cast<int>(level), .type = type, .exp = curve[level]};
    }
    ++type;
  }
  return rows;
}();

// A number as a key part: a whole number in the range of the stored parts; nothing for any
// other number (its decimal text is no row's part either).
std::optional<int> numberPart(NumberArg value) {
  const auto whole = wholeKey(value);
  if (!whole || *whole < std::numeric_limits<int>::min() ||
      *whole > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*whole);
}

// A text as a key part: the whole number whose decimal text it is, character for character;
// nothing for any other text ("30.0", "030", "+30", "-0", " 30").
std::optional<int> textPart(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || ptr != end) return std::nullopt;
  std::array<char, 16> digits;
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  if (std::string_view(digits.data(), static_cast<std::size_t>(written.ptr - digits.data())) !=
      text) {
    return std::nullopt;
  }
  return value;
}

// A part as it is stored: nothing for an absent part.
std::optional<int> keyPart(std::optional<KeyPart> part) {
  if (!part) return std::nullopt;
  return part->isText() ? textPart(part->text()) : numberPart(part->number());
}

}  // namespace

RowSource<Row> ExpConfTable::moduleRows() { return rowsInPlace(kRows); }

void ExpConfTable::build(const RowSource<Row>& source) {
  publishFrom(source, [](const Row& r) { return Key{r.level, r.type}; });
}

std::optional<int> ExpConfTable::getMaxExp(std::optional<KeyPart> level,
                                           std::optional<KeyPart> type) const {
  requireBuilt();
  const auto l = keyPart(level);
  const auto t = keyPart(type);
  if (!l || !t) return std::nullopt;
  const Row* row = findRow(data_, Key{*l, *t});
  if (!row) return std::nullopt;
  return row->exp;
}

}  // namespace cfg
