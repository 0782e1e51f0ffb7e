/*
 * Reads marked-up text in one left-to-right pass that yields tokens and styled runs together.
 * Reader::run cuts the text at markup bytes, tag and hash recognise one construct at a time, and
 * what they recognise goes through apply, which updates the style and adds the run. The line rules
 * are checked after the scan, and a fault trims both lists back to its offset. Both public
 * functions make the same full pass and take one of the two lists, whose views point into the
 * caller's text.
 */
#include "cfgtables/platform/RichText.hpp"

#include <array>

namespace cfg {
namespace {

// No word is the start of another, so the order of the prefix tests in hash does not matter.
constexpr std::array<std::string_view, 5> kColourWords = {"green", "coral", "blue", "yellow",
                                                          "white"};
constexpr std::uint32_t kFirstFace = 1;
constexpr std::uint32_t kLastFace = 175;
// Sizes longer than this are no size a display has.
constexpr std::size_t kMaxSizeDigits = 4;

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isUpperHex(char c) { return isDigit(c) || (c >= 'A' && c <= 'F'); }

// The value of a run of 1 to kMaxSizeDigits decimal digits, or nothing.
std::optional<std::uint32_t> decimalSize(std::string_view digits) {
  // The length limit also rules out overflow: the largest value is 9999. Leading zeros pass, so
  // "0020" gives 20.
  if (digits.empty() || digits.size() > kMaxSizeDigits) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : digits) {
    if (!isDigit(c)) return std::nullopt;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  return value;
}

// One pass over a text: its tokens, the style in effect at each point, and its runs.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  void run() {
    std::size_t textStart = 0;
    while (pos_ < text_.size() && !error_) {
      const char c = text_[pos_];
      // A single "_" is ordinary text. In "___" the first two form a line join and the third is
      // text.
      const bool markup = c == '<' || c == '#' || c == '\n' || startsWith(pos_, "__");
      if (!markup) {
        ++pos_;
        continue;
      }
      // The pending text goes out first, while pos_ still marks its end, so tokens stay in text
      // order.
      flushText(textStart);
      if (c == '<') {
        tag();
      } else if (c == '#') {
        hash();
      } else if (c == '\n') {
        emit(RichTokenKind::newline, 1);
      } else {
        emit(RichTokenKind::lineJoin, 2);
      }
      textStart = pos_;
    }
    if (!error_) flushText(textStart);
    if (!error_) checkLines();
    // The line check may report an offset that the scan has long passed, so what was gathered from
    // there on is removed.
    if (error_) dropFrom(error_->offset);
  }

  RichTokens tokens() && { return {std::move(tokens_), error_}; }
  RichRuns runs() && { return {std::move(runs_), error_}; }

 private:
  bool startsWith(std::size_t at, std::string_view s) const {
    return text_.substr(at, s.size()) == s;
  }
  std::size_t offsetOf(std::string_view piece) const {
    return static_cast<std::size_t>(piece.data() - text_.data());
  }

  void flushText(std::size_t start) {
    if (pos_ > start) {
      const std::string_view s = text_.substr(start, pos_ - start);
      apply({RichTokenKind::text, s, s, 0});
    }
  }

  void emit(RichTokenKind kind, std::size_t length, std::string_view value = {},
            std::uint32_t number = 0) {
    // apply must run before pos_ moves: a fault raised in it, such as a stray "</color>", is
    // reported at pos_, which has to be the start of the construct.
    apply({kind, text_.substr(pos_, length), value, number});
    pos_ += length;
  }

  void fail(RichTextFault fault) { fail(fault, pos_); }
  void fail(RichTextFault fault, std::size_t offset) { error_ = RichTextError{fault, offset}; }

  // At a "<": one of the tags, up to the first ">".
  void tag() {
    const std::size_t close = text_.find('>', pos_);
    if (close == std::string_view::npos) return fail(RichTextFault::unclosedTag);
    // Counts both angle brackets: for "<br>" at offset 0, close is 3, length is 4 and body is
    // "br".
    const std::size_t length = close - pos_ + 1;
    const std::string_view body = text_.substr(pos_ + 1, close - pos_ - 1);
    if (body == "br") return emit(RichTokenKind::lineBreak, length);
    if (body == "/color") return emit(RichTokenKind::colourEnd, length);
    if (body.starts_with("color=")) return colour(body.substr(6), length);
    if (body.starts_with("size=")) {
      const auto size = decimalSize(body.substr(5));
      if (!size) return fail(RichTextFault::badSize);
      return emit(RichTokenKind::size, length, {}, *size);
    }
    if (body.starts_with("img=")) {
      const std::string_view quoted = body.substr(4);
      // Three characters are the least that hold a path: two quotes and one byte between them. The
      // tag ends at the first ">", so "<img="a>b">" is cut after the "a" and fails here.
      if (quoted.size() < 3 || quoted.front() != '"' || quoted.back() != '"' ||
          quoted.substr(1, quoted.size() - 2).find('"') != std::string_view::npos) {
        return fail(RichTextFault::badImage);
      }
      return emit(RichTokenKind::image, length, quoted.substr(1, quoted.size() - 2));
    }
    // A digit or a bar at the front is taken as the start of a style tag, so "<|00>" gives
    // badStyleTag while "<b>" gives unknownTag.
    if (!body.empty() && (isDigit(body.front()) || body.front() == '|')) {
      return styleTag(body, length);
    }
    fail(RichTextFault::unknownTag);
  }

  void colour(std::string_view value, std::size_t length) {
    if (value.size() != 10 || !value.starts_with("0X")) return fail(RichTextFault::badColour);
    std::uint32_t rgba = 0;
    for (char c : value.substr(2)) {
      if (!isUpperHex(c)) return fail(RichTextFault::badColour);
      // Eight digits fill the 32 bits exactly, so nothing is shifted out. "0XFFF6C8FF" ends as
      // 0xFFF6C8FF, with red in the top byte.
      rgba = rgba * 16 + static_cast<std::uint32_t>(isDigit(c) ? c - '0' : c - 'A' + 10);
    }
    emit(RichTokenKind::colour, length, {}, rgba);
  }

  void styleTag(std::string_view body, std::size_t length) {
    const std::size_t bar = body.find('|');
    if (bar == std::string_view::npos) return fail(RichTextFault::badStyleTag);
    const auto size = decimalSize(body.substr(0, bar));
    const std::string_view code = body.substr(bar + 1);
    if (!size || code.size() != 2 || !isDigit(code[0]) || !isDigit(code[1])) {
      return fail(RichTextFault::badStyleTag);
    }
    emit(RichTokenKind::styleTag, length, code, *size);
  }

  // At a "#": a slot, an emoticon or a colour word.
  void hash() {
    const std::string_view rest = text_.substr(pos_ + 1);
    // A slot is "#p" and one digit: in "#p12" the "2" is text after slot 1.
    if (rest.size() >= 2 && rest[0] == 'p' && isDigit(rest[1])) {
      // Any digit gets this far, so "#p0" and "#p4" are slot faults, while "#px" falls through to
      // unknownHashCode.
      if (rest[1] < '1' || rest[1] > '3') return fail(RichTextFault::badArgSlot);
      return emit(RichTokenKind::argSlot, 3, {}, static_cast<std::uint32_t>(rest[1] - '0'));
    }
    if (!rest.empty() && isDigit(rest[0])) {
      std::size_t digits = 0;
      std::uint32_t face = 0;
      // Takes the whole run of digits: "#1105" is the number 1105 and a fault, not face 110 and a
      // "5". The value stops growing once above 175, so it cannot exceed 1759 and a long run
      // cannot overflow.
      while (digits < rest.size() && isDigit(rest[digits])) {
        // Past the last face, further digits only keep it out of range.
        if (face <= kLastFace) face = face * 10 + static_cast<std::uint32_t>(rest[digits] - '0');
        ++digits;
      }
      if (face < kFirstFace || face > kLastFace) return fail(RichTextFault::emoticonOutOfRange);
      return emit(RichTokenKind::emoticon, digits + 1, {}, face);
    }
    for (std::string_view word : kColourWords) {
      if (rest.starts_with(word)) {
        // The value is cut from the text, not taken from kColourWords, so that it points into the
        // text like the other views. "#greens" gives the word "green" and then the text "s".
        return emit(RichTokenKind::colourWord, word.size() + 1, rest.substr(0, word.size()));
      }
    }
    fail(RichTextFault::unknownHashCode);
  }

  // Takes one token: keeps it, follows the style and adds its run.
  void apply(const RichToken& token) {
    const auto addRun = [&](RichRunKind kind, std::string_view text, std::uint32_t number = 0) {
      // Copies the style as it is now; later tags do not change runs already added.
      runs_.push_back({kind, text, number, style_});
    };
    switch (token.kind) {
      case RichTokenKind::text:
        addRun(RichRunKind::text, token.value);
        break;
      case RichTokenKind::styleTag:
        // Replaces size and code together and leaves the colour alone, whereas "<size=20>" changes
        // the size and keeps the code.
        style_.size = token.number;
        style_.code = token.value;
        break;
      case RichTokenKind::lineBreak:
        // A style tag runs to the next "<br>".
        style_.size = 0;
        style_.code = {};
        addRun(RichRunKind::lineBreak, token.source);
        break;
      case RichTokenKind::newline:
        // Unlike "<br>", a newline leaves the size and code in effect.
        addRun(RichRunKind::lineBreak, token.source);
        break;
      case RichTokenKind::colour:
        openColour({{}, token.number});
        break;
      case RichTokenKind::size:
        style_.size = token.number;
        break;
      case RichTokenKind::colourEnd:
        // Returns before the push_back below, so the stray tag is in neither list.
        if (colours_.empty()) return fail(RichTextFault::strayColourEnd);
        colours_.pop_back();
        setColour();
        break;
      case RichTokenKind::image:
        addRun(RichRunKind::image, token.value);
        break;
      case RichTokenKind::colourWord:
        // A colour word ends at the next one: that one takes its place instead of nesting in it.
        if (!colours_.empty() && !colours_.back().word.empty()) colours_.pop_back();
        openColour({token.value, 0});
        break;
      case RichTokenKind::argSlot:
        addRun(RichRunKind::argSlot, token.source, token.number);
        break;
      case RichTokenKind::emoticon:
        addRun(RichRunKind::emoticon, token.source, token.number);
        break;
      case RichTokenKind::lineJoin:
        addRun(RichRunKind::lineJoin, token.source);
        break;
    }
    tokens_.push_back(token);
  }

  void openColour(RichColour colour) {
    colours_.push_back(colour);
    setColour();
  }
  void setColour() {
    style_.colour = colours_.empty() ? std::nullopt : std::optional<RichColour>(colours_.back());
  }

  // A text with style tags opens with one, and every "<br>" is followed at once by one.
  void checkLines() {
    bool styled = false;
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
      styled = styled || tokens_[i].kind == RichTokenKind::styleTag;
      // A break as the last token fails too, and the test for the end comes first so that i + 1 is
      // a valid index.
      if (tokens_[i].kind == RichTokenKind::lineBreak &&
          (i + 1 == tokens_.size() || tokens_[i + 1].kind != RichTokenKind::styleTag)) {
        return fail(RichTextFault::lineBreakWithoutStyle, offsetOf(tokens_[i].source));
      }
    }
    if (styled && tokens_.front().kind != RichTokenKind::styleTag) {
      fail(RichTextFault::unstyledStart, 0);
    }
  }

  // Keeps only the tokens and runs before `offset`.
  void dropFrom(std::size_t offset) {
    while (!tokens_.empty() && offsetOf(tokens_.back().source) >= offset) tokens_.pop_back();
    while (!runs_.empty() && offsetOf(runs_.back().text) >= offset) runs_.pop_back();
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::vector<RichToken> tokens_;
  std::vector<RichRun> runs_;
  std::optional<RichTextError> error_;
  RichStyle style_;
  // Open colours, the nearest last.
  std::vector<RichColour> colours_;
};

}  // namespace

std::string_view richTextFaultName(RichTextFault fault) {
  switch (fault) {
    case RichTextFault::unclosedTag:
      return "unclosedTag";
    case RichTextFault::unknownTag:
      return "unknownTag";
    case RichTextFault::badStyleTag:
      return "badStyleTag";
    case RichTextFault::badColour:
      return "badColour";
    case RichTextFault::badSize:
      return "badSize";
    case RichTextFault::badImage:
      return "badImage";
    case RichTextFault::strayColourEnd:
      return "strayColourEnd";
    case RichTextFault::badArgSlot:
      return "badArgSlot";
    case RichTextFault::emoticonOutOfRange:
      return "emoticonOutOfRange";
    case RichTextFault::unknownHashCode:
      return "unknownHashCode";
    case RichTextFault::lineBreakWithoutStyle:
      return "lineBreakWithoutStyle";
    case RichTextFault::unstyledStart:
      return "unstyledStart";
  }
  // Every enumerator returns above; this serves a value outside the enumeration.
  return "unknown";
}

RichTokens tokenizeRichText(std::string_view text) {
  Reader reader(text);
  reader.run();
  return std::move(reader).tokens();
}

RichRuns parseRichText(std::string_view text) {
  Reader reader(text);
  reader.run();
  return std::move(reader).runs();
}

}  // namespace cfg
