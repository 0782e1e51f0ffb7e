// Writes a list of data/<Name>.txt as a C++ source of constant data, which the library compiles
// in: the list's text, where each of its lines starts, and for a word list the prefilter that
// WordList::buildPrefilter makes of its entries.
//
// Usage: cfgtables_gen_lists <Name> <list.txt> <output.cpp> [word-list]
#include <cstdio>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "cfgtables/core/TextLines.hpp"
#include "cfgtables/shared/WordList.hpp"
#include "gen/SourceText.hpp"

namespace {

// `bytes` as string literals of at most 96 bytes each: printable ASCII as it is, every other
// byte as an octal escape (which takes no more than three digits, whatever follows).
void writeText(std::FILE* out, std::string_view bytes) {
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      line += static_cast<char>(c);
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\%03o", c);
      line += escape;
    }
    if (line.size() >= 96 || i + 1 == bytes.size()) {
      std::fprintf(out, "    \"%s\"\n", line.c_str());
      line.clear();
    }
  }
  if (bytes.empty()) std::fprintf(out, "    \"\"\n");
}

// `values` as a constant array of unsigned numbers, twelve a line.
template <class T>
void writeNumbers(std::FILE* out, const char* type, const char* name, std::span<const T> values) {
  cfg::gen::writeArray<T>(
      out, type, name, values,
      [](T value) { return std::to_string(static_cast<unsigned long long>(value)) + "u"; }, 12);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && !(argc == 5 && std::string_view(argv[4]) == "word-list")) {
    std::fprintf(stderr, "usage: %s <Name> <list.txt> <output.cpp> [word-list]\n", argv[0]);
    return 2;
  }
  const std::string name = argv[1];
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::perror(argv[2]);
    return 1;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const cfg::TextLines lines = cfg::linesOf(text);

  // Where each line starts in `text`, and where the line after the last would start.
  std::vector<std::uint32_t> starts;
  cfg::forEachLine(text, [&](std::string_view line) {
    starts.push_back(static_cast<std::uint32_t>(line.data() - text.data()));
  });
  starts.push_back(static_cast<std::uint32_t>(
      starts.empty() ? 0 : starts.back() + lines[lines.size() - 1].size() + 1));

  std::FILE* out = cfg::gen::openOutput(argv[3]);
  if (!out) return 1;
  std::fprintf(out,
               "// Written by the build (gen/TextListGen.cpp) from data/%s.txt; do not edit.\n"
               "#include \"cfgtables/shared/EmbeddedLists.hpp\"\n\n"
               "#include <cstdint>\n\n"
               "namespace cfg::embedded {\n"
               "namespace {\n\n"
               "constexpr char kText[] =\n",
               name.c_str());
  writeText(out, text);
  std::fprintf(out, "    ;\n");
  writeNumbers<std::uint32_t>(out, "std::uint32_t", "kStarts", starts);

  if (argc == 5) {
    const cfg::WordListIndex prefilter = cfg::WordList::buildPrefilter(lines);
    const cfg::WordListIndex::Image& image = prefilter.image();
    writeNumbers<std::uint32_t>(out, "std::uint32_t", "kAlways", image.always);
    writeNumbers<std::uint64_t>(out, "std::uint64_t", "kFilter", image.filter);
    writeNumbers<std::uint32_t>(out, "std::uint32_t", "kBucketStart", image.bucketStart);
    cfg::gen::writeArray<cfg::WordListIndex::Stretch>(
        out, "WordListIndex::Stretch", "kStretches", image.stretches,
        [](const cfg::WordListIndex::Stretch& s) {
          return "{" + std::to_string(s.key) + "u, " + std::to_string(s.entry) + "u, " +
                 std::to_string(s.literal) + "u, " + std::to_string(s.length) + "u, " +
                 std::to_string(s.views) + ", " + std::to_string(s.exact) + ", " +
                 std::to_string(s.before) + "}";
        },
        3);
    std::fprintf(out, "constexpr char kLiterals[] =\n");
    writeText(out, image.literals);
    std::fprintf(out, "    ;\n");
    std::fprintf(out,
                 "constexpr WordListIndex::Image kPrefilter{%zu, kAlways, kFilter, kBucketStart, "
                 "kStretches, {kText, %zu}, {kLiterals, %zu}, %u, %u, %zu, {",
                 image.entryCount, image.text.size(), image.literals.size(), image.bucketShift,
                 image.filterShift, image.longest);
    for (std::size_t i = 0; i < image.lengthsFrom.size(); ++i) {
      std::fprintf(out, "%s%u", i ? ", " : "", static_cast<unsigned>(image.lengthsFrom[i]));
    }
    std::fprintf(out, "}};\n");
  }

  std::fprintf(out,
               "\n}  // namespace\n\n"
               "std::string_view %s() { return {kText, %zu}; }\n"
               "TextLines %sLines() { return linesInPlace(kText, kStarts); }\n",
               name.c_str(), text.size(), name.c_str());
  if (argc == 5) {
    std::fprintf(out, "const WordListIndex::Image& %sPrefilter() { return kPrefilter; }\n",
                 name.c_str());
  }
  std::fprintf(out, "\n}  // namespace cfg::embedded\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
