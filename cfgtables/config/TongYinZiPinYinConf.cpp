#include "cfgtables/config/TongYinZiPinYinConf.hpp"

#include <algorithm>

#include "cfgtables/client/Func.hpp"
#include "cfgtables/core/TextLines.hpp"
#include "cfgtables/platform/TextPattern.hpp"
#include "cfgtables/shared/EmbeddedLists.hpp"

namespace cfg {
TongYinZiPinYinConfTable TongYinZiPinYinConf;

namespace {

using pattern::Span;

// The stand-in for a hit of L bytes in the normalised copy: "#", L - 2 times "|", "#".
std::string markRun(std::size_t length) {
  std::string run(length, '|');
  run.front() = '#';
  run.back() = '#';
  return run;
}

// Appends `stretch` with every "#", one or more "|", "#" in it (left to right, without
// overlap) replaced by one asterisk per three bytes, rounded up.
void appendStarringMarkRuns(std::string& out, std::string_view stretch) {
  std::size_t i = 0;
  while (i < stretch.size()) {
    if (stretch[i] == '#' && i + 1 < stretch.size() && stretch[i + 1] == '|') {
      std::size_t j = i + 1;
      while (j < stretch.size() && stretch[j] == '|') ++j;
      if (j < stretch.size() && stretch[j] == '#') {
        out.append((j + 1 - i + 2) / 3, '*');
        i = j + 1;
        continue;
      }
    }
    out += stretch[i++];
  }
}

// Hits never overlap within one name, but a later name's gap may run across an earlier mark
// run, so its hit then contains the earlier one. Merges such ranges; touching ones stay apart,
// as the stand-ins they replace do.
std::vector<Span> mergedHits(std::vector<Span> hits) {
  std::sort(hits.begin(), hits.end(),
            [](const Span& a, const Span& b) { return a.begin < b.begin; });
  std::vector<Span> merged;
  for (const Span& hit : hits) {
    if (!merged.empty() && hit.begin < merged.back().end) {
      merged.back().end = std::max(merged.back().end, hit.end);
    } else {
      merged.push_back(hit);
    }
  }
  return merged;
}

}  // namespace

TextLines TongYinZiPinYinConfTable::moduleRows() { return embedded::TongYinZiPinYinConfLines(); }

void TongYinZiPinYinConfTable::beginNames() {
  beginBuild();
  data_ = TextLines();
  repData_.clear();
  repPatterns_.clear();
}

void TongYinZiPinYinConfTable::build(const TextLines& names) {
  beginNames();
  names.takeInto(data_);
  markBuilt();
}

void TongYinZiPinYinConfTable::build(const RowSource<std::string>& source) {
  beginNames();
  takeLines(source, data_);
  markBuilt();
}

const TextLines& TongYinZiPinYinConfTable::getData() const {
  requireBuilt();
  return data_;
}

const std::vector<std::string>& TongYinZiPinYinConfTable::getRepData() const {
  requireBuilt();
  if (repData_.empty()) {
    for (const std::string_view name : data_) {
      std::string rep;
      for (const std::string& syllable : Func::string_split(name, "#|#")) {
        if (!rep.empty()) rep += kGap;
        rep += pinyin_->getWenZiByPinYin(syllable);
      }
      repPatterns_.emplace_back(rep);
      repData_.push_back(std::move(rep));
    }
  }
  return repData_;
}

std::string TongYinZiPinYinConfTable::replaceFilterByWord(TextArg given) const {
  const std::string_view str = given;
  getRepData();

  // The normalised copy: each 3-byte character becomes the representative of its syllable, so
  // that every byte of the copy stands at the position of the same byte of the text. Should a
  // map answer with anything but 3 bytes, the character stays itself rather than shift the
  // positions and let the asterisks land on the wrong bytes.
  std::string copy;
  copy.reserve(str.size());
  for (std::string_view character : Func::getStrTable(str)) {
    const std::string rep = character.size() == 3
                                ? pinyin_->getWenZiByPinYin(pinyin_->getPinYinByWenZi(character))
                                : std::string();
    copy += rep.size() == 3 ? std::string_view(rep) : character;
  }

  std::vector<Span> hits;
  for (std::size_t i = 0; i < repData_.size(); ++i) {
    if (repData_[i].empty()) continue;
    copy = repPatterns_[i]
               .replaceAll(copy,
                           [&hits](std::string_view text, Span match) {
                             const std::size_t length = match.end - match.begin;
                             if (length < 3) return std::string(text.substr(match.begin, length));
                             hits.push_back(match);
                             return markRun(length);
                           })
               .text;
  }
  if (hits.empty()) return std::string(str);

  // Rebuilt from the ranges the pass replaced, not by searching the copy for mark runs: a "#|"
  // typed right before a hit would start a run of its own there and cut a character in two.
  // Runs that the player typed between the hits are starred all the same; they are ASCII, so
  // they stand alike in the text and in the copy.
  std::string out;
  std::size_t at = 0;
  for (const Span& hit : mergedHits(std::move(hits))) {
    appendStarringMarkRuns(out, str.substr(at, hit.begin - at));
    out.append((hit.end - hit.begin + 2) / 3, '*');
    at = hit.end;
  }
  appendStarringMarkRuns(out, str.substr(at));
  return out;
}

}  // namespace cfg
