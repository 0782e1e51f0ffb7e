/*
 * Turns JSON text into the library's own value tree and looks up members in it. decodeJson lets
 * nlohmann parse the text with a callback that watches the nesting, and convert then copies the
 * result recursively, so no nlohmann type reaches the caller.
 */
#include "cfgtables/platform/JsonValue.hpp"

#include <nlohmann/json.hpp>
#include <utility>

namespace cfg {
namespace {

JsonValue convert(const nlohmann::json& in) {
  using Type = nlohmann::json::value_t;
  switch (in.type()) {
    case Type::boolean:
      return {in.get<bool>()};
    case Type::number_integer:
    // All three number kinds become a double, so an integer beyond 2^53 may lose its last digits.
    case Type::number_unsigned:
    case Type::number_float:
      return {in.get<double>()};
    case Type::string:
      return {in.get<std::string>()};
    case Type::array: {
      JsonValue::Array out;
      out.reserve(in.size());
      for (const auto& element : in) out.push_back(convert(element));
      return {std::move(out)};
    }
    case Type::object: {
      JsonValue::Object out;
      for (auto member = in.begin(); member != in.end(); ++member)
        out.insert_or_assign(member.key(), convert(member.value()));
      return {std::move(out)};
    }
    default:  // null; binary and discarded values do not come out of parsing text
      return {nullptr};
  }
}

}  // namespace

const JsonValue* JsonValue::find(std::string_view key) const {
  const auto* object = std::get_if<Object>(&value);
  if (!object) return nullptr;
  const auto at = object->find(key);
  return at == object->end() ? nullptr : &at->second;
}

JsonValue* JsonValue::find(std::string_view key) {
  return const_cast<JsonValue*>(std::as_const(*this).find(key));
}

std::optional<JsonValue> decodeJson(std::string_view text) {
  bool tooDeep = false;
  const auto parsed = nlohmann::json::parse(
      text,
      [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        // Returning false merely drops the current value from the parsed result, so this flag,
        // which stays set, is what makes the whole text fail instead of losing pieces.
        if (depth >= kMaxJsonDepth) tooDeep = true;  // depth counts from 0
        return !tooDeep;
      },
      /*allow_exceptions=*/false);
  if (tooDeep || parsed.is_discarded()) return std::nullopt;
  return convert(parsed);
}

}  // namespace cfg
