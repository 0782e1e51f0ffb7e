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
// A row's texts and lists are literals or made by the same SuppliedRows: a view made by
// another one lasts only as long as that one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

template <class Row>
class SuppliedRows {
 public:
  SuppliedRows() : kept_(std::make_shared<Kept>()) {}
  SuppliedRows(SuppliedRows&&) noexcept = default;
  SuppliedRows& operator=(SuppliedRows&&) noexcept = default;
  SuppliedRows(const SuppliedRows&) = delete;
  SuppliedRows& operator=(const SuppliedRows&) = delete;

  // A copy of `text`, kept with the rows.
  Text text(std::string_view text) {
    char* copy = static_cast<char*>(kept_->allocate(text.size(), 1));
    if (!text.empty()) std::memcpy(copy, text.data(), text.size());
    return Text(std::string_view(copy, text.size()));
  }

  // A copy of `values`, kept with the rows. Elements are plain values (numbers, texts made by
  // this object, records of them).
  template <class T>
  List<T> list(std::span<const T> values) {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "list elements are plain values");
    if (values.empty()) return {};
    T* copy = static_cast<T*>(kept_->allocate(values.size_bytes(), alignof(T)));
    std::memcpy(static_cast<void*>(copy), values.data(), values.size_bytes());
    return List<T>(copy, values.size());
  }
  template <class T>
  List<T> list(const std::vector<T>& values) {
    return list(std::span<const T>(values));
  }
  template <class T>
  List<T> list(std::initializer_list<T> values) {
    return list(std::span<const T>(values.begin(), values.size()));
  }
  // A list of texts, each copied.
  List<Text> texts(std::span<const std::string_view> values) {
    std::vector<Text> copies;
    copies.reserve(values.size());
    for (std::string_view v : values) copies.push_back(text(v));
    return list(std::span<const Text>(copies));
  }
  List<Text> texts(std::initializer_list<std::string_view> values) {
    return texts(std::span<const std::string_view>(values.begin(), values.size()));
  }

  // Adds a row after the others.
  void add(Row row) { kept_->rows.push_back(std::move(row)); }
  std::size_t size() const noexcept { return kept_->rows.size(); }
  bool empty() const noexcept { return kept_->rows.empty(); }

  // The rows for a table's build, which takes them over: this object is left empty.
  operator RowSource<Row>() && {
    std::shared_ptr<const Kept> kept = std::exchange(kept_, std::make_shared<Kept>());
    const std::span<const Row> rows(kept->rows);
    return RowSource<Row>(rows, std::move(kept));
  }

 private:
  // The rows and the storage of their texts and lists, in blocks that never move.
  struct Kept {
    std::vector<Row> rows;
    std::vector<std::unique_ptr<std::byte[]>> blocks;
    std::byte* next = nullptr;
    std::size_t left = 0;

    void* allocate(std::size_t size, std::size_t align) {
      std::size_t pad = (align - reinterpret_cast<std::uintptr_t>(next) % align) % align;
      if (!next || pad + size > left) {
        const std::size_t capacity = std::max<std::size_t>(kBlock, size + align);
        blocks.push_back(std::make_unique<std::byte[]>(capacity));
        next = blocks.back().get();
        left = capacity;
        pad = (align - reinterpret_cast<std::uintptr_t>(next) % align) % align;
      }
      void* at = next + pad;
      next += pad + size;
      left -= pad + size;
      return at;
    }
  };
  static constexpr std::size_t kBlock = 4096;

  std::shared_ptr<Kept> kept_;
};

// A source of copies of `rows`, in order, which owns the copies: the rows may go once the
// source is made.
template <class Row>
RowSource<Row> rowsFrom(std::span<const Row> rows) {
  SuppliedRows<Row> copies;
  for (const Row& row : rows) copies.add(row);
  return RowSource<Row>(std::move(copies));
}
template <class Row>
RowSource<Row> rowsFrom(const std::vector<Row>& rows) {
  return rowsFrom(std::span<const Row>(rows));
}

}  // namespace cfg
