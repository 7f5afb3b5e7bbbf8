#pragma once

#include <span>
#include <string_view>

namespace quilora::productdb {

// How a column is read and written: 32-bit integer, double, boolean (stored as 0/1), text,
// raw bytes.
enum class ColumnType { Integer, Number, Boolean, Text, Binary };

struct Column {
    std::string_view name;
    ColumnType type;
};

// One table of the product database with its listed columns. A column's position is its
// index in this list (counted from 0); code that addresses a field by position means it.
struct TableLayout {
    std::string_view name;
    std::span<const Column> columns;

    // Position of the column of that name; -1 when the table has none.
    int position(std::string_view column) const;
    bool has(std::string_view column) const { return position(column) >= 0; }
};

// The hidden first column of every table: a surrogate INTEGER PRIMARY KEY that keeps rows
// apart which are equal in every listed column, and names one row for updates and deletes.
inline constexpr std::string_view surrogateKey = "Satz";

// Table names used by the code.
inline constexpr std::string_view assignmentTable = "Zuordung_Produkt_Katalog";
inline constexpr std::string_view thicknessTable = "Dicken";
inline constexpr std::string_view katalogIdColumn = "Katalog_ID";
inline constexpr std::string_view produktIdColumn = "Produkt_ID";
inline constexpr std::string_view spracheIdColumn = "Sprache_ID";
inline constexpr std::string_view kennungColumn = "Kennung";

// The seventeen tables of the product database, in the order the program opens them.
std::span<const TableLayout> tableLayouts();

// The table of that name; nullptr when the database has no such table.
const TableLayout *findTableLayout(std::string_view name);

// The table of that name, which must be one of the seventeen.
const TableLayout &tableLayout(std::string_view name);

} // namespace quilora::productdb
