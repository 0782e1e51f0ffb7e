#include "cfgtables/core/TextLines.hpp"

namespace cfg {

RowSource<std::string> textLines(std::string_view text) {
  return [text](const RowSink<std::string>& sink) {
    forEachLine(text, [&](std::string_view line) { sink(std::string(line)); });
  };
}

}  // namespace cfg
