#include "cfgtables/config/PetguideConf.hpp"

namespace cfg {

PetguideConfTable PetguideConf;

namespace {

// The name segment is star general 101's shown name, the hero of the hero book whose head icon
// is 101 (hero 300678).
constexpr PetGuideRow kRows[] = {
    {.id = 6, .petid = 101, .desc = "<26|00>试用下<26|05>秦破军<26|00>吧~"},
};

}  // namespace

RowSource<PetGuideRow> PetguideConfTable::moduleRows() { return rowsInPlace(kRows); }

void PetguideConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::id); }

}  // namespace cfg
