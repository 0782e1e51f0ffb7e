/*
 * Runs formula texts along the three routes that tables use and checks the number, its decimal
 * text and what a text that cannot compile yields. One helper hides the difference between the
 * routes, so a single case table can mix them. The star route reads its level from a shared
 * evaluation context, which must be set before a formula runs; the other two take the level as an
 * argument. Further tests cover the nesting limit, error positions, arithmetic rules and the
 * filling of placeholders in descriptions.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cfgtables/client/Func.hpp"
#include "cfgtables/core/DecimalText.hpp"
#include "cfgtables/platform/Formula.hpp"
#include "cfgtables/platform/FormulaTexts.hpp"

namespace cfg {
namespace {

// The first condition that holds decides, and the bounds are exclusive: 9 gives 100, 10 fails the
// first test and gives 85, and 90 fails them all and gives 7 from the else.
const char* const kUpRateChain =
    "if starLv < 10 then return 100 elseif starLv < 20 then return 85 "
    "elseif starLv < 30 then return 70 elseif starLv < 40 then return 55 "
    "elseif starLv < 50 then return 40 elseif starLv < 60 then return 30 "
    "elseif starLv < 70 then return 20 elseif starLv < 80 then return 15 "
    "elseif starLv < 90 then return 10 else return 7 end";

// The routes differ in how the level gets in: kLevel replaces the bytes "level" in the text,
// kService names the variable "Level" in the call, and kStar compiles a text with its own "return"
// that reads starLv from the context.
enum class Route { kLevel, kService, kStar };

// One evaluation by the route a table uses for the text. The star route sets the shared context
// the way the mount-equipment expansion does.
std::optional<double> evaluate(Route route, const std::string& text, double level) {
  switch (route) {
    case Route::kLevel:
      return evaluateLevelFormula(text, level);
    case Route::kService: {
      const auto value = Func::doFormulaString(text, "Level", level);
      if (!value) return std::nullopt;
      return valueToNumber(*value);
    }
    case Route::kStar: {
      const StarFormula star = compileStarFormula(text);
      // EXPECT and not ASSERT, because a fatal assertion needs a function returning void. After a
      // failure the run below still works and gives the fallback 0.
      EXPECT_TRUE(star.compiled()) << text << ": " << star.error;
      // Has to come before run(), which reads the level at that moment. The value stays in the
      // shared context afterwards, so a later test must set its own.
      evaluationContext().starLv = level;
      return star.formula.run();
    }
  }
  // Reached only for a value outside the three enumerators, since each case above returns.
  return std::nullopt;
}

// The levels sit around the steps of floor: with floor(level/30)*5+10, level 59 gives 1*5+10 = 15
// and level 60 gives 2*5+10 = 20. At level -5, floor(-0.5) is -1, so floor(level/10)*6-10 gives
// -16.
TEST(FormulaTexts, EveryStoredTextByItsRoute) {
  struct Case {
    Route route;
    std::string text;
    double level;
    // Empty means that the route must give no value, which is a different result from 0.
    std::optional<double> value;
    const char* decimal;  // what a description shows; "" for no value
  } cases[] = {
      {Route::kLevel, "math.floor(level*1/10+5)", 45, 9, "9"},
      {Route::kLevel, "math.floor(level*1/4+15)", 1, 15, "15"},
      {Route::kLevel, "math.floor(level*1/2+20)", 45, 42, "42"},
      {Route::kLevel, "level*1/10", 45, 4.5, "4.5"},
      {Route::kLevel, "level*2/10", 3, 0.6, "0.6"},
      {Route::kLevel, "level*3/10", 1, 0.3, "0.3"},
      {Route::kLevel, "2", 45, 2, "2"},
      {Route::kLevel, "4", 1, 4, "4"},
      {Route::kLevel, "6", 150, 6, "6"},
      {Route::kLevel, "math.floor(level/30)*5+10", 29, 10, "10"},
      {Route::kLevel, "math.floor(level/30)*5+10", 59, 15, "15"},
      {Route::kLevel, "math.floor(level/30)*5+10", 60, 20, "20"},
      {Route::kLevel, "math.floor(level/30)*5+15", 59, 20, "20"},
      {Route::kLevel, "math.floor(level/30)*5+16", 90, 31, "31"},
      {Route::kLevel, "math.floor(level/30)*5+18", 139, 38, "38"},
      {Route::kLevel, "math.floor(level/10)*6-10", 1, -10, "-10"},
      {Route::kLevel, "math.floor(level/10)*6-10", 9, -10, "-10"},
      {Route::kLevel, "math.floor(level/10)*6-10", 10, -4, "-4"},
      {Route::kLevel, "math.floor(level/10)*6-10", 139, 68, "68"},
      {Route::kLevel, "math.floor(level/10)*8-18", 139, 86, "86"},
      {Route::kLevel, "math.floor(level/10)*9-16", 139, 101, "101"},
      {Route::kLevel, "math.floor(level/10)*10-10", 139, 120, "120"},
      // A negative level brings in a minus before a number; floor goes down.
      {Route::kLevel, "math.floor(level/10)*6-10", -5, -16, "-16"},
      {Route::kLevel, "level*1/10", -5, -0.5, "-0.5"},
      {Route::kService, "4*Level+200", 10, 240, "240"},
      {Route::kService, "2*Level+100", 10, 120, "120"},
      {Route::kService, "5*Level", 7, 35, "35"},
      {Route::kService, "0.1*Level+5", 3, 5.3, "5.3"},
      {Route::kService, "1*Level+50", 1, 51, "51"},
      {Route::kService, "1*Level+20", 0, 20, "20"},
      {Route::kService, "1*Level+0", 13, 13, "13"},
      {Route::kService, "0.1*Level +0", 3, 0.1 * 3, "0.3"},
      {Route::kService, "8*Level +0", 5, 40, "40"},
      {Route::kService, "Level*Level+4*Level", 5, 45, "45"},
      {Route::kService, "Level*Level+5*Level+5", 5, 55, "55"},
      {Route::kService, "Level*Level+18*Level+7", 2, 47, "47"},
      {Route::kService, "Level*Level+10*Level+6", 3, 45, "45"},
      {Route::kService, "Level*Level+20*Level+5", 1, 26, "26"},
      {Route::kService, "Level*Level*2+40*Level+5", 3, 143, "143"},
      {Route::kService, "(Level*Level*2+10)/10", 5, 6, "6"},
      {Route::kService, "(Level*Level*2+10)/10", 1, 1.2, "1.2"},
      {Route::kStar, "return starLv*4+1", 1, 5, "5"},
      {Route::kStar, "return starLv*4+1", 99, 397, "397"},
      {Route::kStar, "return math.floor(starLv/10) + 5", 1, 5, "5"},
      {Route::kStar, "return math.floor(starLv/10) + 5", 99, 14, "14"},
      {Route::kStar, "return starLv", 99, 99, "99"},
      {Route::kStar, kUpRateChain, 1, 100, "100"},
      {Route::kStar, kUpRateChain, 9, 100, "100"},
      {Route::kStar, kUpRateChain, 10, 85, "85"},
      {Route::kStar, kUpRateChain, 55, 30, "30"},
      {Route::kStar, kUpRateChain, 89, 10, "10"},
      {Route::kStar, kUpRateChain, 90, 7, "7"},
      {Route::kStar, kUpRateChain, 99, 7, "7"},
      // Without "else", a chain whose conditions all fail gives no value, not 0.
      {Route::kStar, "if starLv < 10 then return 1 elseif starLv < 20 then return 0 end", 15, 0,
       "0"},
      {Route::kStar, "if starLv < 10 then return 1 elseif starLv < 20 then return 0 end", 20,
       std::nullopt, ""},
      {Route::kStar, "return", 5, std::nullopt, ""},
      {Route::kLevel, "", 5, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " at " + decimalText(c.level));
    const std::optional<double> value = evaluate(c.route, c.text, c.level);
    // Fatal, because the lines below read both optionals and must not do so when just one of them
    // holds a value.
    ASSERT_EQ(value.has_value(), c.value.has_value());
    if (!value) continue;
    // Allows for rounding in the last bits: 0.1 * 3 as a double is slightly above 0.3. The text
    // check after it is exact and still wants "0.3".
    EXPECT_DOUBLE_EQ(*value, *c.value);
    EXPECT_EQ(decimalText(*value), c.decimal);
  }
}

TEST(FormulaTexts, TextsOutsideTheLanguageDoNotCompile) {
  // A 1 followed by 400 zeros is beyond the largest double, about 1.8e308, so the literal itself
  // must be refused.
  const std::string huge = "return 1" + std::string(400, '0');
  const char* const texts[] = {
      "",
      huge.c_str(),
      "starLv*4+1",
      "return starLv *",
      "return (starLv",
      "return starLv)",
      "return 5x",
      "return 1.",
      "return 1.2.3",
      "return .5",
      "return math.floor starLv",
      "return math.ceil(starLv)",
      "return math.floor()",
      "return other",
      "return Level",
      "return -starLv",
      "return 2 ^ 3",
      "return 1 < 2",
      "return 1 return 2",
      "return starLv;",
      "returnstarLv",
      "return starLv else",
      "return 中",
      "if starLv < 10 then return 1",
      "if starLv then return 1 end",
      "if starLv < 10 return 1 end",
      "if starLv < 10 then 1 end",
      "if starLv < 10 then return 1 else return 2 else return 3 end",
      "if starLv < 10 then return 1 end end",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const StarFormula star = compileStarFormula(text);
    EXPECT_FALSE(star.compiled());
    EXPECT_FALSE(star.error.empty());
    // The stand-in keeps the values at 0 at every star level.
    for (double lv : {1.0, 50.0, 99.0}) {
      evaluationContext().starLv = lv;
      // An empty optional does not equal 0.0, so this also proves that the fallback returns a
      // value.
      EXPECT_EQ(star.formula.run(), 0.0);
    }
  }
  EXPECT_EQ(fnReturnZero().run(), 0.0);
  // The other two routes give nothing for a text they cannot compile.
  EXPECT_EQ(evaluateLevelFormula("level +", 3), std::nullopt);
  // The level route replaces lower-case "level" and nothing else, so this name stays unbound.
  EXPECT_EQ(evaluateLevelFormula("Level", 3), std::nullopt);
  EXPECT_EQ(Func::doFormulaString("Level*", "Level", 3), std::nullopt);
  // A longer name that merely starts with the variable's name must not pass as the variable.
  EXPECT_EQ(Func::doFormulaString("Levels*2", "Level", 3), std::nullopt);
}

// `levels` copies of `open`, then `inner`, then as many ")": nested("1+(", 2, "1") is
// "1+(1+(1))".
std::string nested(const std::string& open, int levels, const std::string& inner) {
  // The closing count is right only if open contains exactly one "(", as each caller's text does.
  std::string text;
  for (int i = 0; i < levels; ++i) text += open;
  return text + inner + std::string(static_cast<std::size_t>(levels), ')');
}

TEST(FormulaTexts, DeepNestingUpToTheLimit) {
  constexpr int kLimit = Formula::kMaxNesting;
  // Keeps the fixed depths 70 and 31 below well inside the limit, should the constant be lowered.
  static_assert(kLimit >= 200);
  // Each level of "1+1*(" leaves a sum and a product waiting: with the condition's left side,
  // the deepest value stack a text within the limit can build.
  const std::string widest = nested("1+1*(", kLimit, "1+1*1");
  // The expected values follow from the depth: 70 levels of "1+(" around 1 give 71. Repeated
  // floors change nothing after the first, so 7/2 gives 3 at any depth. The mixed case puts half
  // the levels in plain brackets and half in calls, because both count towards one limit.
  struct Case {
    std::string expression;
    double value;
  } cases[] = {
      {nested("1+(", 70, "1"), 71},
      {nested("(", 31, "1"), 1},
      {nested("(", kLimit, "1"), 1},
      {nested("1+(", kLimit, "1"), kLimit + 1},
      {nested("math.floor(", kLimit, "7/2"), 3},
      {nested("(", kLimit / 2, nested("math.floor(", kLimit / 2, "2.5")), 2},
      {widest, kLimit + 2},
  };
  for (const Case& c : cases) {
    // Cuts the trace to 40 characters, as the full text runs to hundreds.
    SCOPED_TRACE(c.expression.substr(0, 40));
    for (Route route : {Route::kLevel, Route::kService, Route::kStar}) {
      // The star language wants a statement, the other two routes a bare expression.
      const std::string text = route == Route::kStar ? "return " + c.expression : c.expression;
      EXPECT_EQ(evaluate(route, text, 1), c.value);
    }
  }
  // The condition is true because widest is kLimit + 2, above 0. It leaves the 0 waiting on the
  // left while the deep right side is worked out.
  const StarFormula chain =
      compileStarFormula("if 0 < " + widest + " then return " + widest + " end");
  ASSERT_TRUE(chain.compiled()) << chain.error;
  EXPECT_EQ(chain.formula.run(), kLimit + 2);
}

TEST(FormulaTexts, NestingPastTheLimitGivesTheFallBack) {
  constexpr int kPast = Formula::kMaxNesting + 1;
  // The first three are one level too deep with a single kind of bracket. The fourth reaches the
  // same depth with kPast - 1 plain brackets and one call, so a separate count for calls would let
  // it through.
  const std::string texts[] = {
      nested("(", kPast, "1"),
      nested("1+(", kPast, "1"),
      nested("math.floor(", kPast, "1"),
      nested("(", kPast - 1, "math.floor(1)"),
      // Far past it: refused at the first level too many, whatever follows.
      nested("(", 10'000, "1"),
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 40));
    const StarFormula star = compileStarFormula("return " + text);
    EXPECT_FALSE(star.compiled());
    // Checks the reason too, since a text refused for some other fault would also fail to compile.
    EXPECT_NE(star.error.find("nested too deeply"), std::string::npos) << star.error;
    EXPECT_EQ(star.formula.run(), 0.0);
    // Here the fallback differs by route: the star formula runs and gives 0, while these two give
    // no value.
    EXPECT_EQ(evaluateLevelFormula(text, 1), std::nullopt);
    EXPECT_EQ(Func::doFormulaString(text, "Level", 1), std::nullopt);
  }
}

// Bytes count from 0: in "return 2 ^ 3" the word takes 0 to 5 and the "^" sits at 9. An error at
// the end of the text reports its length, here 22, one past the last byte.
TEST(FormulaTexts, CompileErrorsSayWhere) {
  EXPECT_EQ(compileFormula("return 2 ^ 3").error, "at byte 9: unexpected character '^'");
  EXPECT_EQ(compileFormula("return other").error, "at byte 7: unknown name \"other\"");
  EXPECT_EQ(compileFormula("if 1 < 2 then return 1").error,
            "at byte 22: expected \"end\", found the end of the text");
}

TEST(FormulaTexts, LevelSubstitutionWorksOnTheBytes) {
  // Inside a longer name the other letters stay beside the digits: "levellevel" at 12 is 1212.
  EXPECT_EQ(evaluateLevelFormula("levellevel", 12), 1212);
  // The text becomes "12*12", so both places are replaced.
  EXPECT_EQ(evaluateLevelFormula("level*level", 12), 144);
  // "Level" is not "level": it is left as a name, which no variable binds.
  EXPECT_EQ(evaluateLevelFormula("Levellevel", 12), std::nullopt);
  // A fractional level goes in as its decimal text.
  EXPECT_EQ(evaluateLevelFormula("level*2", 1.5), 3);
}

TEST(FormulaTexts, StarFormulasReadTheSharedContextWhenTheyRun) {
  // A reference to the shared context, so the assignments below reach formulas that were compiled
  // before them.
  EvaluationContext& context = evaluationContext();
  const StarFormula rate = compileStarFormula("return starLv*4+1");
  const StarFormula quality = compileStarFormula("return starQuality*10 + starLv");
  ASSERT_TRUE(rate.compiled());
  ASSERT_TRUE(quality.compiled());
  context.starQuality = 4;
  context.starLv = 7;
  // 7*4+1 is 29, and the other formula gives 4*10+7 = 47. Both were compiled before these values
  // were set, so neither can have stored them.
  EXPECT_EQ(rate.formula.run(), 29);
  EXPECT_EQ(quality.formula.run(), 47);
  context.starLv = 99;
  EXPECT_EQ(rate.formula.run(), 397);
  // Runs read the context and leave it as it was.
  EXPECT_EQ(context.starLv, 99);
  EXPECT_EQ(context.starQuality, 4);
  // A compiled formula can be copied and run on its own.
  const Formula copy = rate.formula;
  // The copy reads the same context, where starLv is still 99, and so gives 99*4+1 again.
  EXPECT_EQ(copy.run(), 397);
}

// Operators of one rank group from the left: 10 - 4 - 3 is 3, not 9, and 100 / 10 / 5 is 2, not
// 50. Division keeps its fraction, and floor goes down, so -0.5 becomes -1. In 3--2 the second
// minus belongs to the number, giving 3 - (-2) = 5.
TEST(FormulaTexts, RealDivisionAndFloor) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"return 7 / 2", 3.5},
      {"return 3 / 10", 0.3},
      {"return math.floor(4.5)", 4},
      {"return math.floor(0-0.5)", -1},
      {"return 10 - 4 - 3", 3},
      {"return 2 * (3 + 4)", 14},
      {"return 100 / 10 / 5", 2},
      {"return math.floor(math.floor(7/2)/2)", 1},
      {"return 3--2", 5},
  };
  for (const auto& c : cases) {
    const auto compiled = compileFormula(c.text);
    // Fatal, because the next line dereferences the formula.
    ASSERT_TRUE(compiled.formula) << c.text << ": " << compiled.error;
    EXPECT_DOUBLE_EQ(*compiled.formula->run(), c.value) << c.text;
  }
}

// The search goes on behind the inserted text: in "aaa" the first "aa" becomes "b" and the single
// "a" left over stays, giving "ba". An empty placeholder changes nothing.
TEST(FillPlaceholder, ReplacesEveryOccurrenceOnce) {
  struct Case {
    const char* text;
    const char* placeholder;
    const char* replacement;
    const char* result;
  } cases[] = {
      {"主角灵巧度+Formula", "Formula", "9", "主角灵巧度+9"},
      {"Formula与Formula", "Formula", "4.5", "4.5与4.5"},
      {"没有占位", "Formula", "9", "没有占位"},
      {"#num#次", "#num#", "3", "3次"},
      // The inserted text is not searched again.
      {"Formula", "Formula", "Formula!", "Formula!"},
      {"aaa", "aa", "b", "ba"},
      {"text", "", "x", "text"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fillPlaceholder(c.text, c.placeholder, c.replacement), c.result) << c.text;

  // Two numbered placeholders: "Formula1" first, "Formula2" in its result.
  const std::string once =
      fillPlaceholder("攻击+Formula1，防御+Formula2，再+Formula1", "Formula1", "12");
  // Neither numbered placeholder is part of the other, so the first pass leaves "Formula2" whole
  // for this one. A plain "Formula" would match inside both and leave their digits behind.
  EXPECT_EQ(fillPlaceholder(once, "Formula2", "0.3"), "攻击+12，防御+0.3，再+12");
}

}  // namespace
}  // namespace cfg
