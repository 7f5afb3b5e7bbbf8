#pragma once

#include "mainwindow/CalculationKinds.h"

#include <string>
#include <vector>

namespace quilora::testing {

// One calculation type of one geometry.
struct CalculationCase {
    int typeIndex;    // 0 pipe .. 5 sphere, as the new-component buttons count
    int listPosition; // position in the geometry's calculation list
    Rechenart kind;
};

// Every calculation type of every geometry, in the order of the calculation lists.
std::vector<CalculationCase> everyCalculationType();

// The calculation types of one geometry.
std::vector<CalculationCase> calculationTypesOf(int typeIndex);

// A name for test output: the geometry followed by the kind, as "PipeThickness".
std::string caseName(const CalculationCase &c);
std::string kindName(Rechenart kind);

} // namespace quilora::testing
