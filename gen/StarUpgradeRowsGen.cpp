// Writes the star-upgrade table's own rows and the plan of their index as a C++ source of
// constant data, which the library compiles in: the rows of groups 7 to 16 as their descriptors
// make them, and the index plan that StarUpgradePlanData makes of them at run time.
//
// Usage: cfgtables_gen_starup <output.cpp>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/core/SuppliedRows.hpp"
#include "cfgtables/shared/StarUpgradeIndex.hpp"
#include "gen/SourceText.hpp"
#include "gen/starup/EquipShengXingRows.hpp"

namespace {

using cfg::StarUpgradePlan;
using cfg::StarUpgradeRow;

std::string number(long long n) { return std::to_string(n); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output.cpp>\n", argv[0]);
    return 2;
  }
  using Append = void (*)(std::vector<StarUpgradeRow>&);
  const Append groups[] = {cfg::starup::appendRows07, cfg::starup::appendRows08,
                           cfg::starup::appendRows09, cfg::starup::appendRows10,
                           cfg::starup::appendRows11, cfg::starup::appendRows12,
                           cfg::starup::appendRows13, cfg::starup::appendRows14,
                           cfg::starup::appendRows15, cfg::starup::appendRows16};
  std::vector<StarUpgradeRow> rows;
  std::vector<std::size_t> starts;
  for (const Append append : groups) {
    starts.push_back(rows.size());
    append(rows);
  }
  starts.push_back(rows.size());

  cfg::StarUpgradeRows list;
  list.append(cfg::rowsFrom(rows));
  const cfg::StarUpgradePlanData data(list);
  const StarUpgradePlan& plan = data.plan();

  std::FILE* out = cfg::gen::openOutput(argv[1]);
  if (!out) return 1;
  std::fprintf(out,
               "// Written by the build (gen/StarUpgradeRowsGen.cpp) from the star-upgrade row "
               "groups; do not edit.\n"
               "#include \"cfgtables/shared/EquipShengXingData.hpp\"\n\n"
               "#include <cstdint>\n"
               "#include <string_view>\n\n"
               "namespace cfg::starup {\n"
               "namespace {\n\n"
               "using Plan = StarUpgradePlan;\n"
               "using Name = decltype(StarUpgradeRow::name);\n\n"
               "// id, name (its place in kNames), quality, starLv, starRate, stuffId, stuffCnt,\n"
               "// stuffMoney, upRate, downStarLv, downStuffId, downStuffCntRate, downStuffCnt,\n"
               "// downStuffMoneyRate, downStuffMoney, attr, xlid, xlcnt, skills\n");
  cfg::gen::NameTable names;
  cfg::gen::writeArray<StarUpgradeRow>(
      out, "StarUpgradeRow", "kRows", rows, [&names](const StarUpgradeRow& r) {
        std::string s = "{" + number(r.id) + ", " + names.written(r.name);
        for (const int n : {r.quality, r.starLv, r.starRate, r.stuffId, r.stuffCnt, r.stuffMoney,
                            r.upRate, r.downStarLv, r.downStuffId, r.downStuffCntRate,
                            r.downStuffCnt, r.downStuffMoneyRate, r.downStuffMoney}) {
          s += ", " + number(n);
        }
        for (const cfg::List<int>* l : {&r.attr, &r.xlid, &r.xlcnt, &r.skills})
          s += ", " + cfg::gen::listLiteral(*l);
        return s + "}";
      });
  std::fprintf(out, "\n");
  names.write(out, "kNames");
  cfg::gen::writeArray<std::size_t>(out, "std::size_t", "kGroupStarts", starts, [](std::size_t n) {
    return number(static_cast<long long>(n));
  });
  cfg::gen::writeArray<std::uint32_t>(out, "std::uint32_t", "kPositions", plan.positions,
                                      [](std::uint32_t n) { return number(n); });
  cfg::gen::writeArray<int>(out, "int", "kStarKeys", plan.starKeys,
                            [](int n) { return number(n); });
  cfg::gen::writeArray<StarUpgradePlan::StarMap>(
      out, "Plan::StarMap", "kStarMaps", plan.starMaps, [](const StarUpgradePlan::StarMap& m) {
        return "{" + number(m.quality) + ", " + number(m.first) + ", " + number(m.count) + ", " +
               number(m.low) + ", " + number(m.keys) + "u}";
      });
  cfg::gen::writeArray<int>(out, "int", "kQualityKeys", plan.qualityKeys,
                            [](int n) { return number(n); });
  cfg::gen::writeArray<StarUpgradePlan::Id>(
      out, "Plan::Id", "kIds", plan.ids, [](const StarUpgradePlan::Id& id) {
        return "{" + number(id.id) + ", " + number(id.first) + ", " + number(id.count) + ", " +
               number(id.keys) + "u}";
      });
  cfg::gen::writeArray<StarUpgradePlan::Slot>(
      out, "Plan::Slot", "kSlots", plan.slots, [](const StarUpgradePlan::Slot& s) {
        if (!s.used) return std::string("{}");
        return "{" + number(s.id) + ", " + number(s.position) + ", " + number(s.lowQuality) + ", " +
               number(s.lowStar) + ", " + number(s.qualities) + ", " + number(s.stars) + ", " +
               number(s.grid) + "u, true}";
      });
  std::fprintf(out,
               "\nconstexpr Plan kPlan{kPositions, kStarKeys, kStarMaps, kQualityKeys, kIds, "
               "kSlots, %u};\n\n"
               "}  // namespace\n\n"
               "StaticRows<StarUpgradeRow> moduleRows() { return rowsInPlace(kRows); }\n"
               "std::span<const std::size_t> groupStarts() { return kGroupStarts; }\n"
               "const StarUpgradePlan& modulePlan() { return kPlan; }\n\n"
               "}  // namespace cfg::starup\n\n"
               "std::string_view cfg::StarUpgradeNames::text() noexcept {\n"
               "  return {starup::kNames, sizeof starup::kNames - 1};\n"
               "}\n",
               plan.shift);
  return std::fclose(out) == 0 ? 0 : 1;
}
