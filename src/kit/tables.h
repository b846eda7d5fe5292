#pragma once

#include <algorithm>
#include <iterator>

namespace game {

/// The first row of a table that has the value in that column, or null.
template <class Row, size_t Count, class Column, class Value>
const Row* findRow(const Row (&table)[Count], Column Row::*column, const Value& value) {
    const Row* row = std::ranges::find_if(table, [&](const Row& candidate) { return candidate.*column == value; });
    return row == std::end(table) ? nullptr : row;
}

}  // namespace game
