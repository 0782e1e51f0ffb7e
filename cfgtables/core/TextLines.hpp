#pragma once
// Word and name lists kept as text, one entry per line (data/<Module>.txt).
#include <string>
#include <string_view>

#include "cfgtables/core/RowSource.hpp"

namespace cfg {

// A source that gives the lines of `text` in order, without their "\n". A last line without
// "\n" is a line too; the empty stretch after a final "\n" is not. Nothing else is dropped or
// changed: an empty line gives an empty entry, and a "\r" stays part of its line. `text` must
// outlive the source.
RowSource<std::string> textLines(std::string_view text);

// The same lines as views into `text`, for a list that keeps its entries where the text lies
// (an embedded list, in static storage) instead of copying each one.
RowSource<std::string_view> textLineViews(std::string_view text);

}  // namespace cfg
