// Writes the mount equipment's expanded star-upgrade rows as a C++ source of constant data,
// which the library compiles in: expandStarUpgradeRanges over the table's own range rows, the
// expansion that the table runs over rows of any other source, with their names in a name table.
//
// Usage: cfgtables_gen_mountequip <output.cpp>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cfgtables/shared/MountEquipQiangHuaData.hpp"
#include "cfgtables/shared/StarUpgradeRanges.hpp"
#include "gen/SourceText.hpp"

namespace {

using Row = cfg::MountEquipQiangHuaConfRow;

std::string number(std::optional<double> value) {
  if (!value) return "std::nullopt";
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", *value);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output.cpp>\n", argv[0]);
    return 2;
  }
  const std::vector<Row> rows = cfg::expandStarUpgradeRanges(cfg::mountequip::kModuleRows);

  std::FILE* out = cfg::gen::openOutput(argv[1]);
  if (!out) return 1;
  std::fprintf(out,
               "// Written by the build (gen/MountEquipExpansionGen.cpp) from the mount "
               "equipment's range rows; do not edit.\n"
               "#include \"cfgtables/shared/MountEquipQiangHuaData.hpp\"\n\n"
               "#include <optional>\n"
               "#include <string_view>\n\n"
               "namespace cfg::mountequip {\n"
               "namespace {\n\n"
               "using Row = MountEquipQiangHuaConfRow;\n"
               "using Name = decltype(Row::name);\n\n"
               "// id, name (its place in kNames), quality, starLv, starRate, stuffId, stuffCnt,\n"
               "// stuffMoney, upRate, downStarLv, downStuffId, downStuffCntRate, downStuffCnt,\n"
               "// downStuffMoneyRate, downStuffMoney, attr, xlid, xlcnt, skills\n"
               "constexpr Row kRows[] = {\n");
  cfg::gen::NameTable names;
  for (const Row& r : rows) {
    std::fprintf(
        out, "    {%d, %s, %d, %d, %s, %d, %s, %d, %s, %d, %d, %d, %s, %d, %d, %s, %s, %s, %s},\n",
        r.id, names.written(r.name).c_str(), r.quality, r.starLv, number(r.starRate).c_str(),
        r.stuffId, number(r.stuffCnt).c_str(), r.stuffMoney, number(r.upRate).c_str(), r.downStarLv,
        r.downStuffId, r.downStuffCntRate, number(r.downStuffCnt).c_str(), r.downStuffMoneyRate,
        r.downStuffMoney, cfg::gen::listLiteral(r.attr).c_str(),
        cfg::gen::listLiteral(r.xlid).c_str(), cfg::gen::listLiteral(r.xlcnt).c_str(),
        cfg::gen::listLiteral(r.skills).c_str());
  }
  std::fprintf(out, "};\n\n");
  names.write(out, "kNames");
  std::fprintf(out,
               "\n}  // namespace\n\n"
               "std::span<const MountEquipQiangHuaConfRow> writtenExpansion() { return kRows; }\n\n"
               "}  // namespace cfg::mountequip\n\n"
               "std::string_view cfg::MountEquipNames::text() noexcept {\n"
               "  return {mountequip::kNames, sizeof mountequip::kNames - 1};\n"
               "}\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
