#pragma once
// The lists of data/<Module>.txt as the build embeds them in the library: each list's text, its
// lines, and for the word lists the prefilter that the filters walk them with. The build writes
// them (gen/TextListGen.cpp) as constant data, read where it lies.
#include <string_view>

#include "cfgtables/core/TextLines.hpp"
#include "cfgtables/platform/WordListIndex.hpp"

namespace cfg::embedded {

#define CFGTABLES_EMBEDDED_LIST(Name) \
  std::string_view Name();            \
  TextLines Name##Lines();
#define CFGTABLES_EMBEDDED_WORD_LIST(Name) \
  CFGTABLES_EMBEDDED_LIST(Name)            \
  const WordListIndex::Image& Name##Prefilter();

CFGTABLES_EMBEDDED_WORD_LIST(FilterFontConf)
CFGTABLES_EMBEDDED_WORD_LIST(NameFiltersConf)
CFGTABLES_EMBEDDED_LIST(TongYinZiPinYinConf)
CFGTABLES_EMBEDDED_LIST(BoyNameConf)
CFGTABLES_EMBEDDED_LIST(GirlNameConf)
CFGTABLES_EMBEDDED_LIST(FirstNameConf)

#undef CFGTABLES_EMBEDDED_WORD_LIST
#undef CFGTABLES_EMBEDDED_LIST

}  // namespace cfg::embedded
