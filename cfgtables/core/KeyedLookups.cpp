#include "cfgtables/core/KeyedLookups.hpp"

#include "cfgtables/platform/DecimalText.hpp"

namespace cfg {

std::optional<std::string> compositeKeyOf(std::initializer_list<std::optional<KeyPart>> parts) {
  std::string key;
  for (const std::optional<KeyPart>& part : parts) {
    if (!part) return std::nullopt;
    if (&part != parts.begin()) key += '_';
    if (part->isText()) {
      key += part->text();
    } else {
      if (!wholeKey(part->number())) return std::nullopt;
      key += decimalText(part->number());
    }
  }
  return key;
}

}  // namespace cfg
