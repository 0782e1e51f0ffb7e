#include "cfgtables/config/EffectConf.hpp"

#include <cstdint>
#include <stdexcept>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/core/DecimalText.hpp"

namespace cfg {

std::string g_BASE_SOUND_PATH;

EffectConfTable EffectConf;

namespace {

using Row = EffectConfRow;

// The fall-back line's text before the id. Its last two bytes are the full-width comma in GBK,
// not in UTF-8: the one text of these tables in that encoding, kept as the client's log has it.
constexpr std::string_view kFallbackLog =
    "EffectConf nil return 1"
    "\xA3\xAC"
    "id=";

// Row 1 answers for every id without a row.
constexpr Row kRows[] = {
    {.id = 1, .speed = list<0.08>, .fx = -60, .fy = -60},
    // Frost burst.
    {.id = 2, .seat = 2, .speed = list<0.08>, .fx = -60, .fy = -90, .sound = "ice.mp3"},
    // Stars circling a dazed head.
    {.id = 3,
     .seat = 5,
     .loop = 1,
     .speed = list<0.12>,
     .fx = -45,
     .fy = -150,
     .sound = "dizzy.mp3"},
    // Hit spark.
    {.id = 4, .seat = 3, .speed = list<0.08>, .fx = -75, .fy = -110},
    // Level-up pillar of light, kept in the display's cache.
    {.id = 6,
     .speed = list<0.12>,
     .fx = -100,
     .fy = -200,
     .sound = "Levelup.mp3",
     .cache = list<1>},
    // Ring on the ground under the unit.
    {.id = 7, .behind = 1, .loop = 1, .speed = list<0.12>, .fx = -80, .fy = -40},
    // Sword flash; its sound file is named "0".
    {.id = 8, .seat = 2, .speed = list<0.08>, .fx = -60, .fy = -120, .sound = "0"},
    // Fire burst.
    {.id = 9, .seat = 3, .speed = list<0.08>, .fx = -90, .fy = -130, .sound = "sf12.mp3"},
    // Ice prison, facing right and facing left.
    {.id = 101, .loop = 1, .speed = list<0.12>, .fx = -60, .fy = -100},
    {.id = 102, .loop = 1, .speed = list<0.12>, .fx = -60, .fy = -100},
    // Curse mark over the head.
    {.id = 103, .seat = 5, .loop = 1, .speed = list<0.12>, .fx = -30, .fy = -160},
    // Shield bubble, drawn smaller and half see-through.
    {.id = 104,
     .loop = 1,
     .speed = list<0.12>,
     .fx = -70,
     .fy = -120,
     .scale = list<60>,
     .alpha = list<200>},
    // Binding vines.
    {.id = 105, .loop = 1, .speed = list<0.12>, .fx = -60, .fy = -50},
    // Guarding glow behind the unit.
    {.id = 106, .behind = 1, .loop = 1, .speed = list<0.12>, .fx = -90, .fy = -30},
    // Rebirth.
    {.id = 314, .speed = list<0.08>, .fx = -100, .fy = -220},
    // Flying arrow; flying talisman.
    {.id = 404, .seat = 3, .speed = list<0.08>, .fx = -30, .fy = -80},
    {.id = 405, .seat = 3, .speed = list<0.08>, .fx = -40, .fy = -80},
    // Counter-shock.
    {.id = 111308, .seat = 2, .speed = list<0.08>, .fx = -80, .fy = -120},
    // A seal or a dispel that failed.
    {.id = 111330, .seat = 5, .speed = list<0.08>, .fx = -60, .fy = -160},
    // Moon-step aura behind the unit.
    {.id = 111395, .behind = 1, .loop = 1, .speed = list<0.12>, .fx = -120, .fy = -60},
    // Battle spirit of the heavens: a full-screen effect.
    {.id = 111919, .speed = list<1>, .fx = -185, .fy = -270, .sound = "sf12.mp3"},
};

}  // namespace

std::optional<std::string> soundPathOf(std::string_view fileName) {
  if (fileName.empty()) return std::nullopt;
  std::string path;
  path.reserve(g_BASE_SOUND_PATH.size() + fileName.size());
  path += g_BASE_SOUND_PATH;
  path += fileName;
  return path;
}

RowSource<Row> EffectConfTable::moduleRows() { return rowsInPlace(kRows); }

void EffectConfTable::build(const RowSource<Row>& source) {
  // The prefix comes first, so that it stands even if the rows fail.
  g_BASE_SOUND_PATH = "sound/skillSounds/";
  publishFrom(source, &Row::id);
  if (!data_.contains(std::int64_t{kFallbackId})) {
    // Without its fall-back row the table is not built and publishes nothing.
    beginBuild();
    data_.clear();
    rows_.clear();
    throw std::runtime_error("EffectConf: no row 1, the fall-back row");
  }
}

const Row& EffectConfTable::rowOrFallback(std::optional<NumberArg> id) const {
  if (const Row* row = getEffectInfo(id)) return *row;
  std::string line(kFallbackLog);
  line += id ? decimalText(*id) : "nil";
  client().debugLog(line);
  return *data_.at(std::int64_t{kFallbackId});
}

const List<double>& EffectConfTable::getEffectDelay(std::optional<NumberArg> id) const {
  return rowOrFallback(id).speed;
}

std::pair<int, int> EffectConfTable::getEffectFixXY(std::optional<NumberArg> id) const {
  const Row& row = rowOrFallback(id);
  return {row.fx, row.fy};
}

std::optional<std::string> EffectConfTable::getSound(std::optional<NumberArg> id) const {
  return soundPathOf(rowOrFallback(id).sound);
}

int EffectConfTable::getEffectBg(std::optional<NumberArg> id) const {
  const Row* row = getEffectInfo(id);
  return row ? row->behind : 0;
}

double EffectConfTable::getEffectScale(std::optional<NumberArg> id) const {
  const Row* row = getEffectInfo(id);
  return row && !row->scale.empty() ? row->scale.front() / 100.0 : 1.0;
}

int EffectConfTable::getEffectAlpha(std::optional<NumberArg> id) const {
  const Row* row = getEffectInfo(id);
  return row && !row->alpha.empty() ? row->alpha.front() : 255;
}

int EffectConfTable::getCache(std::optional<NumberArg> id) const {
  const Row* row = getEffectInfo(id);
  return row && !row->cache.empty() ? row->cache.front() : 0;
}

}  // namespace cfg
