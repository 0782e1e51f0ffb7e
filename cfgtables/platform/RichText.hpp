#pragma once
// The inline markup of table texts, read into tokens and styled runs.
//
// The tables store marked-up texts and return them unchanged; the display reads the markup when
// it draws them. All markup is ASCII; everything else is shown as it stands (full-width
// punctuation, "*", "~", "【", a bare "%"). The constructs:
//
//   <20|00>              style tag: a decimal size, "|", a two-digit style code; runs to the next
//                        style tag, the next "<br>" or the end of the text
//   <br>                 line break; only between the lines of a style-tag text, and every line
//                        after it opens with its own style tag
//   "\n"                 newline, a line break of a text without style tags
//   <color=0XFFF6C8FF>   colour: "0X" and eight upper-case hexadecimal digits (red, green, blue,
//                        alpha); runs to "</color>" or the end of the text
//   <size=20>            size: runs to the end of the text
//   </color>             ends the colour opened by the nearest colour still open
//   <img="path">         an image drawn in line, by its resource path
//   #green               colour word: green, coral, blue, yellow or white, followed at once by the
//                        coloured text; runs to "</color>", the next colour word or the end
//   #p1                  argument slot 1 to 3: "#p" and one digit ("#p12" is slot 1, then the
//                        text "2"); the caller's argument of that number, filled in after
//                        parsing, so an argument (a player's name) never becomes markup
//   #110                 emoticon: "#" and the decimal faceIndex, 1 to 175
//   __                   line join: separates two lines of one text
//
// "#" and "p" and a digit is a slot, "#" and a digit an emoticon, "#" and a colour name a colour
// word; any other "#" or "<" is a fault. Tokenizing stops at the first fault and reports what it
// is and the byte offset where it lies, with the tokens before it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "cfgtables/core/Export.hpp"

namespace cfg {

enum class RichTokenKind : std::uint8_t {
  text,        // shown as it stands
  styleTag,    // number: the size; value: the style code ("00")
  lineBreak,   // "<br>"
  newline,     // "\n"
  colour,      // number: 0xRRGGBBAA
  size,        // number: the size
  colourEnd,   // "</color>"
  image,       // value: the resource path, without its quotes
  colourWord,  // value: the colour name ("green")
  argSlot,     // number: 1 to 3
  emoticon,    // number: the faceIndex
  lineJoin,    // "__"
};

struct CFGTABLES_API RichToken {
  RichTokenKind kind = RichTokenKind::text;
  std::string_view source = {};  // the token's own bytes in the text
  std::string_view value = {};   // text: the text itself; see RichTokenKind for the others
  std::uint32_t number = 0;
};

enum class RichTextFault : std::uint8_t {
  unclosedTag,            // "<" without a ">" after it
  unknownTag,             // "<...>" of no known name ("<b>", "</size>")
  badStyleTag,            // "<20|0>", "<20|000>", "<|00>"
  badColour,              // not "0X" and eight upper-case hexadecimal digits ("<color=0xFFF6C8FF>")
  badSize,                // "<size=>", "<size=2a>"
  badImage,               // a path that is not double-quoted, or is empty
  strayColourEnd,         // "</color>" with no colour open
  badArgSlot,             // "#p0", "#p4"
  emoticonOutOfRange,     // "#0", "#176"
  unknownHashCode,        // a "#" that starts no construct ("#", "#red", "#num#")
  lineBreakWithoutStyle,  // "<br>" not followed at once by a style tag (also at the end)
  unstyledStart,          // a text with style tags that does not open with one
};

struct CFGTABLES_API RichTextError {
  RichTextFault fault = RichTextFault::unknownTag;
  std::size_t offset = 0;  // byte offset of the faulty construct
  friend bool operator==(const RichTextError&, const RichTextError&) = default;
};

// The name of a fault ("badColour"), for messages.
CFGTABLES_API std::string_view richTextFaultName(RichTextFault fault);

struct CFGTABLES_API RichTokens {
  std::vector<RichToken> tokens;  // all of them, or those before the fault
  std::optional<RichTextError> error;
  bool ok() const noexcept { return !error; }
};

// The tokens of `text`, in order; their views point into `text`.
CFGTABLES_API RichTokens tokenizeRichText(std::string_view text);

// The colour in effect: a colour word's name, or an RGBA value from "<color=...>".
struct CFGTABLES_API RichColour {
  std::string_view word = {};  // "green"; empty for an RGBA colour
  std::uint32_t rgba = 0;
  friend bool operator==(const RichColour&, const RichColour&) = default;
};

struct CFGTABLES_API RichStyle {
  std::uint32_t size = 0;      // 0: the display's own size
  std::string_view code = {};  // style code ("00", "05"); empty: none
  std::optional<RichColour> colour;
  friend bool operator==(const RichStyle&, const RichStyle&) = default;
};

enum class RichRunKind : std::uint8_t {
  text,       // text: the bytes shown
  lineBreak,  // "<br>" or "\n"
  lineJoin,   // "__": the text's next line
  image,      // text: the resource path
  argSlot,    // number: 1 to 3
  emoticon,   // number: the faceIndex
};

struct CFGTABLES_API RichRun {
  RichRunKind kind = RichRunKind::text;
  std::string_view text = {};
  std::uint32_t number = 0;
  RichStyle style;  // in effect where the run stands
};

struct CFGTABLES_API RichRuns {
  std::vector<RichRun> runs;  // all of them, or those before the fault
  std::optional<RichTextError> error;
  bool ok() const noexcept { return !error; }
};

// The runs of `text`: its shown pieces, each with the style, size and colour in effect.
CFGTABLES_API RichRuns parseRichText(std::string_view text);

}  // namespace cfg
