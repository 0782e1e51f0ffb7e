#pragma once
// The pattern every configuration table follows.
//
// A table is one process-wide object, created empty and filled once by its build step, which
// `loadConfigModules()` runs through `guardedBuild`. A table's operations are available only once
// its build step has completed: before that, or after a build that failed, they throw
// `TableUnavailable` and never answer with a row. A table may also declare methods that do not
// test the flag (they read whatever the table holds).
//
// Rows are published in one of two styles:
//   a. private: rows go into containers of the build step's own and are moved into the table
//      after the last row, so a failed build publishes no row;
//   b. straight: each row goes into the table's containers at once, so a failed build keeps the
//      rows stored before the failure.
// Of two rows stored under one key, the later replaces the earlier.
//
// One thread builds and reads the tables; nothing is locked.
#include <stdexcept>
#include <string>
#include <string_view>

#include "cfgtables/core/Export.hpp"

namespace cfg {

// Thrown by an operation called on a table whose build step has not completed.
class CFGTABLES_API TableUnavailable : public std::runtime_error {
 public:
  explicit TableUnavailable(std::string_view table);
  const std::string& table() const noexcept { return table_; }

 private:
  std::string table_;
};

class CFGTABLES_API Table {
 public:
  explicit Table(std::string_view name) : name_(name) {}
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  const std::string& tableName() const noexcept { return name_; }
  // True once the build step has run to its end.
  bool built() const noexcept { return built_; }

 protected:
  ~Table() = default;
  // Every operation that needs a completed build calls this first.
  void requireBuilt() const {
    if (!built_) throw TableUnavailable(name_);
  }
  // The build step calls beginBuild() first and markBuilt() after its last row.
  void beginBuild() noexcept { built_ = false; }
  void markBuilt() noexcept { built_ = true; }

 private:
  std::string name_;
  bool built_ = false;
};

}  // namespace cfg
