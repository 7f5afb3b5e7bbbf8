#pragma once

// The ranges that the input check holds, each beside the message that refuses a value
// outside it. The check compares with these numbers and the message's {min} and {max} are
// filled from them, so a refusal always names the limits that refused the value.

#include "engine/FaceDimensions.h"

#include <limits>
#include <string>

namespace quilora {

struct InputRange {
    double lowest;  // -infinity: no lower limit
    double highest; // +infinity: no upper limit
    bool lowestAllowed;
    bool highestAllowed;
    int message; // its text holds {min} where it names the lower limit, {max} the upper one
    // The message gives the lower limit in a smaller unit than the working set holds it in
    // (a pipe diameter above 1 mm, held in m).
    double lowestShownFactor = 1;
};

// True when `value` lies outside the range; a value that is no number lies outside any.
bool outside(const InputRange &range, double value);

// A limit as the messages write it: as many digits as it has, a decimal comma, no
// thousands separator (0,05; 10000; -200).
std::string limitText(double limit);

// `text` with {min} and {max} replaced by the limits.
std::string withLimits(std::string text, double lowest, double highest);

// The range's message from the live message table, its limits filled in.
std::string refusalOf(const InputRange &range);

namespace inputRanges {

constexpr double none = std::numeric_limits<double>::infinity();

// Temperatures in °C.
inline constexpr InputRange insideTemperature{-200, 1500, true, true, 460};
// The moisture calculations of a pipe and of a wall take no colder medium.
inline constexpr InputRange pipeMoistureInsideTemperature{-20, none, true, true, 19};
inline constexpr InputRange wallMoistureInsideTemperature{-20, none, true, true, 20};
inline constexpr InputRange ambientTemperature{-200, 1500, true, true, 21};
// The freezing time of a pipe needs frost around it.
inline constexpr InputRange freezingAmbientTemperature{-none, 0, true, false, 47};

// Air and surfaces: m/s, W/(m²K), %.
inline constexpr InputRange windSpeed{0, 30, true, true, 22};
// Outdoors the wind formulas need a wind.
inline constexpr InputRange outdoorWindSpeed{0, 30, false, true, 465};
inline constexpr InputRange outerCoefficient{1, 100000, true, true, 23};
inline constexpr InputRange innerCoefficient{0.01, 100000, true, true, 26};
inline constexpr InputRange insideHumidity{1, 99, true, true, 30};
inline constexpr InputRange outsideHumidity{1, 99, true, true, 31};

// Hours per year.
inline constexpr InputRange operatingHours{0, 8760, false, true, 25};

// Dimensions in m, areas in m².
inline constexpr InputRange pipeDiameter{0.001, largestDimension, false, true, 28, 1000};
inline constexpr InputRange pipeLength{1, largestDimension, true, true, 32};
inline constexpr InputRange length{0.05, largestDimension, true, true, 461};
inline constexpr InputRange height{0.05, largestDimension, true, true, 462};
inline constexpr InputRange width{0.05, largestDimension, true, true, 463};
inline constexpr InputRange sphereDiameter{0.5, largestDimension, true, true, 464};
inline constexpr InputRange area{0.1, 10000, true, true, 41};
inline constexpr InputRange characteristicLength{0.25, 100, true, true, 40};
inline constexpr InputRange hydraulicDiameter{0.01, 2, true, true, 42};
// The thickness of one layer, as the calculation takes it.
inline constexpr InputRange layerThickness{0, largestDimension, false, true, 397};

// The medium: kg/h, W/(mK), m/s, kJ/(kg K), kg/m³, min.
inline constexpr InputRange massFlow{0, none, false, true, 33};
inline constexpr InputRange mediumConductivity{0.001, 10, true, true, 36};
inline constexpr InputRange mediumVelocity{0.01, 100, true, true, 37};
inline constexpr InputRange heatCapacity{0.1, 10, true, true, 38};
inline constexpr InputRange density{0.001, 10000, true, true, 27};
inline constexpr InputRange standstillTime{1, 10000, true, true, 39};

} // namespace inputRanges

// The refusal of one more layer than the layer limit allows: the limit counts the layers
// that are neither inner layers nor the component's wall.
std::string layerLimitRefusal(int layerLimit);

} // namespace quilora
