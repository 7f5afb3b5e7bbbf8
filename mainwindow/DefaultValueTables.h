#pragma once

// The lists of the default-values dialog and the numbers behind their entries.

#include <array>
#include <optional>
#include <string_view>

namespace quilora {

// Operating time per year; the last entry leaves the hours to the user.
struct Betriebszeit {
    std::string_view text;
    std::optional<double> stunden;
};
extern const std::array<Betriebszeit, 4> betriebszeiten;

// Energy carrier: amount of the carrier per kWh and its CO2 factor.
struct Energietraeger {
    std::string_view text;
    double faktor;
    double faktorCO2;
};
extern const std::array<Energietraeger, 8> energietraeger;

// Heating plants: position 0 is "no plant", positions 1..27 carry the plant's expenditure
// factors at 150, 500 and 2500 m² of floor area (0 where the plant has no value), the last
// position takes a factor the user enters.
struct Heizanlage {
    std::string_view text;
    double f150;
    double f500;
    double f2500;
};
extern const std::array<Heizanlage, 29> heizanlagen;
inline constexpr int freieAnlage = 28;

// The ISO 4217 codes of the currency list.
extern const std::array<std::string_view, 24> waehrungen;

// The expenditure factor at floor area x from a plant's factors at 150, 500 and 2500 m²:
// linear between the support points, the end slopes continued outside them; a plant
// without a value at 2500 m² keeps its 500 m² value above 500 m². Where no rule applies,
// `result` keeps its value.
void interpolieren(double &result, double x, double f150, double f500, double f2500);

// The expenditure factor of plant position 0..27 at a floor area: 1 without a plant.
double aufwandszahl(int position, double flaeche);

} // namespace quilora
