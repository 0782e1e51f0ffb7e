#include "cfgtables/config/PetJingJiSkillConf.hpp"

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

PetJingJiSkillConfTable PetJingJiSkillConf;

namespace {

// Fields: id, weight, name, itemId, needJiFen.
constexpr PetArenaSkillRow kRows[] = {
    {301834, 1, "返场", 0, 200},      {301835, 2, "劝退", 0, 200},
    {301836, 3, "呼叫支援", 0, 200},  {301837, 4, "击飞", 0, 200},
    {301846, 8, "火力吸引", 0, 200},  {301847, 9, "红莲之毒", 0, 200},
    {301848, 10, "物伤加成", 0, 100}, {301849, 11, "物伤减免", 0, 100},
    {301850, 12, "魔伤加成", 0, 100}, {301851, 13, "魔伤减免", 0, 100},
    {301852, 14, "重击概率", 0, 100}, {301853, 15, "重击抵抗", 0, 100},
};

}  // namespace

RowSource<PetArenaSkillRow> PetJingJiSkillConfTable::moduleRows() { return rowsInPlace(kRows); }

void PetJingJiSkillConfTable::build(const RowSource<PetArenaSkillRow>& source) {
  beginBuild();
  data_.clear();
  rows_.clear();
  collectRows(source, rows_, data_, [](const PetArenaSkillRow& r) { return std::int64_t{r.id}; });
  markBuilt();
}

const PetJingJiSkillConfTable::Map& PetJingJiSkillConfTable::getData() const {
  requireBuilt();
  return data_;
}

const PetArenaSkillRow* PetJingJiSkillConfTable::getSkillDataById(NumberArg id) const {
  requireBuilt();
  return findRowByNumber(data_, id);
}

}  // namespace cfg
