#pragma once
// A decoded JSON document, owned by whoever holds it. The reader behind decodeJson stays inside
// the library, so callers depend on this small type alone.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cfgtables/core/Export.hpp"

namespace cfg {

struct CFGTABLES_API JsonValue {
  using Array = std::vector<JsonValue>;
  using Object = std::map<std::string, JsonValue, std::less<>>;

  // JSON's null, true/false, number (every number as a double, as the script client reads it),
  // string, array and object.
  std::variant<std::nullptr_t, bool, double, std::string, Array, Object> value;

  // The member `key` of an object; nullptr when this is no object or has no such member.
  const JsonValue* find(std::string_view key) const;
  JsonValue* find(std::string_view key);

  friend bool operator==(const JsonValue&, const JsonValue&) = default;
};

// Decodes one JSON text (white space around it allowed). Text that is not valid JSON gives
// nothing; nothing is thrown. So does a text nested more than kMaxJsonDepth arrays and objects
// deep: a guard against hostile input (a decoded value is read, and freed, recursively), far
// above any settings document.
inline constexpr int kMaxJsonDepth = 200;
CFGTABLES_API std::optional<JsonValue> decodeJson(std::string_view text);

}  // namespace cfg
