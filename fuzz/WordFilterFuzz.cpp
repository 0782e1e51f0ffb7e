// libFuzzer target for the word filters, the readers of the texts that players type. An input is
// one selector byte, then the text; the selector picks the reader (its value modulo 6):
//
//   0  FilterFontConf's check, prefiltered and as the plain walk over every entry
//   1  FilterFontConf's mask, both ways, with the homophone switch off
//   2  FilterFontConf's mask, both ways, with the homophone switch on
//   3  NameFiltersConf's check, both ways
//   4  the check of a deployment's list of 100,000 entries (the shipped list, then made-up plain
//      entries of its characters: bench/FilterCorpus.hpp), both ways
//   5  that list's mask, both ways, with the homophone switch off
//
// A random text seldom holds a listed word, so the filters read their text with escapes, bytes
// that never occur in UTF-8 (one without its bytes after it stays as it is):
//   0xFF, two bytes  the literal of an entry of the list searched (the bytes, high first, modulo
//                    the list's size): what every match of the entry contains
//   0xFD, one byte   the literal of one of the list's pattern entries, those with pattern
//                    characters, where the matching rule has most to get right
//   0xFE, one byte   a homophone name, in the representatives of its syllables
// A literal rather than the entry as listed, so that the bytes around it, which the fuzzer
// mutates, decide how a pattern entry's match ends.
//
// Any crash, sanitizer report, leak or broken invariant fails the run. The invariants: the
// prefiltered walks and the plain walks give byte for byte the same answers and show the same
// notices, and a mask of valid UTF-8 is valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/FilterCorpus.hpp"
#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/client/Func.hpp"
#include "cfgtables/config/FilterFontConf.hpp"
#include "cfgtables/config/NameFiltersConf.hpp"
#include "cfgtables/config/TongYinZiPinYinConf.hpp"
#include "cfgtables/platform/WordListIndex.hpp"
#include "tests/support/RecordingServices.hpp"

namespace {

constexpr std::uint8_t kReaders = 6;
// The cap on the text a filter reads: the plain walk searches every entry of a list of
// thousands.
constexpr std::size_t kMaxText = 120;
constexpr std::uint8_t kEntryEscape = 0xFF;
constexpr std::uint8_t kHomophoneEscape = 0xFE;
constexpr std::uint8_t kPatternEntryEscape = 0xFD;

void require(bool condition) {
  if (!condition) __builtin_trap();
}

cfg::test::RecordingServices& services() {
  static cfg::test::RecordingServices recording;
  return recording;
}

// What the escapes insert for one list: the literal of each entry (an entry without pattern
// characters is its own literal; an entry of which no literal is known stands as it is), and
// those of the pattern entries alone.
struct ListWords {
  std::vector<std::string> entries;
  std::vector<std::string> patternEntries;
};

ListWords wordsOf(const cfg::TextLines& list) {
  ListWords out;
  for (const std::string_view entry : list) {
    std::string literal = cfg::WordListIndex::requiredLiteral(entry);
    if (literal.empty()) literal = entry;
    if (literal != entry) out.patternEntries.push_back(literal);
    out.entries.push_back(std::move(literal));
  }
  return out;
}

// The list of 100,000 entries, built on first use.
const cfg::FilterFontConfTable& largeList() {
  static cfg::FilterFontConfTable large;
  if (large.data().empty()) {
    large.build(
        cfg::linesFrom(cfg::corpus::deploymentList(cfg::FilterFontConf.getData(), 100'000, 17)));
  }
  return large;
}

struct Vocabulary {
  ListWords filterWords;
  ListWords nameWords;
  ListWords largeWords;
  std::vector<std::string> homophoneNames;
};

const Vocabulary& vocabulary() {
  static const Vocabulary words = [] {
    Vocabulary out{wordsOf(cfg::FilterFontConf.getData()),
                   wordsOf(cfg::NameFiltersConf.getData()),
                   wordsOf(largeList().getData()),
                   {}};
    for (const std::string& rep : cfg::TongYinZiPinYinConf.getRepData()) {
      std::string name;
      for (const std::string& syllable :
           cfg::Func::string_split(rep, cfg::TongYinZiPinYinConfTable::kGap)) {
        name += syllable;
      }
      out.homophoneNames.push_back(std::move(name));
    }
    return out;
  }();
  return words;
}

// The text a word filter reads: `input` with its escapes replaced, `words` standing for the
// list searched.
std::string withEscapes(std::string_view input, const ListWords& words) {
  const std::vector<std::string>& names = vocabulary().homophoneNames;
  const auto byteAt = [&](std::size_t i) { return static_cast<std::uint8_t>(input[i]); };
  std::string text;
  for (std::size_t i = 0; i < input.size() && text.size() < kMaxText; ++i) {
    const std::uint8_t byte = byteAt(i);
    const std::size_t after = input.size() - i - 1;
    if (byte == kEntryEscape && after >= 2 && !words.entries.empty()) {
      const std::size_t at = std::size_t{byteAt(i + 1)} << 8 | byteAt(i + 2);
      text += words.entries[at % words.entries.size()];
      i += 2;
    } else if (byte == kPatternEntryEscape && after >= 1 && !words.patternEntries.empty()) {
      text += words.patternEntries[byteAt(++i) % words.patternEntries.size()];
    } else if (byte == kHomophoneEscape && after >= 1 && !names.empty()) {
      text += names[byteAt(++i) % names.size()];
    } else {
      text += input[i];
    }
  }
  return text.substr(0, kMaxText);
}

// Valid UTF-8: shortest forms of U+0000 to U+10FFFF, surrogates excluded.
bool isUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead < 0x80) {
      length = 1;
      code = lead;
    } else if (lead >= 0xC2 && lead < 0xE0) {
      length = 2;
      code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      length = 3;
      code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead < 0xF5) {
      length = 4;
      code = lead & 0x07;
    } else {
      return false;
    }
    if (text.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = code << 6 | (next & 0x3F);
    }
    constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
      return false;
    i += length;
  }
  return true;
}

template <typename Table>
void checkBothWays(const Table& table, const ListWords& words, std::string_view input) {
  const std::string text = withEscapes(input, words);
  const auto hit = table.checkFilterByWord(text);
  const auto plain = table.checkFilterByWordReference(text);
  require(hit.word == plain.word && hit.index == plain.index);
  require(!hit.word ? hit.index == 0
                    : hit.index >= 1 && hit.index <= table.getData().size() &&
                          hit.word->data() == table.getData()[hit.index - 1].data());
}

void maskBothWays(const cfg::FilterFontConfTable& table, const ListWords& words,
                  std::string_view input, bool homophones) {
  auto& recording = services();
  recording.homophones = homophones;
  const std::string text = withEscapes(input, words);
  recording.notices.clear();
  const std::string masked = table.replaceFilterByWord(text);
  const auto notices = recording.notices;
  recording.notices.clear();
  const std::string plain = table.replaceFilterByWordReference(text);
  require(masked == plain && notices == recording.notices);
  require(!isUtf8(text) || isUtf8(masked));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  cfg::installClientServices(&services());
  cfg::TongYinZiPinYinConf.build();
  cfg::FilterFontConf.build();
  cfg::NameFiltersConf.build();
  require(services().tracebacks.empty());
  vocabulary();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % kReaders) {
    case 0:
      checkBothWays(cfg::FilterFontConf, vocabulary().filterWords, text);
      break;
    case 1:
      maskBothWays(cfg::FilterFontConf, vocabulary().filterWords, text, false);
      break;
    case 2:
      maskBothWays(cfg::FilterFontConf, vocabulary().filterWords, text, true);
      break;
    case 3:
      checkBothWays(cfg::NameFiltersConf, vocabulary().nameWords, text);
      break;
    case 4:
      checkBothWays(largeList(), vocabulary().largeWords, text);
      break;
    case 5:
      maskBothWays(largeList(), vocabulary().largeWords, text, false);
      break;
  }
  return 0;
}
