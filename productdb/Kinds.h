#pragma once

#include "TableLayout.h"

#include <array>
#include <span>
#include <string_view>

namespace quilora::productdb {

// The five kinds of records of the product database.
enum class Kind { Materials, Media, Claddings, Climates, ThermalBridges };

inline constexpr std::array<Kind, 5> allKinds = {Kind::Materials, Kind::Media, Kind::Claddings,
                                                 Kind::Climates, Kind::ThermalBridges};

// The tables of one kind. Every operation on catalogues and entries is written once over
// this description; the name column of a name table is its column 0.
struct KindTables {
    Kind kind;
    std::string_view catalogueTable; // one name row per catalogue and data set
    std::string_view entryTable;     // one name row per entry and data set
    std::string_view valueTable;     // one value row per entry, shared by all data sets
    // Value columns a new user record starts with as 0 (the others stay empty).
    std::span<const std::string_view> zeroedValues;
    bool hasThicknesses; // entries have rows in Dicken

    const TableLayout &catalogueLayout() const { return tableLayout(catalogueTable); }
    const TableLayout &entryLayout() const { return tableLayout(entryTable); }
    const TableLayout &valueLayout() const { return tableLayout(valueTable); }
    std::string_view catalogueNameColumn() const { return catalogueLayout().columns[0].name; }
    std::string_view entryNameColumn() const { return entryLayout().columns[0].name; }
};

const KindTables &kindTables(Kind kind);

} // namespace quilora::productdb
