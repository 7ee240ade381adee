#pragma once
// The place data files as constant tables (generated at build time from places/data/*.tsv). Cells are
// looked up by column name, so a column added to a file does not move the others.
#include <cstddef>
#include <string_view>

namespace zelvo::places::data {

struct Table {
  std::string_view name;
  const std::string_view* columns;
  std::size_t columnCount;
  const std::string_view* cells;
  std::size_t rowCount;

  int column(std::string_view columnName) const {
    for (std::size_t i = 0; i < columnCount; ++i)
      if (columns[i] == columnName) return static_cast<int>(i);
    return -1;
  }
  std::string_view at(std::size_t row, int col) const {
    return col < 0 || row >= rowCount ? std::string_view() : cells[row * columnCount + static_cast<std::size_t>(col)];
  }
};

// nullptr when the data file does not exist.
const Table* findTable(std::string_view name);

// Row-by-row access by column name; an absent table has no rows.
class Rows {
 public:
  explicit Rows(std::string_view tableName) : table_(findTable(tableName)) {}
  std::size_t size() const { return table_ ? table_->rowCount : 0; }
  std::string_view get(std::size_t row, std::string_view columnName) const {
    return table_ ? table_->at(row, table_->column(columnName)) : std::string_view();
  }

 private:
  const Table* table_;
};

}  // namespace zelvo::places::data
