#pragma once
// Rows that a deployment makes at run time: read from its own files, say.
//
// A `SuppliedRows<Row>` owns the rows added to it and every text and list they hold: `text()`
// and `list()` copy what they are given into its own storage and return the row fields that
// view the copies, so the caller's buffers may go right after each call. Handed to a table's
// build, the rows and their storage become the table's, and stay as long as it holds them.
//
//   cfg::SuppliedRows<cfg::XConfTable::Row> rows;
//   for (const Line& line : linesReadFromAFile) {
//     rows.add({.id = line.id, .name = rows.text(line.name), .items = rows.list(line.items)});
//   }
//   cfg::XConf.build(std::move(rows));
//
// `add()` keeps every text and list of the row it is given: one that views anything but this
// object's own storage (a literal, a text made by another SuppliedRows, a row copied out of a
// table) is copied in, with the texts and lists inside it, so no row can view a buffer that goes
// before the table. The fields are found by reflection of the row's aggregate type; a row type
// that holds a `std::string_view`, a span or a pointer cannot be kept and does not compile.
//
// A moved-from SuppliedRows is empty and may be used again.
#include <algorithm>
#include <array>
#include <boost/pfr/core.hpp>
#include <boost/pfr/tuple_size.hpp>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

// A field type with views of its own kind (not a Text or a List) shows them to SuppliedRows
// through `forEachViewedText(fn)`, calling fn(Text&) for each text it views, so that they are
// kept as a Text field is.
template <class T>
concept ViewsTexts = requires(T& value) {
  value.forEachViewedText([](Text&) {});
};

// A class whose fields cannot be reflected (it has constructors or private members) is kept as a
// plain value when it states that it views nothing: `static constexpr bool kViewsNothing = true;`
// (a text held in the field itself, say). Any other such class is not kept.
template <class T>
concept ViewsNothing = requires {
  requires T::kViewsNothing;
};

namespace detail {

template <class T>
struct ListElement {
  using type = void;
};
template <class T>
struct ListElement<List<T>> {
  using type = T;
};
template <class T>
struct Optional : std::false_type {};
template <class T>
struct Optional<std::optional<T>> : std::true_type {};
template <class T>
struct Sequence : std::false_type {};  // a container whose elements are kept one by one
template <class T, std::size_t N>
struct Sequence<std::array<T, N>> : std::true_type {};
template <class T, class A>
struct Sequence<std::vector<T, A>> : std::true_type {};

template <class T>
struct Variant : std::false_type {};
template <class... T>
struct Variant<std::variant<T...>> : std::true_type {};
template <class T>
inline constexpr bool isList = !std::is_void_v<typename ListElement<T>::type>;

// A row or record whose fields are reflected: an aggregate class of the library's own kind.
template <class T>
inline constexpr bool isRecord =
    std::is_class_v<T>&& std::is_aggregate_v<T> && !Sequence<T>::value && !std::is_array_v<T>;

enum class Kind { kPlain, kViews, kUnkeepable };

template <class T>
consteval Kind kindOf();

template <class... T>
consteval Kind kindOfAll() {
  Kind kind = Kind::kPlain;
  for (Kind k : {Kind::kPlain, kindOf<T>()...}) kind = std::max(kind, k);
  return kind;
}
template <class T, std::size_t... I>
consteval Kind kindOfFields(std::index_sequence<I...>) {
  return kindOfAll<boost::pfr::tuple_element_t<I, T>...>();
}
template <class... T>
consteval Kind kindOfAlternatives(std::variant<T...>*) {
  return kindOfAll<T...>();
}

// What a field of type T is to SuppliedRows: a plain value (a number, an owning string), one
// that views texts or lists to keep, or one that views what no copy can keep.
template <class T>
consteval Kind kindOf() {
  if constexpr (std::is_same_v<T, Text> || ViewsTexts<T>) {
    return Kind::kViews;
  } else if constexpr (isList<T>) {
    return kindOf<typename ListElement<T>::type>() == Kind::kUnkeepable ? Kind::kUnkeepable
                                                                        : Kind::kViews;
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                       std::is_same_v<T, std::string> || ViewsNothing<T>) {
    return Kind::kPlain;
  } else if constexpr (Optional<T>::value || Sequence<T>::value) {
    return kindOf<typename T::value_type>();
  } else if constexpr (Variant<T>::value) {
    return kindOfAlternatives(static_cast<T*>(nullptr));
  } else if constexpr (std::is_array_v<T>) {
    return kindOf<std::remove_all_extents_t<T>>();
  } else if constexpr (isRecord<T> && !std::is_reference_v<T>) {
    return kindOfFields<T>(std::make_index_sequence<boost::pfr::tuple_size_v<T>>());
  } else {
    return Kind::kUnkeepable;  // a std::string_view, a span, a pointer, a reference
  }
}

}  // namespace detail

// A row type that SuppliedRows and rowsFrom can keep: its fields are numbers, owning strings,
// `Text`s and `List`s (of such values), optionals, variants, arrays and records of them. A
// `std::string_view`, a span or a pointer could view a buffer that goes before the table: hold
// such a field as a `cfg::Text` or a `cfg::List`, or an entry of a list as a `std::string`.
template <class Row>
concept SuppliableRow = detail::kindOf<Row>()
!= detail::Kind::kUnkeepable;

template <class Row>
class SuppliedRows {
  static_assert(SuppliableRow<Row>,
                "a row supplied at run time holds its texts as cfg::Text and its lists as "
                "cfg::List: a std::string_view, a span or a pointer could outlive what it views");

 public:
  SuppliedRows() = default;
  SuppliedRows(SuppliedRows&& other) noexcept : kept_(std::move(other.kept_)) {}
  SuppliedRows& operator=(SuppliedRows&& other) noexcept {
    kept_ = std::move(other.kept_);
    return *this;
  }
  SuppliedRows(const SuppliedRows&) = delete;
  SuppliedRows& operator=(const SuppliedRows&) = delete;

  // A copy of `text`, kept with the rows.
  Text text(std::string_view text) { return kept().copyText(text); }

  // A copy of `values` (a vector, an array, a span, a braced list), kept with the rows, with the
  // texts and lists its elements view. Elements are plain values: numbers, texts, lists, records
  // of them. For a braced list of another element type than the field's, name the type:
  // rows.list<double>({1, 2}).
  template <std::ranges::contiguous_range Values>
  requires std::ranges::sized_range<Values> List<std::ranges::range_value_t<Values>> list(
      const Values& values) {
    using T = std::ranges::range_value_t<Values>;
    return kept().copyList(
        std::span<const T>(std::ranges::data(values), std::ranges::size(values)));
  }
  template <class T>
  List<T> list(std::initializer_list<T> values) {
    return kept().copyList(std::span<const T>(values.begin(), values.size()));
  }
  // A list of texts, each copied.
  template <std::ranges::input_range Texts>
  requires std::convertible_to<std::ranges::range_reference_t<Texts>, std::string_view> List<Text>
  texts(const Texts& values) {
    std::vector<Text> copies;
    for (const auto& v : values) copies.push_back(text(v));
    return list(copies);
  }
  List<Text> texts(std::initializer_list<std::string_view> values) {
    return texts(std::span<const std::string_view>(values.begin(), values.size()));
  }

  // Adds a row after the others, keeping every text and list it views (see above).
  void add(Row row) {
    Kept& kept = this->kept();
    kept.keep(row);
    kept.rows.push_back(std::move(row));
  }
  std::size_t size() const noexcept { return kept_ ? kept_->rows.size() : 0; }
  bool empty() const noexcept { return size() == 0; }

  // The rows for a table's build, which takes them over: this object is left empty.
  operator RowSource<Row>() && {
    std::shared_ptr<const Kept> kept = std::exchange(kept_, nullptr);
    if (!kept) kept = std::make_shared<const Kept>();
    const std::span<const Row> rows(kept->rows);
    return RowSource<Row>(rows, std::move(kept));
  }
  // A build takes the rows over, which leaves this object empty: hand them over with
  // std::move(rows).
  operator RowSource<Row>() & = delete;       // hand the rows over: build(std::move(rows))
  operator RowSource<Row>() const& = delete;  // hand the rows over: build(std::move(rows))

 private:
  // The rows and the storage of their texts and lists, in blocks that never move.
  struct Kept {
    struct Block {
      std::unique_ptr<std::byte[]> bytes;
      std::size_t size;
    };
    std::vector<Row> rows;
    std::vector<Block> blocks;
    std::byte* next = nullptr;
    std::size_t left = 0;

    void* allocate(std::size_t size, std::size_t align) {
      std::size_t pad = (align - reinterpret_cast<std::uintptr_t>(next) % align) % align;
      if (!next || pad + size > left) {
        // Blocks grow with the storage, so that there are few of them to look through.
        const std::size_t grown = kBlock << std::min<std::size_t>(blocks.size(), 8);
        const std::size_t capacity = std::max(grown, size + align);
        blocks.push_back({std::make_unique<std::byte[]>(capacity), capacity});
        next = blocks.back().bytes.get();
        left = capacity;
        pad = (align - reinterpret_cast<std::uintptr_t>(next) % align) % align;
      }
      void* at = next + pad;
      next += pad + size;
      left -= pad + size;
      return at;
    }

    // Whether `p` points into this storage (the newest block first: what a row's fields were
    // just made in).
    bool owns(const void* p) const noexcept {
      const auto at = reinterpret_cast<std::uintptr_t>(p);
      for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) {
        const auto begin = reinterpret_cast<std::uintptr_t>(block->bytes.get());
        if (at >= begin && at - begin < block->size) return true;
      }
      return false;
    }

    Text copyText(std::string_view text) {
      if (text.empty()) return Text();
      char* copy = static_cast<char*>(allocate(text.size(), 1));
      std::memcpy(copy, text.data(), text.size());
      return Text(std::string_view(copy, text.size()));
    }

    template <class T>
    List<T> copyList(std::span<const T> values) {
      static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                    "list elements are plain values: numbers, texts, lists, records of them");
      static_assert(detail::kindOf<T>() != detail::Kind::kUnkeepable,
                    "list elements hold texts as cfg::Text and lists as cfg::List");
      if (values.empty()) return {};
      T* copy = static_cast<T*>(allocate(values.size_bytes(), alignof(T)));
      std::memcpy(static_cast<void*>(copy), values.data(), values.size_bytes());
      if constexpr (detail::kindOf<T>() == detail::Kind::kViews) {
        for (std::size_t i = 0; i < values.size(); ++i) keep(copy[i]);
      }
      return List<T>(copy, values.size());
    }

    // Copies into this storage every text and list that `value` views elsewhere.
    template <class T>
    void keep(T& value) {
      if constexpr (detail::kindOf<T>() != detail::Kind::kViews) {
        return;
      } else if constexpr (std::is_same_v<T, Text>) {
        if (!value.empty() && !owns(value.data())) value = copyText(value);
      } else if constexpr (detail::isList<T>) {
        using E = typename detail::ListElement<T>::type;
        if (!value.empty() && !owns(value.data())) {
          value = copyList(std::span<const E>(value.data(), value.size()));
        }
      } else if constexpr (ViewsTexts<T>) {
        value.forEachViewedText([&](Text& text) { keep(text); });
      } else if constexpr (detail::Optional<T>::value) {
        if (value) keep(*value);
      } else if constexpr (detail::Variant<T>::value) {
        std::visit([&](auto& alternative) { keep(alternative); }, value);
      } else if constexpr (detail::Sequence<T>::value || std::is_array_v<T>) {
        for (auto& element : value) keep(element);
      } else {
        boost::pfr::for_each_field(value, [&](auto& field) { keep(field); });
      }
    }
  };
  static constexpr std::size_t kBlock = 4096;

  Kept& kept() {
    if (!kept_) kept_ = std::make_shared<Kept>();
    return *kept_;
  }

  std::shared_ptr<Kept> kept_;
};

// A source of copies of `rows`, in order, which owns the copies and every text and list they
// view: the rows, and what they were made from, may go once the source is made.
template <SuppliableRow Row>
RowSource<Row> rowsFrom(std::span<const Row> rows) {
  SuppliedRows<Row> copies;
  for (const Row& row : rows) copies.add(row);
  return RowSource<Row>(std::move(copies));
}
template <SuppliableRow Row>
RowSource<Row> rowsFrom(const std::vector<Row>& rows) {
  return rowsFrom(std::span<const Row>(rows));
}

}  // namespace cfg
