// Loads every table and prints a few real lookups.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <variant>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/config/AbilityFightKeysConf.hpp"
#include "cfgtables/config/AbilityKeysConf.hpp"
#include "cfgtables/config/BoyNameConf.hpp"
#include "cfgtables/config/ConfigModules.hpp"
#include "cfgtables/config/EquipShengXingConf.hpp"
#include "cfgtables/config/FilterFontConf.hpp"
#include "cfgtables/config/FirstNameConf.hpp"
#include "cfgtables/config/GirlNameConf.hpp"
#include "cfgtables/config/NameFiltersConf.hpp"
#include "cfgtables/config/PetAttrTipsConf.hpp"
#include "cfgtables/core/DecimalText.hpp"
#include "cfgtables/core/Keys.hpp"

namespace {

// The quotes mark a text result: a string 125 prints as "125", while a double prints as its bare
// decimal text.
std::string show(const cfg::NumberOrText& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return "\"" + *s + "\"";
  return cfg::decimalText(std::get<double>(v));
}

void attributes() {
  using cfg::AbilityKeysConf;
  std::puts("== Attributes");
  // The std::string from show is a temporary that lives to the end of the whole printf statement,
  // so its c_str() stays valid while %s reads it.
  std::printf("changeDataByKey(\"ZLV\", 125)   -> %s\n",
              show(AbilityKeysConf.changeDataByKey("ZLV", 125)).c_str());
  std::printf("changeDataByIndex(16, 120)     -> %s\n",
              show(AbilityKeysConf.changeDataByIndex(16, 120)).c_str());
  std::printf("changeDataByKey(\"GJ\", 10.4)   -> %s\n",
              show(AbilityKeysConf.changeDataByKey("GJ", 10.4)).c_str());
  std::printf("changeDataByIndex(9, 10.4)     -> %s\n",
              show(AbilityKeysConf.changeDataByIndex(9, 10.4)).c_str());
  std::printf("AbilityFightKeys 1 (%s), 55    -> %s\n",
              std::string(cfg::AbilityFightKeys.getDataById(1)->name).c_str(),
              show(cfg::AbilityFightKeys.changeDataByIndex(1, 55)).c_str());
  std::printf("pet tooltip \"MHP\"              -> %s\n",
              std::string(cfg::PetAttrTipsConf.getTips("MHP")->title).c_str());
  std::puts("job rates (jobs 1, 3, 5, 13) of:");
  for (const char* key : {"MHP", "GJ", "FS", "LI"}) {
    const auto* row = AbilityKeysConf.getDataById(key);
    std::printf("  %-4s %-8s", key, std::string(row->name).c_str());
    for (int job : {1, 3, 5, 13}) {
      std::printf(" %s", cfg::decimalText(AbilityKeysConf.getJobRateByKey(key, job)).c_str());
    }
    // An empty puts only ends the line that the printf calls above built piece by piece.
    std::puts("");
  }
}

// The system's typical request: the terms of raising one piece by one star, at two star levels.
void starUpgrade() {
  std::puts("== Star upgrade");
  // Every number reaches printf as text, so the format strings below hold %s alone and need not
  // match the field types.
  const auto n = [](int v) { return cfg::decimalText(v); };
  for (int starLv : {1, 10}) {
    // Printed before the lookup so that either outcome finishes this line; %-2s pads level 1 to
    // the width of 10, which keeps the arrows aligned.
    std::printf("getDataByType(100005, 1, %-2s) -> ", n(starLv).c_str());
    const cfg::StarUpgradeRow* row = cfg::EquipShengXingConf.getDataByType(100005, 1, starLv);
    if (!row) {
      std::puts("nothing");
      continue;
    }
    std::printf("%s: item %s x%s, money %s, upRate %s; down step %s, item x%s, money %s\n",
                std::string(row->name).c_str(), n(row->stuffId).c_str(), n(row->stuffCnt).c_str(),
                n(row->stuffMoney).c_str(), n(row->upRate).c_str(), n(row->downStarLv).c_str(),
                n(row->downStuffCnt).c_str(), n(row->downStuffMoney).c_str());
  }
}

void textFilter() {
  std::puts("== Player text filter");
  const char* typed = "加我QQ买外挂，官方GM发福利，席进瓶也来了";
  std::printf("typed  %s\n", typed);
  std::printf("masked %s\n", cfg::FilterFontConf.replaceFilterByWord(typed).c_str());
  const auto hit = cfg::FilterFontConf.checkFilterByWord("a=b");
  // Without a hit the word becomes empty and the index is 0, so the line still prints, as "", 0.
  const std::string_view word = hit.word.value_or("");
  // %.*s stops after the given number of bytes, as a string_view need not end in a NUL; printf
  // takes that count as an int, hence the cast.
  std::printf("checkFilterByWord(\"a=b\") -> \"%.*s\", %zu\n", static_cast<int>(word.size()),
              word.data(), hit.index);
}

// Names as a client makes them: a first part (a surname or a nickname-style word) followed by a
// given name, each drawn at a random position of its list.
void randomNames() {
  std::puts("== Random names");
  const auto draw = [](std::size_t size) {
    // The bounds are 1 and the list's size, since positions count from 1: a list of 500 names is
    // drawn with 1 and 500.
    return cfg::client().mathRandom(1, static_cast<std::int64_t>(size));
  };
  for (const bool boy : {true, true, false, false}) {
    const auto first = draw(cfg::FirstNameConf.getData().size());
    // The flag picks the same list here and in the lookup below, so the position is used on the
    // list whose size bounded it.
    const auto given =
        draw(boy ? cfg::BoyNameConf.getData().size() : cfg::GirlNameConf.getData().size());
    const std::string name = std::string(*cfg::FirstNameConf.getFirstNameByIndex(first)) +
                             std::string(boy ? *cfg::BoyNameConf.getBoyNameByIndex(given)
                                             : *cfg::GirlNameConf.getGirlNameByIndex(given));
    // std::int64_t may be long or long long depending on the platform; the casts make %lld right
    // for both.
    std::printf("%s  first part %-3lld given name %-4lld -> %s\n", boy ? "boy " : "girl",
                static_cast<long long>(first), static_cast<long long>(given), name.c_str());
  }
}

// A proposed character name, screened as the name-creation screen screens it.
void nameCheck() {
  std::puts("== Name check");
  for (const char* name : {"云中鹤", "GM小助手", "李洪志大师"}) {
    const auto hit = cfg::NameFiltersConf.checkFilterByWord(name);
    if (hit.word) {
      // The word printed is the list's stored entry, not the piece of the name that it matched.
      std::printf("%s -> rejected: \"%.*s\" (entry %zu)\n", name,
                  static_cast<int>(hit.word->size()), hit.word->data(), hit.index);
    } else {
      std::printf("%s -> accepted\n", name);
    }
  }
}

}  // namespace

// With --debug-log, the tables' debug log goes to stderr (the default services keep it quiet
// while the start-up setting g_closeDebugLog is on).
struct DebugLogShown : cfg::ClientServices {
  void debugLog(std::string_view text) override {
    std::fprintf(stderr, "[debug] %.*s\n", static_cast<int>(text.size()), text.data());
  }
};

int main(int argc, char** argv) {
  // Declared at this level to live until main returns, since the installed pointer refers to it
  // during all the calls below.
  DebugLogShown shown;
  // argc is tested first, so argv[1] is compared only when an argument was given.
  const bool showLog = argc > 1 && std::string_view(argv[1]) == "--debug-log";
  if (showLog) cfg::installClientServices(&shown);
  std::puts(showLog ? "(debug log shown on stderr)"
                    : "(debug log off; run scripts/demo --debug-log to see it)");
  // Comes before the lookups, which need built tables, and after the installation, so that log
  // lines written during loading can be shown too.
  cfg::loadConfigModules();
  attributes();
  starUpgrade();
  textFilter();
  randomNames();
  nameCheck();
  return 0;
}
