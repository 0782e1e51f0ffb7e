// libFuzzer target for the texts that the tables store and the library reads: rich text,
// formulas and JSON. An input is one selector byte, then the text. The selector picks the reader
// (its value modulo 3) and, for the formulas, the level they are evaluated at (its value divided
// by 3):
//
//   0  the rich-text tokenizer and parser
//   1  the formula routes: level substitution, the formula service, star formulas and a plain
//      compile
//   2  the JSON reader
//
// Any crash, sanitizer report, leak or broken invariant fails the run. The invariants: the
// tokenizer and the parser report the same fault, and the tokens are the text, in order, up to
// it; a formula that does not compile says why; a JSON text reads the same with white space
// around it.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

#include "cfgtables/client/Func.hpp"
#include "cfgtables/platform/Formula.hpp"
#include "cfgtables/platform/FormulaTexts.hpp"
#include "cfgtables/platform/JsonValue.hpp"
#include "cfgtables/platform/RichText.hpp"

namespace {

constexpr std::uint8_t kReaders = 3;

void require(bool condition) {
  if (!condition) __builtin_trap();
}

void readRichText(std::string_view text) {
  const cfg::RichTokens tokens = cfg::tokenizeRichText(text);
  const cfg::RichRuns runs = cfg::parseRichText(text);
  require(tokens.error == runs.error);
  const std::size_t end = tokens.error ? tokens.error->offset : text.size();
  require(end <= text.size() && (!tokens.error || end < text.size()));
  // The tokens' own bytes, joined, are the text up to the fault.
  std::size_t at = 0;
  for (const cfg::RichToken& token : tokens.tokens) {
    require(!token.source.empty() && token.source.data() == text.data() + at);
    at += token.source.size();
    if (token.kind == cfg::RichTokenKind::argSlot) require(token.number >= 1 && token.number <= 3);
    if (token.kind == cfg::RichTokenKind::emoticon)
      require(token.number >= 1 && token.number <= 175);
  }
  require(at == end);
  for (const cfg::RichRun& run : runs.runs) {
    require(run.text.data() >= text.data() &&
            run.text.data() + run.text.size() <= text.data() + end);
  }
}

void evaluateFormulas(std::string_view text, std::uint8_t option) {
  // Levels whose decimal texts (substituted for "level") take every form: a fraction, a sign,
  // an exponent, "inf", "nan".
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kLevels[] = {0, 1, -3, 2.5, 150, 1e20, -1e-7, 0.1, 1e300, -kInfinity, kNaN};
  const double level = kLevels[option % std::size(kLevels)];
  cfg::evaluateLevelFormula(text, level);
  cfg::Func::doFormulaString(text, "Level", level);

  cfg::EvaluationContext& context = cfg::evaluationContext();
  context.starLv = level;
  context.starQuality = -level;
  const cfg::StarFormula star = cfg::compileStarFormula(text);
  star.formula.run();
  const cfg::FormulaCompileResult compiled = cfg::compileFormula(text);
  require(compiled.formula.has_value() == compiled.error.empty());
  if (compiled.formula) compiled.formula->run();
}

void readJson(std::string_view text) {
  const auto document = cfg::decodeJson(text);
  const std::string spaced = " \n" + std::string(text) + "\t\r ";
  require(cfg::decodeJson(spaced) == document);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % kReaders) {
    case 0:
      readRichText(text);
      break;
    case 1:
      evaluateFormulas(text, data[0] / kReaders);
      break;
    case 2:
      readJson(text);
      break;
  }
  return 0;
}
