#include "cfgtables/core/TextLines.hpp"

namespace cfg {

RowSource<std::string> textLines(std::string_view text) {
  return [text](const RowSink<std::string>& sink) {
    std::size_t begin = 0;
    while (begin < text.size()) {
      std::size_t end = text.find('\n', begin);
      if (end == std::string_view::npos) end = text.size();
      sink(std::string(text.substr(begin, end - begin)));
      begin = end + 1;
    }
  };
}

}  // namespace cfg
