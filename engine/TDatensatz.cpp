#include "TDatensatz.h"

#include <array>

namespace quilora {

namespace {

constexpr std::array<std::u16string_view, 6> schluessel = {
    u"Pipe", u"Wall", u"Duct", u"Cylinder", u"Cube", u"Sphere",
};

} // namespace

std::u16string_view komponentenSchluessel(std::int32_t geometrie)
{
    if (geometrie < GeoRohr || geometrie > GeoKugel)
        return {};
    return schluessel[static_cast<std::size_t>(geometrie - GeoRohr)];
}

void copyProjectHeader(TDatensatz &to, const TDatensatz &from)
{
    for (Text256 TDatensatz::*text :
         {&TDatensatz::Objektbezeichnung, &TDatensatz::Auftragsnummer, &TDatensatz::Datum,
          &TDatensatz::Bearbeiter, &TDatensatz::Firma, &TDatensatz::Ansprechpartner,
          &TDatensatz::Strasse, &TDatensatz::Ort, &TDatensatz::Tel, &TDatensatz::Fax,
          &TDatensatz::email, &TDatensatz::Staat})
        to.*text = from.*text;
}

bool belegt(const TDatensatz &record)
{
    const std::u16string key = readText(record.Komponente);
    for (std::u16string_view word : schluessel) {
        if (key == word)
            return true;
    }
    return false;
}

} // namespace quilora
