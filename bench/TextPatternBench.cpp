// The text pattern matcher on chat-length texts: the searches that the word filters make for
// every line a player sends, and the replacements they make when something is found.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cfgtables/platform/TextPattern.hpp"

namespace {

using cfg::pattern::Pattern;
using cfg::pattern::Span;

// A chat line of about 60 bytes: Chinese characters, ASCII words, a hyphen placeholder.
const std::string kChat =
    "\xE4\xBB\x8A\xE5\xA4\xA9\xE4\xB8\x80\xE8\xB5\xB7\xE6\x89\x93"
    "boss"
    " \xE5\x90\x97\xEF\xBC\x9F\xE5\x8A\xA0\xE6\x88\x91 QQ###12345 \xE8\xB0\xA2\xE8\xB0\xA2";
// The same line holding a word that the filters mask.
const std::string kChatWithWord = kChat + "\xE4\xB9\xB0\xE5\x8D\x96 vip.com";

const std::string kPlainWord = "\xE5\x8D\x96\xE5\x8F\xB7";                  // found in neither
const std::string kDotWord = "\xE5\x8D\x96.\xE5\x9B\xBD";                   // a "." between two
const std::string kOptionalWord = "\xE4\xB9\xB0\xE5\x8D\x96?\xE5\x8F\xB7";  // a "?" inside
const std::string kTrailingOptional = "\xE4\xB9\xB0\xE5\x8D\x96?";          // found in the second
const std::string kAddressWord = "vip%.com";                                // found in the second
// The ranges written here leave out bytes 0xE4 to 0xE9. Each fixed piece that kHomophone joins
// with this gap begins with 0xE4 or 0xE5, so the ranges do not cover the byte that starts the next
// piece.
const std::string kGap = "[[\x01-\xE3\xEA-\xFF]*]*";
const std::string kHomophone = "\xE4\xB9\xB0" + kGap + "\xE5\x8D\x96" + kGap + "\xE5\x8F\xB7";

void BM_TextPatternFind(benchmark::State& state, const std::string& text,
                        const std::string& pattern) {
  // The pattern goes in as text on each pass, so the measured time takes in whatever find does to
  // read it. DoNotOptimize keeps the compiler from dropping a call whose result is not used.
  for (auto _ : state) benchmark::DoNotOptimize(cfg::pattern::find(text, pattern));
  // Counts the searched text only, not the pattern: 1,000 passes over the 50-byte kChat report
  // 50,000 bytes.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void BM_TextPatternFindCompiled(benchmark::State& state, const std::string& text,
                                const std::string& pattern) {
  // Built ahead of the loop, because timing starts when the loop does; moving it inside would add
  // the construction to each pass.
  const Pattern compiled(pattern);
  for (auto _ : state) benchmark::DoNotOptimize(compiled.find(text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void BM_TextPatternReplaceAll(benchmark::State& state, const std::string& text,
                              const std::string& pattern) {
  for (auto _ : state) benchmark::DoNotOptimize(cfg::pattern::replaceAll(text, pattern, "**"));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void BM_TextPatternReplaceAllCompiled(benchmark::State& state, const std::string& text,
                                      const std::string& pattern) {
  const Pattern compiled(pattern);
  for (auto _ : state) benchmark::DoNotOptimize(compiled.replaceAll(text, "**"));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void BM_TextPatternMarkRuns(benchmark::State& state) {
  const Pattern compiled(kHomophone);
  const std::string text = kChat + "\xE4\xB9\xB0, \xE5\x8D\x96 **\xE5\x8F\xB7";
  const cfg::pattern::Replacer markRun = [](std::string_view, Span m) {
    // Gives back as many bytes as the match has: a match of 14 bytes becomes `#`, twelve `|` and
    // `#`. The match must hold at least one byte, since front() and back() of an empty string are
    // undefined.
    std::string run(m.end - m.begin, '|');
    run.front() = run.back() = '#';
    return run;
  };
  for (auto _ : state) benchmark::DoNotOptimize(compiled.replaceAll(text, markRun));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

BENCHMARK_CAPTURE(BM_TextPatternFind, Plain_Missing, kChat, kPlainWord);
BENCHMARK_CAPTURE(BM_TextPatternFind, Dot_Missing, kChat, kDotWord);
// Shares its case name, text and pattern with the line above, so the two results differ only in
// how the pattern is supplied. Change such a pair together.
BENCHMARK_CAPTURE(BM_TextPatternFindCompiled, Dot_Missing, kChat, kDotWord);
BENCHMARK_CAPTURE(BM_TextPatternFind, Optional_Missing, kChat, kOptionalWord);
BENCHMARK_CAPTURE(BM_TextPatternFindCompiled, Optional_Missing, kChat, kOptionalWord);
BENCHMARK_CAPTURE(BM_TextPatternFind, Address_Found, kChatWithWord, kAddressWord);
BENCHMARK_CAPTURE(BM_TextPatternFindCompiled, Homophone_Missing, kChat, kHomophone);
// The literal becomes a temporary std::string when the captured call is made, before the timed
// loop, and it lives until that call returns.
BENCHMARK_CAPTURE(BM_TextPatternReplaceAll, Plain_Found, kChatWithWord, "\xE4\xB9\xB0\xE5\x8D\x96");
BENCHMARK_CAPTURE(BM_TextPatternReplaceAll, Address_Found, kChatWithWord, kAddressWord);
BENCHMARK_CAPTURE(BM_TextPatternReplaceAllCompiled, Address_Found, kChatWithWord, kAddressWord);
BENCHMARK_CAPTURE(BM_TextPatternReplaceAllCompiled, TrailingOptional_Found, kChatWithWord,
                  kTrailingOptional);
BENCHMARK(BM_TextPatternMarkRuns);

}  // namespace
