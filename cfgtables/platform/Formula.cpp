/*
 * Turns a formula text into a list of stack operations and runs that list. The text is cut into
 * tokens, which the compiler reads once from left to right, emitting each operation after its
 * operands, so no syntax tree is built. Errors are thrown from any depth and become a message in
 * compileFormula(). The tokens view the text, so it must last through the compile; the finished
 * formula keeps the addresses of the caller's doubles, which must last as long as it is run.
 */
#include "cfgtables/platform/Formula.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

namespace cfg {
// Not anonymous: the compiler below is Formula's friend and keeps tokens as members.
namespace formula_lexer {

enum class Tok : std::uint8_t {
  kEnd,  // end of text
  kNumber,
  kName,
  kPlus,
  kMinus,
  kStar,
  kSlash,
  kLess,
  kOpen,
  kClose,
  kReturn,
  kIf,
  kThen,
  kElseif,
  kElse,
  kBlockEnd,  // the keyword "end"
};

struct Token {
  Tok kind = Tok::kEnd;
  std::size_t at = 0;     // byte offset in the text
  std::string_view text;  // the token's bytes
  double number = 0;      // for kNumber
};

// Compile errors unwind the compiler to compileFormula(), which turns them into a result.
struct CompileError {
  std::string message;
};

[[noreturn]] void fail(std::size_t at, const std::string& what) {
  throw CompileError{"at byte " + std::to_string(at) + ": " + what};
}

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isNameChar(char c) { return isNameStart(c) || isDigit(c); }

std::string describe(const Token& t) {
  if (t.kind == Tok::kEnd) return "the end of the text";
  std::string quoted = "\"";
  quoted.append(t.text);
  quoted += '"';
  return quoted;
}

Tok keywordOrName(std::string_view word) {
  static constexpr std::pair<std::string_view, Tok> kKeywords[] = {
      {"return", Tok::kReturn}, {"if", Tok::kIf},     {"then", Tok::kThen},
      {"elseif", Tok::kElseif}, {"else", Tok::kElse}, {"end", Tok::kBlockEnd},
  };
  for (const auto& [keyword, kind] : kKeywords)
    if (word == keyword) return kind;
  return Tok::kName;
}

std::vector<Token> tokenize(std::string_view text) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (isBlank(c)) {
      ++i;
      continue;
    }
    Token t;
    t.at = i;
    std::size_t end = i + 1;
    if (isDigit(c)) {
      while (end < text.size() && isDigit(text[end])) ++end;
      if (end < text.size() && text[end] == '.') {
        // A point needs a digit after it: "5." fails here, and ".5" fails as an unexpected
        // character, since no number starts with a point.
        if (end + 1 >= text.size() || !isDigit(text[end + 1])) fail(i, "malformed number");
        end += 1;
        while (end < text.size() && isDigit(text[end])) ++end;
      }
      // "5x" or "1.2.3" is neither a number nor a number then a name.
      if (end < text.size() && (isNameChar(text[end]) || text[end] == '.'))
        fail(i, "malformed number");
      t.kind = Tok::kNumber;
      if (std::from_chars(text.data() + i, text.data() + end, t.number).ec != std::errc())
        fail(i, "number out of range");
    } else if (isNameStart(c)) {
      // Names joined by points ("math.floor") are read as one function name.
      for (;;) {
        while (end < text.size() && isNameChar(text[end])) ++end;
        // The point is taken only when a name goes on after it; in "a.1" the name ends at "a" and
        // the point then fails as an unexpected character.
        if (end + 1 < text.size() && text[end] == '.' && isNameStart(text[end + 1])) {
          end += 1;
          continue;
        }
        break;
      }
      t.kind = keywordOrName(text.substr(i, end - i));
    } else {
      switch (c) {
        case '+':
          t.kind = Tok::kPlus;
          break;
        case '-':
          t.kind = Tok::kMinus;
          break;
        case '*':
          t.kind = Tok::kStar;
          break;
        case '/':
          t.kind = Tok::kSlash;
          break;
        case '<':
          t.kind = Tok::kLess;
          break;
        case '(':
          t.kind = Tok::kOpen;
          break;
        case ')':
          t.kind = Tok::kClose;
          break;
        default: {
          char shown[8];
          const auto byte = static_cast<unsigned char>(c);
          if (byte >= 0x20 && byte < 0x7F)
            std::snprintf(shown, sizeof shown, "'%c'", c);
          else
            std::snprintf(shown, sizeof shown, "0x%02X", byte);
          fail(i, std::string("unexpected character ") + shown);
        }
      }
    }
    t.text = text.substr(i, end - i);
    tokens.push_back(t);
    i = end;
  }
  // The parser looks at the current token without a bounds check, so the list must end in this
  // one, even for an empty text.
  tokens.push_back(Token{Tok::kEnd, text.size(), {}, 0});
  return tokens;
}

}  // namespace formula_lexer

using namespace formula_lexer;

// Recursive descent over the token list, emitting the stack code of a Formula as it goes.
class FormulaCompiler {
 public:
  FormulaCompiler(std::vector<Token> tokens, std::span<const FormulaVariable> variables)
      : tokens_(std::move(tokens)), variables_(variables) {}

  Formula compile() {
    if (peek() == Tok::kIf)
      chain();
    else
      returnStatement();
    if (peek() != Tok::kEnd) fail(current().at, "unexpected " + describe(current()));
    return std::move(formula_);
  }

 private:
  using Code = Formula::Code;

  // pos_ stays inside the list because the end token is taken only in operand(), which then
  // throws.
  const Token& current() const { return tokens_[pos_]; }
  Tok peek() const { return current().kind; }
  const Token& take() { return tokens_[pos_++]; }
  void expect(Tok kind, const char* what) {
    if (peek() != kind)
      fail(current().at, std::string("expected ") + what + ", found " + describe(current()));
    ++pos_;
  }

  // stackChange is what the operation adds to the value stack when run, net of what it pops. The
  // returned index lets chain() fill in a jump's target later.
  std::size_t emit(Formula::Op op, int stackChange) {
    depth_ += stackChange;
    // Never refuses a text within the nesting limit (kMaxStack is the most it allows); this is
    // what keeps a run inside its stack array.
    if (depth_ > static_cast<int>(Formula::kMaxStack)) fail(current().at, "nested too deeply");
    formula_.ops_.push_back(op);
    return formula_.ops_.size() - 1;
  }
  void emit(Code code, int stackChange) { emit(Formula::Op{code}, stackChange); }

  // "return" with an optional expression: bare when nothing of an expression follows.
  void returnStatement() {
    expect(Tok::kReturn, "\"return\" or \"if\"");
    switch (peek()) {
      case Tok::kEnd:
      case Tok::kElseif:
      case Tok::kElse:
      case Tok::kBlockEnd:
        emit(Code::kReturnNothing, 0);
        return;
      default:
        expression();
        emit(Code::kReturn, -1);
    }
  }

  // Each condition that fails jumps past its branch to the next one; the last jump lands on
  // the "else" branch, or on a return of nothing.
  void chain() {
    do {
      take();  // "if", then each "elseif"
      expression();
      expect(Tok::kLess, "\"<\"");
      expression();
      const std::size_t skip = emit(Formula::Op{Code::kJumpUnlessLess}, -2);
      expect(Tok::kThen, "\"then\"");
      returnStatement();
      // The target is the index after this branch's last operation. For "if 1 < 2 then return 3
      // else return 4 end" the operations are two pushes, the jump at 2, a push and a return at 3
      // and 4, so the target is 5, where the else branch starts.
      formula_.ops_[skip].target = static_cast<std::uint32_t>(formula_.ops_.size());
    } while (peek() == Tok::kElseif);
    if (peek() == Tok::kElse) {
      take();
      returnStatement();
    } else {
      emit(Code::kReturnNothing, 0);
    }
    expect(Tok::kBlockEnd, "\"end\"");
  }

  // The operation goes out after both its operands, and the loop groups from the left: "8 - 3 - 2"
  // pushes 8 and 3, subtracts, pushes 2 and subtracts, giving 3.
  void expression() {
    term();
    while (peek() == Tok::kPlus || peek() == Tok::kMinus) {
      const Code code = take().kind == Tok::kPlus ? Code::kAdd : Code::kSubtract;
      term();
      emit(code, -1);
    }
  }

  // A product is finished before expression() sees the next sign, which gives it precedence: "2 +
  // 3 * 4" pushes 2, 3 and 4, multiplies, then adds, giving 14.
  void term() {
    operand();
    while (peek() == Tok::kStar || peek() == Tok::kSlash) {
      const Code code = take().kind == Tok::kStar ? Code::kMultiply : Code::kDivide;
      operand();
      emit(code, -1);
    }
  }

  void operand() {
    const Token& t = take();
    switch (t.kind) {
      case Tok::kNumber:
        emit(Formula::Op{.code = Code::kNumber, .number = t.number}, 1);
        return;
      case Tok::kMinus:
        // "3 - -2" passes, the second minus belonging to the number, while "-x", "-(2)" and "--2"
        // fail.
        if (peek() != Tok::kNumber)
          fail(t.at, "\"-\" stands only between operands or before a number");
        emit(Formula::Op{.code = Code::kNumber, .number = -take().number}, 1);
        return;
      case Tok::kOpen:
        nestedExpression(t);
        return;
      case Tok::kName:
        if (t.text == "math.floor") {
          expect(Tok::kOpen, "\"(\" after math.floor");
          nestedExpression(t);
          emit(Code::kFloor, 0);
          return;
        }
        for (const FormulaVariable& v : variables_) {
          if (v.name == t.text) {
            emit(Formula::Op{.code = Code::kVariable, .variable = v.value}, 1);
            return;
          }
        }
        fail(t.at, "unknown name " + describe(t));
      default:
        fail(t.at, "expected an operand, found " + describe(t));
    }
  }

  // A parenthesised expression; `at` is the token that opened it.
  void nestedExpression(const Token& at) {
    // Counts the parentheses open now, not the total, so pairs side by side do not add up. The
    // test comes before the recursion, so it also bounds the compiler's own call depth.
    if (++nesting_ > Formula::kMaxNesting) fail(at.at, "nested too deeply");
    expression();
    expect(Tok::kClose, "\")\"");
    --nesting_;
  }

  std::vector<Token> tokens_;
  std::span<const FormulaVariable> variables_;
  std::size_t pos_ = 0;
  // Height of the value stack at this point of the code. It is back at 0 when a branch starts,
  // because the jump takes both compared values and a return takes its one.
  int depth_ = 0;
  int nesting_ = 0;
  Formula formula_;
};

FormulaCompileResult compileFormula(std::string_view text,
                                    std::span<const FormulaVariable> variables) {
  // Only CompileError becomes a result; another exception, such as a failed allocation, goes on to
  // the caller.
  try {
    return {FormulaCompiler(tokenize(text), variables).compile(), {}};
  } catch (const CompileError& e) {
    return {std::nullopt, e.message};
  }
}

std::optional<double> evaluateExpression(std::string_view expression,
                                         std::span<const FormulaVariable> variables) {
  // With "return " in front, an "if" chain cannot pass as the expression: "if" is then no operand
  // and the compile fails.
  std::string text = "return ";
  text += expression;
  const FormulaCompileResult compiled = compileFormula(text, variables);
  if (!compiled.formula) return std::nullopt;
  return compiled.formula->run();
}

Formula Formula::constant(double value) {
  Formula f;
  f.ops_.push_back(Op{.code = Code::kNumber, .number = value});
  f.ops_.push_back(Op{Code::kReturn});
  return f;
}

std::optional<double> Formula::run() const {
  // Left uninitialised: an operation reads only slots that earlier ones have pushed, and for
  // compiled code emit() has held the height within kMaxStack.
  double stack[kMaxStack];
  std::size_t top = 0;
  std::size_t pc = 0;
  while (pc < ops_.size()) {
    // pc is moved on before the operation runs, so a jump simply overwrites it. Targets lie ahead
    // of their jump, which is why the loop ends.
    const Op& op = ops_[pc++];
    switch (op.code) {
      case Code::kNumber:
        stack[top++] = op.number;
        break;
      case Code::kVariable:
        stack[top++] = *op.variable;
        break;
      case Code::kAdd:
        --top;
        stack[top - 1] += stack[top];
        break;
      case Code::kSubtract:
        // The left operand lies under the right one; the result replaces the left.
        --top;
        stack[top - 1] -= stack[top];
        break;
      case Code::kMultiply:
        --top;
        stack[top - 1] *= stack[top];
        break;
      case Code::kDivide:
        --top;
        stack[top - 1] /= stack[top];
        break;
      case Code::kFloor:
        stack[top - 1] = std::floor(stack[top - 1]);
        break;
      case Code::kJumpUnlessLess:
        top -= 2;
        // Written as a negated "less than" so that a NaN on either side takes the jump; a test
        // with >= would fall into the branch.
        if (!(stack[top] < stack[top + 1])) pc = op.target;
        break;
      case Code::kReturn:
        return stack[top - 1];
      case Code::kReturnNothing:
        return std::nullopt;
    }
  }
  // Reached by a Formula with no operations, such as a default-constructed one.
  return std::nullopt;
}

}  // namespace cfg
