/*
 * Joins the table's name into the exception message and also keeps it alone.
 */
#include "cfgtables/core/Table.hpp"

namespace cfg {

TableUnavailable::TableUnavailable(std::string_view table)
    : std::runtime_error("table " + std::string(table) +
                         " is not available: its build did not complete"),
      table_(table) {}

}  // namespace cfg
