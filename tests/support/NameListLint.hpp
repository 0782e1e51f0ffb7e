#pragma once
// What the lint tests of the name lists share: the entries of a list file, the characters of an
// entry, and the questions asked of them (block, code set, repeats, grouping). Each lint returns
// its problems as texts, so that a test can show it finds a fault by planting one in a copy of
// the shipped list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cfgtables/core/TextLines.hpp"

namespace cfg::test {

using Entries = std::vector<std::string_view>;

// The lines of a list file, as the tables read them.
inline Entries listEntries(std::string_view text) {
  Entries entries;
  forEachLine(text, [&](std::string_view line) { entries.push_back(line); });
  return entries;
}

// The characters of `entry` as code points, or nothing when it is not well-formed UTF-8
// (overlong forms, surrogates and code points above U+10FFFF are not).
inline std::optional<std::vector<char32_t>> codePoints(std::string_view entry) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < entry.size();) {
    const auto b = static_cast<unsigned char>(entry[i]);
    const std::size_t len = b < 0x80                 ? 1
                            : b >= 0xC2 && b <= 0xDF ? 2
                            : b >= 0xE0 && b <= 0xEF ? 3
                            : b >= 0xF0 && b <= 0xF4 ? 4
                                                     : 0;
    if (len == 0 || i + len > entry.size()) return std::nullopt;
    char32_t cp = len == 1 ? b : len == 2 ? b & 0x1F : len == 3 ? b & 0x0F : b & 0x07;
    for (std::size_t k = 1; k < len; ++k) {
      const auto c = static_cast<unsigned char>(entry[i + k]);
      if ((c & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (c & 0x3F);
    }
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    out.push_back(cp);
    i += len;
  }
  return out;
}

// The characters of a well-formed entry, each a view of its bytes.
inline std::vector<std::string_view> characters(std::string_view entry) {
  std::vector<std::string_view> out;
  for (std::size_t i = 0; i < entry.size();) {
    const auto b = static_cast<unsigned char>(entry[i]);
    const std::size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    out.push_back(entry.substr(i, len));
    i += len;
  }
  return out;
}

// CJK Unified Ideographs, the basic block.
constexpr bool basicIdeograph(char32_t cp) { return cp >= 0x4E00 && cp <= 0x9FFF; }

// Whether the C library's converter writes `text` (UTF-8) in the code set `set` ("GB2312",
// "GBK") without loss. One converter per code set is opened on first use and kept.
inline bool inCodeSet(std::string_view text, const std::string& set) {
  struct Converter {
    iconv_t cd;
    explicit Converter(const std::string& to) : cd(iconv_open(to.c_str(), "UTF-8")) {}
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() {
      if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    }
  };
  static std::map<std::string, Converter> converters;
  const iconv_t cd = converters.try_emplace(set, set).first->second.cd;
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
  std::string in(text);
  std::string out(in.size() * 2 + 8, '\0');
  char* inp = in.data();
  char* outp = out.data();
  std::size_t inLeft = in.size();
  std::size_t outLeft = out.size();
  return iconv(cd, &inp, &inLeft, &outp, &outLeft) != static_cast<std::size_t>(-1) && inLeft == 0;
}

// "line N: <problem>: <entry>", as every lint reports.
inline std::string problemAt(std::size_t index, std::string_view problem, std::string_view entry) {
  return "line " + std::to_string(index + 1) + ": " + std::string(problem) + ": " +
         std::string(entry);
}

// Each entry from `from` (from 0) on that repeats one before it.
inline std::vector<std::string> repeats(const Entries& list, std::size_t from = 0) {
  std::vector<std::string> problems;
  std::set<std::string_view> seen;
  for (std::size_t i = from; i < list.size(); ++i) {
    if (!seen.insert(list[i]).second) problems.push_back(problemAt(i, "repeated", list[i]));
  }
  return problems;
}

// Each third entry of a run of three two-character names, in [begin, end), that share their
// first or their second character: a list in no order is not grouped.
inline std::vector<std::string> groupedRuns(const Entries& list, std::size_t begin,
                                            std::size_t end) {
  std::vector<std::string> problems;
  for (std::size_t i = begin + 2; i < end; ++i) {
    const auto a = characters(list[i - 2]), b = characters(list[i - 1]), c = characters(list[i]);
    if (a.size() != 2 || b.size() != 2 || c.size() != 2) continue;
    if ((a[0] == b[0] && b[0] == c[0]) || (a[1] == b[1] && b[1] == c[1])) {
      problems.push_back(problemAt(i, "third in a row to share a character", list[i]));
    }
  }
  return problems;
}

// Problems of a two-character given name: two basic ideographs, 6 bytes, each in GBK.
inline std::optional<std::string> givenNameProblem(std::string_view entry, std::size_t count) {
  const auto cps = codePoints(entry);
  if (!cps) return "not UTF-8";
  if (cps->size() != count || entry.size() != 3 * count) {
    return "not " + std::to_string(count) + " character(s) of 3 bytes";
  }
  for (char32_t cp : *cps) {
    if (!basicIdeograph(cp)) return "not a CJK ideograph of the basic block";
  }
  for (std::string_view c : characters(entry)) {
    if (!inCodeSet(c, "GBK")) return "a character outside GBK";
  }
  return std::nullopt;
}

// A fault planted in a copy of a shipped list: entries put at positions (from 1), and a part of
// the problem that the lint must then report.
struct Plant {
  const char* what;
  std::vector<std::pair<std::size_t, std::string_view>> entries;
  const char* problem;
};

// Runs `lint` over `shipped` with each fault of `plants` planted in turn.
template <class Lint>
void expectEachFound(const Entries& shipped, const std::vector<Plant>& plants, const Lint& lint) {
  for (const Plant& plant : plants) {
    SCOPED_TRACE(plant.what);
    Entries list = shipped;
    for (const auto& [at, entry] : plant.entries) list.at(at - 1) = entry;
    EXPECT_THAT(lint(list), ::testing::Contains(::testing::HasSubstr(plant.problem)));
  }
}

}  // namespace cfg::test
