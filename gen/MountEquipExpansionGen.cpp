// Writes the mount equipment's expanded star-upgrade rows as a C++ source of constant data,
// which the library compiles in: the table's own expansion of its module rows, run here.
//
// Usage: cfgtables_gen_mountequip <output.cpp>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/config/MountEquipQiangHuaConf.hpp"
#include "gen/SourceText.hpp"

// Nothing is written yet: the table expands its rows at run time, which is what this program
// writes down.
std::span<const cfg::MountEquipQiangHuaConfTable::Row>
cfg::MountEquipQiangHuaConfTable::writtenExpansion() {
  return {};
}

namespace {

using Row = cfg::MountEquipQiangHuaConfTable::Row;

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
  cfg::MountEquipQiangHuaConfTable table;
  table.build();
  table.parstConfData();
  // The module's range rows follow one another in key order and do not overlap, so the index
  // walks the rows in the order the expansion made them.
  std::vector<const Row*> rows;
  for (const auto& [id, qualities] : table.data()) {
    for (const auto& [quality, stars] : qualities) {
      for (const auto& [starLv, row] : stars) rows.push_back(row);
    }
  }
  std::size_t levels = 0;
  for (const auto& range : table.confData()) levels += range.starLvEnd - range.starLvBeg + 1;
  if (rows.size() != levels) {
    std::fprintf(stderr, "%s: the module's ranges overlap or are out of order\n", argv[0]);
    return 1;
  }

  std::FILE* out = cfg::gen::openOutput(argv[1]);
  if (!out) return 1;
  std::fprintf(out,
               "// Written by the build (gen/MountEquipExpansionGen.cpp) from the mount "
               "equipment's range rows; do not edit.\n"
               "#include \"cfgtables/config/MountEquipQiangHuaConf.hpp\"\n\n"
               "#include <optional>\n\n"
               "namespace cfg {\n"
               "namespace {\n\n"
               "using Row = MountEquipQiangHuaConfTable::Row;\n\n"
               "// id, name, quality, starLv, starRate, stuffId, stuffCnt, stuffMoney, upRate,\n"
               "// downStarLv, downStuffId, downStuffCntRate, downStuffCnt, downStuffMoneyRate,\n"
               "// downStuffMoney, attr, xlid, xlcnt, skills\n"
               "constexpr Row kRows[] = {\n");
  for (const Row* r : rows) {
    std::fprintf(
        out, "    {%d, %s, %d, %d, %s, %d, %s, %d, %s, %d, %d, %d, %s, %d, %d, %s, %s, %s, %s},\n",
        r->id, cfg::gen::quoted(r->name.view()).c_str(), r->quality, r->starLv,
        number(r->starRate).c_str(), r->stuffId, number(r->stuffCnt).c_str(), r->stuffMoney,
        number(r->upRate).c_str(), r->downStarLv, r->downStuffId, r->downStuffCntRate,
        number(r->downStuffCnt).c_str(), r->downStuffMoneyRate, r->downStuffMoney,
        cfg::gen::listLiteral(r->attr).c_str(), cfg::gen::listLiteral(r->xlid).c_str(),
        cfg::gen::listLiteral(r->xlcnt).c_str(), cfg::gen::listLiteral(r->skills).c_str());
  }
  std::fprintf(
      out,
      "};\n\n"
      "}  // namespace\n\n"
      "std::span<const Row> MountEquipQiangHuaConfTable::writtenExpansion() { return kRows; }\n\n"
      "}  // namespace cfg\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
