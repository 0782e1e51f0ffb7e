/*
 * Joins parts into one text key, giving up at the first unusable part.
 */
#include "cfgtables/core/KeyedLookups.hpp"

#include "cfgtables/core/Keys.hpp"

namespace cfg {

std::optional<std::string> compositeKeyOf(std::initializer_list<std::optional<KeyPart>> parts) {
  std::string key;
  for (const std::optional<KeyPart>& part : parts) {
    if (!part) return std::nullopt;
    // Tests position, not an empty key: an empty text, then 2, gives "_2".
    if (&part != parts.begin()) key += '_';
    if (part->isText()) {
      key += part->text();
    } else {
      const auto whole = wholeKey(part->number());
      if (!whole) return std::nullopt;
      // Shares compositeKey's writer, so equal numbers give equal text.
      detail::appendKeyPart(key, *whole);
    }
  }
  return key;
}

}  // namespace cfg
