#include "DefaultValueTables.h"

namespace quilora {

// The hours are rounded to whole hundreds: 185, 220 and 275 days of 24 hours.
const std::array<Betriebszeit, 4> betriebszeiten = {{
    {"Heizperiode 185 Tage *24h,  Neubau (ohne Nachtabsenkung)", 4400},
    {"Heizperiode 220Tage *24h, sanierter Altbau (ohne Nachtabsenkung)", 5300},
    {"Heizperiode 275 Tage *24h, Altbau (ohne Nachtabsenkung)", 6600},
    {"freie Vorgabe", std::nullopt},
}};

const std::array<Energietraeger, 8> energietraeger = {{
    {"keine Auswahl = Darstellung in kWh/Jahr ohne CO2-Emissionen", 1, 0},
    {"kWh/Jahr          Strommix", 1, 0.6122},
    {"liter Öl/Jahr        ( 10 kWh=1 Liter)", 1.0 / 10, 0.3202},
    {"m³ Erdgas/Jahr  ( 10 kWh=1 m³)", 1.0 / 10, 0.2277},
    {"kg Pellets           ( 5 kWh=1 kg)", 1.0 / 5, 0.0338},
    {"kg Holzhackschnitzel   ( 4 kWh=1 kg)", 1.0 / 4, 0.0267},
    {"kg Steinkohle     (8 kWh= 1 kg)", 1.0 / 8, 0.3646},
    {"kg Braunkohle    ( 6 kWh=1 kg)", 1.0 / 6, 0.438},
}};

const std::array<Heizanlage, 29> heizanlagen = {{
    {"1: keine Anlage gewählt = ohne Anlagenverluste", 0, 0, 0},
    {"Konstanttemperaturkessel bis 1986  ", 1.47, 1.36, 1.28},
    {"Konstanttemperaturkessel 1987 bis 1994", 1.34, 1.26, 1.19},
    {"Konstanttemperaturkessel ab 1995 ", 1.33, 1.23, 1.16},
    {"Niedertemperaturkessel  bis 1986  ", 1.24, 1.21, 1.18},
    {"Niedertemperaturkessel  1987 bis 1994", 1.19, 1.15, 1.13},
    {"Niedertemperaturkessel  ab 1995 ", 1.14, 1.11, 1.09},
    {"Brennwertkessel bis 1986  ", 1.11, 1.09, 1.07},
    {"Brennwertkessel 1987 bis 1994", 1.09, 1.06, 1.04},
    {"Brennwertkessel ab 1995 ", 1.07, 1.05, 1.04},
    {"Brennwertkessel verbessert ab 1999", 0.99, 0.98, 0.97},
    {"Fernwärme-Übergabestation ", 1.02, 1.02, 1.02},
    {"Elektro-Wärmepumpe Außenluft 1979 bis 1994", 0.41, 0.41, 0.41},
    {"Elektro-Wärmepumpe Außenluft ab 1995", 0.39, 0.39, 0.39},
    {"Elektro-Wärmepumpe Erdreich 1979 bis 1994", 0.33, 0.33, 0.33},
    {"Elektro-Wärmepumpe Erdreich ab 1995", 0.27, 0.27, 0.27},
    {"Elektro-Wärmepumpe Grundwasser 1979 bis 1994", 0.27, 0.27, 0.27},
    {"Elektro-Wärmepumpe Grundwasser ab 1995", 0.23, 0.23, 0.23},
    {"Elektro-Speicher", 1.02, 1.02, 0},
    {"Therme (Umlaufwasserheizer) bis 1994", 1.24, 1.24, 1.24},
    {"Therme (Umlaufwasserheizer) ab 1995", 1.14, 1.14, 1.14},
    {"Brennwerttherme ab 1995", 1.07, 1.07, 1.07},
    {"Öl-Einzelofen", 1.4, 1.4, 0},
    {"Kohle- oder Holzofen", 1.6, 1.6, 0},
    {"Gas-Raumheizer", 1.47, 1.47, 0},
    {"Elektro-Nachtspeicherheizung bis 1994", 1.12, 1.12, 0},
    {"Elektro-Nachtspeicherheizung ab 1995", 1.05, 1.05, 0},
    {"Elektrodirektheizung", 1.02, 1.02, 0},
    {"freie Eingabe", 0, 0, 0},
}};

const std::array<std::string_view, 24> waehrungen = {
    "AUD", "BRL", "CAD", "CHE", "CHF", "CNY", "CZK", "DKK", "EUR", "GBP", "INR", "JPY",
    "LTL", "LVL", "MXV", "NOK", "NZD", "PLN", "RON", "RUB", "SEK", "TRY", "UAH", "ZAR",
};

void interpolieren(double &result, double x, double f150, double f500, double f2500)
{
    const bool at2500 = f2500 > 0;
    if (x == 150 && f150 > 0)
        result = f150;
    else if (x == 500 && f500 > 0)
        result = f500;
    else if (x == 2500)
        result = at2500 ? f2500 : f500;
    else if (x < 150)
        result = f150 - (150 - x) * (f500 - f150) / 350;
    else if (x > 150 && x < 500)
        result = f500 - (500 - x) * (f500 - f150) / 350;
    else if (x > 500 && x < 2500)
        result = at2500 ? f2500 - (2500 - x) * (f2500 - f500) / 2000 : f500;
    else if (x > 2500)
        // The table ends at 2500 m²: its falling slope continued would take a boiler's
        // factor ever lower and, beyond some 34,000 m², below 0, where the plant's cost, CO2
        // and energy lines drop out. Larger buildings keep the last value of the table.
        result = at2500 ? f2500 : f500;
}

double aufwandszahl(int position, double flaeche)
{
    double result = 1;
    if (position >= 1 && position < freieAnlage) {
        const Heizanlage &plant = heizanlagen[static_cast<std::size_t>(position)];
        interpolieren(result, flaeche, plant.f150, plant.f500, plant.f2500);
    }
    return result;
}

} // namespace quilora
