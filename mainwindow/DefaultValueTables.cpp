#include "DefaultValueTables.h"

// The entries' texts are German; the default-values window shows them in the interface
// language, and the options file keeps list positions only. lupdate finds them by this
// marker, which leaves the text as it is.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace quilora {

// The hours are rounded to whole hundreds: 185, 220 and 275 days of 24 hours.
const std::array<Betriebszeit, 4> betriebszeiten = {{
    {QT_TRANSLATE_NOOP("quilora::TForm6",
                       "Heizperiode 185 Tage *24h,  Neubau (ohne Nachtabsenkung)"),
     4400},
    {QT_TRANSLATE_NOOP("quilora::TForm6",
                       "Heizperiode 220Tage *24h, sanierter Altbau (ohne Nachtabsenkung)"),
     5300},
    {QT_TRANSLATE_NOOP("quilora::TForm6",
                       "Heizperiode 275 Tage *24h, Altbau (ohne Nachtabsenkung)"),
     6600},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "freie Vorgabe"), std::nullopt},
}};

const std::array<Energietraeger, 8> energietraeger = {{
    {QT_TRANSLATE_NOOP("quilora::TForm6",
                       "keine Auswahl = Darstellung in kWh/Jahr ohne CO2-Emissionen"),
     1, 0},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "kWh/Jahr          Strommix"), 1, 0.6122},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "liter Öl/Jahr        ( 10 kWh=1 Liter)"), 1.0 / 10,
     0.3202},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "m³ Erdgas/Jahr  ( 10 kWh=1 m³)"), 1.0 / 10, 0.2277},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "kg Pellets           ( 5 kWh=1 kg)"), 1.0 / 5, 0.0338},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "kg Holzhackschnitzel   ( 4 kWh=1 kg)"), 1.0 / 4, 0.0267},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "kg Steinkohle     (8 kWh= 1 kg)"), 1.0 / 8, 0.3646},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "kg Braunkohle    ( 6 kWh=1 kg)"), 1.0 / 6, 0.438},
}};

const std::array<Heizanlage, 29> heizanlagen = {{
    {QT_TRANSLATE_NOOP("quilora::TForm6", "1: keine Anlage gewählt = ohne Anlagenverluste"), 0, 0,
     0},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "Konstanttemperaturkessel bis 1986  "), 1.47, 1.36, 1.28},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "Konstanttemperaturkessel 1987 bis 1994"), 1.34, 1.26,
     1.19},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "Konstanttemperaturkessel ab 1995 "), 1.33, 1.23, 1.16},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "Niedertemperaturkessel  bis 1986  "), 1.24, 1.21, 1.18},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "Niedertemperaturkessel  1987 bis 1994"), 1.19, 1.15,
     1.13},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "Niedertemperaturkessel  ab 1995 "), 1.14, 1.11, 1.09},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "Brennwertkessel bis 1986  "), 1.11, 1.09, 1.07},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "Brennwertkessel 1987 bis 1994"), 1.09, 1.06, 1.04},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "Brennwertkessel ab 1995 "), 1.07, 1.05, 1.04},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "Brennwertkessel verbessert ab 1999"), 0.99, 0.98, 0.97},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "Fernwärme-Übergabestation "), 1.02, 1.02, 1.02},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "Elektro-Wärmepumpe Außenluft 1979 bis 1994"), 0.41, 0.41,
     0.41},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "Elektro-Wärmepumpe Außenluft ab 1995"), 0.39, 0.39,
     0.39},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "Elektro-Wärmepumpe Erdreich 1979 bis 1994"), 0.33, 0.33,
     0.33},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "Elektro-Wärmepumpe Erdreich ab 1995"), 0.27, 0.27, 0.27},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "Elektro-Wärmepumpe Grundwasser 1979 bis 1994"), 0.27,
     0.27, 0.27},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "Elektro-Wärmepumpe Grundwasser ab 1995"), 0.23, 0.23,
     0.23},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "Elektro-Speicher"), 1.02, 1.02, 0},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "Therme (Umlaufwasserheizer) bis 1994"), 1.24, 1.24,
     1.24},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "Therme (Umlaufwasserheizer) ab 1995"), 1.14, 1.14, 1.14},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "Brennwerttherme ab 1995"), 1.07, 1.07, 1.07},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "Öl-Einzelofen"), 1.4, 1.4, 0},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "Kohle- oder Holzofen"), 1.6, 1.6, 0},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "Gas-Raumheizer"), 1.47, 1.47, 0},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "Elektro-Nachtspeicherheizung bis 1994"), 1.12, 1.12, 0},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "Elektro-Nachtspeicherheizung ab 1995"), 1.05, 1.05, 0},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "Elektrodirektheizung"), 1.02, 1.02, 0},
    {QT_TRANSLATE_NOOP("quilora::TForm6", "freie Eingabe"), 0, 0, 0},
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
