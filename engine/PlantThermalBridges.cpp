#include "PlantThermalBridges.h"

#include <cstring>

namespace quilora {

int anlageZeilen(const AnlageWBArray &entries)
{
    int rows = 0;
    const auto inUse = [](const TanlageWB &entry) {
        return entry.anlageWBTyp != 0 || !readText(entry.anlageWBname).empty();
    };
    while (rows < maxAnlageZeilen && inUse(entries[rows + 1]))
        ++rows;
    return rows;
}

AnlageSummen anlageSummen(const AnlageWBArray &entries, int rows)
{
    AnlageSummen sums;
    for (int k = 1; k <= rows && AnlageWBArray::contains(k); ++k) {
        const TanlageWB &entry = entries[k];
        if (entry.anlageWBTyp == WBAequivalenteLaenge)
            sums.ZSternSumme += entry.anlageWBWert;
        else if (entry.anlageWBTyp == WBWert && istKatalogZeile(entry))
            sums.ZSternSummeohneU += entry.anlageWBAnzahl * entry.anlageWBWert;
        else if (entry.anlageWBTyp == WBWert)
            sums.ZSternSumme += entry.anlageWBAnzahl * entry.anlageWBWert;
    }
    return sums;
}

void anlageSummenAblegen(TDatensatz &record)
{
    const AnlageSummen sums = anlageSummen(record.AnlageWB, anlageZeilen(record.AnlageWB));
    record.ZSternSumme = sums.ZSternSumme;
    record.ZSternSummeohneU = sums.ZSternSummeohneU;
}

double zStern(int count, double equivalentLength, double pipeLength)
{
    return pipeLength > 0 ? count * equivalentLength / pipeLength : 0.0;
}

void anlageEintragLeeren(TanlageWB &entry)
{
    std::memset(&entry, 0, sizeof entry);
    entry.anlagepauschalwahl = WBKeinePauschale;
}

void aequivalenteLaengeAblegen(TanlageWB &entry, const std::u16string &name, int count,
                               double equivalentLength, double pipeLength)
{
    anlageEintragLeeren(entry);
    writeText(entry.anlageWBname, name);
    entry.anlageWBTyp = WBAequivalenteLaenge;
    entry.anlageWBAnzahl = count;
    entry.anlageWBWert = zStern(count, equivalentLength, pipeLength);
    entry.anlageeqlaenge = equivalentLength;
    entry.anlagerohrlaenge = pipeLength;
}

void wertAblegen(TanlageWB &entry, const std::u16string &name, double factor,
                 std::int32_t pauschalwahl)
{
    anlageEintragLeeren(entry);
    writeText(entry.anlageWBname, name);
    entry.anlageWBTyp = WBWert;
    entry.anlageWBAnzahl = 1;
    entry.anlageWBWert = factor;
    entry.anlagepauschalwahl = pauschalwahl;
}

void katalogZeileAblegen(TanlageWB &entry, const std::u16string &placeholderName)
{
    anlageEintragLeeren(entry);
    writeText(entry.anlageWBname, placeholderName);
    entry.anlageWBTyp = WBKatalogOffen;
}

bool istKatalogZeile(const TanlageWB &entry)
{
    return entry.anlageWBTyp == WBKatalogOffen ||
           (entry.anlageWBTyp == WBWert && entry.anlagepauschalwahl == WBKeinePauschale);
}

void katalogWertAblegen(TanlageWB &entry, const std::u16string &name, double value,
                        std::int32_t count)
{
    anlageEintragLeeren(entry);
    writeText(entry.anlageWBname, name);
    entry.anlageWBTyp = WBWert;
    entry.anlageWBAnzahl = count;
    entry.anlageWBWert = value;
}

void anlageZeileEntfernen(AnlageWBArray &entries, int rows, int row)
{
    if (row < 0 || row >= rows || rows > maxAnlageZeilen)
        return;
    for (int k = row + 1; k < rows; ++k)
        entries[k] = entries[k + 1];
    anlageEintragLeeren(entries[rows]);
}

} // namespace quilora
