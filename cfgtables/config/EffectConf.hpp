#pragma once
// EffectConf: for each effect id, where a visual effect is placed, how it is played and which
// sound goes with it. Also the sound path prefix `g_BASE_SOUND_PATH`, which the effect table and
// the skill table put before their sound file names.
//
// Built once by `build`, published after the last row (a failed build publishes none); read-only
// after. Row 1 is the fall-back row: a source without it fails the build. The fall-back getters
// (getEffectDelay, getEffectFixXY, getSound) answer an id without a row from row 1 and write one
// debug-log line per call; the other getters give their default silently. One thread builds and
// reads the table; nothing is locked.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

// The sound path prefix, "sound/skillSounds/" (it ends with "/"). EffectConf's build sets it
// before its first row, so it is set even when that build fails; it is read at every sound
// lookup. Empty until then.
extern CFGTABLES_API std::string g_BASE_SOUND_PATH;

// g_BASE_SOUND_PATH as it stands now, followed directly by `fileName`; nothing for an empty name
// (the text "0" is a file name like any other).
CFGTABLES_API std::optional<std::string> soundPathOf(std::string_view fileName);

struct CFGTABLES_API EffectConfRow {
  int id = 0;               // the effect id it is stored under
  int seat = 0;             // placement code, read by the effect display
  int behind = 0;           // 1: drawn behind its unit
  int loop = 0;             // 1: the effect repeats
  List<double> speed = {};  // one entry: the frame delay
  int fx = 0;               // horizontal offset
  int fy = 0;               // vertical offset
  Text sound = {};          // file name below the prefix; empty for no sound
  int angle = 0;
  List<int> scale = {};  // at most one entry: size in percent
  List<int> alpha = {};  // at most one entry: opacity, 0 clear to 255 solid
  List<int> cache = {};  // at most one entry: 1 to cache the effect
};

class CFGTABLES_API EffectConfTable : public KeyedTable<EffectConfRow> {
 public:
  static constexpr int kFallbackId = 1;

  EffectConfTable() : KeyedTable("EffectConf") {}

  // The module's own rows.
  static RowSource<Row> moduleRows();
  // Sets g_BASE_SOUND_PATH, then builds the table from `source`. A source that throws, or one
  // without row 1, leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // Every getter takes the effect id, which may be absent; an absent id is an id without a row.

  // The effect row, or nullptr.
  const Row* getEffectInfo(std::optional<NumberArg> id = std::nullopt) const {
    return rowByNumber(id);
  }
  // The row's `speed` list itself (a one-entry list); row 1's, with a log line, for an id
  // without a row.
  const List<double>& getEffectDelay(std::optional<NumberArg> id = std::nullopt) const;
  // `fx`, then `fy`; row 1's (-60, -60), with a log line, for an id without a row.
  std::pair<int, int> getEffectFixXY(std::optional<NumberArg> id = std::nullopt) const;
  // The prefix followed by `sound`, or nothing when `sound` is empty; for an id without a row, a
  // log line and row 1's answer (nothing). The text is made anew on every call.
  std::optional<std::string> getSound(std::optional<NumberArg> id = std::nullopt) const;
  // `behind`; 0 for an id without a row.
  int getEffectBg(std::optional<NumberArg> id = std::nullopt) const;
  // The first entry of `scale` divided by 100; 1 when the list is empty or the id has no row.
  double getEffectScale(std::optional<NumberArg> id = std::nullopt) const;
  // The first entry of `alpha`; 255 when the list is empty or the id has no row.
  int getEffectAlpha(std::optional<NumberArg> id = std::nullopt) const;
  // The first entry of `cache`; 0 when the list is empty or the id has no row.
  int getCache(std::optional<NumberArg> id = std::nullopt) const;

 private:
  // The row of `id`, else one debug-log line and row 1.
  const Row& rowOrFallback(std::optional<NumberArg> id) const;
};

extern CFGTABLES_API EffectConfTable EffectConf;

}  // namespace cfg
