#pragma once
// The formula language of the stored formula texts, and its compiled form.
//
// A text is compiled once into a `Formula` that can then be run any number of times. The
// language, in statement form:
//
//   text      := "return" [expr] | chain
//   chain     := "if" cond "then" "return" [expr]
//                { "elseif" cond "then" "return" [expr] }
//                [ "else" "return" [expr] ] "end"
//   cond      := expr "<" expr
//   expr      := term { ("+" | "-") term }
//   term      := operand { ("*" | "/") operand }
//   operand   := number | "-" number | name | "math.floor" "(" expr ")" | "(" expr ")"
//
// A number is digits with an optional point and digits ("5", "0.1"); a name is a letter or
// underscore followed by letters, digits or underscores. The minus in front of a number only
// comes in by a substituted negative level, so it negates that number and nothing else.
// Values are IEEE doubles, "/" is real division, nothing is rounded or clamped.
//
// A name stands for a variable only when the caller binds it at compile time to the address of a
// double; the formula reads that double each time it runs, so the caller sets its variables
// before a run and the formula sees them. Any other name, any character outside the language and
// any malformed text makes the compile fail with a message; nothing is ever partly compiled.
//
// Nesting. The language itself sets no depth; the compiler sets one as a guard against hostile
// text, far above any stored text: a text may hold at most Formula::kMaxNesting = 200
// parentheses open at once, math.floor's "(" included. The 201st fails the compile with "nested
// too deeply", and each route then gives its fall-back (the star route fnReturnZero, the other
// two nothing). The compiler recurses a few frames per level, and a run's value stack holds at
// most Formula::kMaxStack = 2 * 200 + 4 values, so neither can overflow whatever the text.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/core/Export.hpp"

namespace cfg {

// A name that a formula may read, and where its value lives while the formula runs.
struct CFGTABLES_API FormulaVariable {
  std::string_view name;
  const double* value;
};

class CFGTABLES_API Formula {
 public:
  // The most parentheses a text may hold open at once (see Nesting above).
  static constexpr int kMaxNesting = 200;

  // The value of the "return" that the run reaches, or nothing when it reaches a bare "return"
  // or falls through a chain without "else". Never fails: the arithmetic is IEEE throughout.
  std::optional<double> run() const;

  // A formula that gives `value` on every run.
  static Formula constant(double value);

 private:
  friend class FormulaCompiler;

  enum class Code : std::uint8_t {
    kNumber,    // push number
    kVariable,  // push *variable
    kAdd,
    kSubtract,
    kMultiply,
    kDivide,
    kFloor,
    kJumpUnlessLess,  // pop right, left; go to `target` unless left < right
    kReturn,          // pop the value and give it
    kReturnNothing,
  };
  struct Op {
    Code code;
    std::uint32_t target = 0;
    double number = 0;
    const double* variable = nullptr;
  };
  // The deepest a run's value stack can grow. Outside parentheses an expression holds at most
  // three values at once (the sum so far, the product so far, the operand being pushed); each
  // level of parentheses adds two (the sum and product waiting outside it), and a condition one
  // more (its left side, waiting for the right).
  static constexpr std::size_t kMaxStack = 2 * kMaxNesting + 4;

  std::vector<Op> ops_;
};

// The outcome of a compile: a formula, or why there is none.
struct CFGTABLES_API FormulaCompileResult {
  std::optional<Formula> formula;
  std::string error;  // empty when `formula` is set
};

// Compiles `text` in statement form; `variables` are the names it may read.
CFGTABLES_API FormulaCompileResult compileFormula(std::string_view text,
                                                  std::span<const FormulaVariable> variables = {});

// The value of one expression: compiles "return " followed by `expression` and runs it once.
// Nothing when that does not compile, or when `expression` is empty (a bare "return").
CFGTABLES_API std::optional<double> evaluateExpression(
    std::string_view expression, std::span<const FormulaVariable> variables = {});

}  // namespace cfg
