/*
 * Wraps a text as a row source that splits it only when run, handing over each line as an owned
 * string or as a view.
 */
#include "cfgtables/core/TextLines.hpp"

namespace cfg {

namespace {

template <class Sink>
void forEachLine(std::string_view text, const Sink& sink) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    sink(text.substr(begin, end - begin));
    begin = end + 1;
  }
}

}  // namespace

RowSource<std::string> textLines(std::string_view text) {
  // The lambda holds only a view, so the text must outlive the source.
  return [text](const RowSink<std::string>& sink) {
    forEachLine(text, [&](std::string_view line) { sink(std::string(line)); });
  };
}

RowSource<std::string_view> textLineViews(std::string_view text) {
  return [text](const RowSink<std::string_view>& sink) { forEachLine(text, sink); };
}

}  // namespace cfg
