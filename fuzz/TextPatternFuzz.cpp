// libFuzzer target for the text pattern matcher. An input is one control byte, one byte giving
// the pattern's length, the pattern, then the text; lengths are capped so that every search stays
// quick. Any crash, sanitizer report, leak, exception other than PatternError, or broken
// invariant below fails the run; one of them is the word-list prefilter's promise about the
// literal it keeps for a pattern.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cfgtables/platform/TextPattern.hpp"
#include "cfgtables/platform/WordListIndex.hpp"

namespace {

constexpr std::size_t kMaxPattern = 40;
constexpr std::size_t kMaxText = 100;

void require(bool condition) {
  if (!condition) __builtin_trap();
}

// The outcome of a search as text: a span, "none", or the error message.
template <typename Search>
std::string outcome(Search&& search) {
  try {
    return search();
  } catch (const cfg::PatternError& e) {
    return std::string("error: ") + e.what();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::uint8_t control = data[0];
  const std::size_t patternLength = data[1] % (kMaxPattern + 1);
  if (size - 2 < patternLength) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 2, size - 2);
  const std::string_view pattern = input.substr(0, patternLength);
  const std::string_view text = input.substr(patternLength, kMaxText);
  const std::ptrdiff_t init = static_cast<std::int8_t>(control & 0xFE) / 8;
  const bool plain = control & 1;

  using cfg::pattern::Span;
  const auto spanText = [&](std::optional<Span> s) {
    if (!s) return std::string("none");
    require(s->begin <= s->end && s->end <= text.size());
    return std::to_string(s->begin) + "," + std::to_string(s->end);
  };
  const std::string found =
      outcome([&] { return spanText(cfg::pattern::find(text, pattern, init, plain)); });

  std::size_t calls = 0;
  std::size_t covered = 0;
  const std::string replaced = outcome([&] {
    const auto r = cfg::pattern::replaceAll(text, pattern, [&](std::string_view t, Span m) {
      require(t.data() == text.data() && m.begin >= covered && m.begin <= m.end &&
              m.end <= text.size());
      covered = m.end;
      ++calls;
      return std::string(t.substr(m.begin, m.end - m.begin));
    });
    // Each match replaced by itself: the text comes back unchanged.
    require(r.count == calls && r.text == text);
    return std::to_string(r.count);
  });
  const std::string masked = outcome([&] {
    const auto r = cfg::pattern::replaceAll(text, pattern, "**");
    return std::to_string(r.count);
  });
  require(masked == replaced);

  if (!plain) {
    const cfg::pattern::Pattern compiled(pattern);
    require(outcome([&] { return spanText(compiled.find(text, init)); }) == found);
    require(outcome([&] { return std::to_string(compiled.replaceAll(text, "**").count); }) ==
            masked);
  }

  // The word-list prefilter skips a pattern on a text without its literal: there the pattern
  // must find nothing and raise no error, the budgets' errors aside.
  const std::string literal = cfg::WordListIndex::requiredLiteral(pattern);
  if (!literal.empty() && text.find(literal) == std::string_view::npos) {
    const auto unreached = [](const std::string& result, const char* none) {
      return result == none || result.starts_with("error: pattern too complex");
    };
    require(unreached(replaced, "0"));
    if (!plain) require(unreached(found, "none"));
  }
  return 0;
}
