/*
 * Converts between texts and numbers, cuts texts into characters or pieces, and renders rows for
 * log lines. valueToNumber() and textToNumber() share parseNumber(), so both accept the same
 * forms. getStrTable() moves forward by what characterLengthAt() reports, which is at least 1, so
 * malformed bytes cannot stall it. Only mathRandom() depends on shared state, through the
 * installed services.
 */
#include "cfgtables/client/Func.hpp"

#include <charconv>
#include <cstdlib>

#include "cfgtables/client/ClientServices.hpp"

namespace cfg {
namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::optional<double> parseNumber(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  if (s.empty()) return std::nullopt;
  bool negative = false;
  std::string_view body = s;
  // The sign is taken off by hand because from_chars refuses a leading `+`, and so that `-0x1F`
  // can reach the hexadecimal branch and give -31.
  if (body.front() == '+' || body.front() == '-') {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  if (body.empty()) return std::nullopt;
  double value = 0;
  if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
    std::uint64_t hex = 0;
    auto digits = body.substr(2);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), hex, 16);
    // Both checks matter: ec catches a value beyond 64 bits, and the end test refuses leftovers
    // such as the `G` in `0x1G`.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    value = static_cast<double>(hex);
  } else {
    // from_chars accepts "inf" and "nan"; a number must start with a digit or a point.
    if (!(body.front() == '.' || (body.front() >= '0' && body.front() <= '9'))) return std::nullopt;
    auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (ec != std::errc() || end != body.data() + body.size()) return std::nullopt;
  }
  return negative ? -value : value;
}

std::size_t utf8Length(unsigned char lead) {
  if (lead >= 0xC0 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF7) return 4;
  return 1;
}

}  // namespace

std::string valueToString(const NumberOrText& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return decimalText(std::get<double>(value));
}

std::optional<double> valueToNumber(const NumberOrText& value) {
  if (const auto* number = std::get_if<double>(&value)) return *number;
  return parseNumber(std::get<std::string>(value));
}

std::optional<double> textToNumber(std::string_view text) { return parseNumber(text); }

std::size_t characterLengthAt(std::string_view text, std::size_t at) {
  const std::size_t len = utf8Length(static_cast<unsigned char>(text[at]));
  // A character cut off by the end of the text counts as one byte. This test also keeps the loop
  // below within the text.
  if (len == 1 || at + len > text.size()) return 1;
  for (std::size_t k = 1; k < len; ++k) {
    const auto c = static_cast<unsigned char>(text[at + k]);
    if (c < 0x80 || c > 0xBF) return 1;
  }
  return len;
}

namespace Func {

std::vector<std::string_view> getStrTable(std::string_view text) {
  std::vector<std::string_view> chars;
  chars.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t len = characterLengthAt(text, i);
    chars.push_back(text.substr(i, len));
    i += len;
  }
  return chars;
}

std::vector<std::string> string_split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // Searching for an empty separator would match at `start` each time without moving it, so the
  // loop below would never end.
  if (separator.empty()) {
    pieces.emplace_back(text);
    return pieces;
  }
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) break;
    pieces.emplace_back(text.substr(start, at - start));
    // Continues after the separator, so matches do not overlap: `aaa` split on `aa` gives an empty
    // piece and `a`.
    start = at + separator.size();
  }
  // After a separator at the very end, `start` equals text.size(); substr allows that and gives
  // the last, empty piece.
  pieces.emplace_back(text.substr(start));
  return pieces;
}

std::string tbToString(const std::vector<Field>& fields) {
  std::string out = "{";
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) out += ", ";
    out += fields[i].first;
    out += '=';
    out += valueToString(fields[i].second);
  }
  out += '}';
  return out;
}

std::int64_t mathRandom(std::int64_t lo, std::int64_t hi) { return client().mathRandom(lo, hi); }

}  // namespace Func
}  // namespace cfg
