#include "LayerEditing.h"

#include <algorithm>
#include <cstring>

namespace quilora {

namespace {

int layerCount(const TDatensatz &record)
{
    return std::clamp(record.Schichtanzahl, 0, maxSchichten);
}

// Slot `to` takes everything that belongs to the layer of slot `from`.
void moveSlot(TDatensatz &record, int from, int to)
{
    record.Schicht[to] = record.Schicht[from];
    record.Schichtdicke[to] = record.Schichtdicke[from];
    record.ExistDicke[to] = record.ExistDicke[from];
}

void clearSlot(TDatensatz &record, int slot)
{
    std::memset(&record.Schicht[slot], 0, sizeof(Daemmstoff));
    record.Schichtdicke[slot] = 0;
    std::memset(&record.ExistDicke[slot], 0, sizeof(record.ExistDicke[slot]));
}

void setCount(WorkingValues &ws, int count)
{
    ws.Datensatz.Schichtanzahl = count;
    ws.Schichtanzahl = count;
    refreshLageSchichten(ws.Datensatz);
    ws.Schicht = ws.Datensatz.Schicht;
    ws.Schichtdicke = ws.Datensatz.Schichtdicke;
}

} // namespace

LayerClassCounts countLayerClasses(const TDatensatz &record)
{
    LayerClassCounts counts;
    for (int k = 1; k <= layerCount(record); ++k) {
        if (record.Schicht[k].LageSchicht == LageInnen)
            ++counts.inner;
        else if (record.Schicht[k].LageSchicht == LageTraeger)
            ++counts.carrier;
    }
    return counts;
}

void refreshLageSchichten(TDatensatz &record)
{
    const int count = layerCount(record);
    for (int k = 1; k <= maxSchichten; ++k)
        record.LageSchichten[k] =
            k <= count ? record.Schicht[k].LageSchicht : std::uint8_t{LageKeine};
}

bool layerMayBeAdded(const TDatensatz &record, int layerLimit)
{
    if (!belegt(record))
        return false;
    const int count = layerCount(record);
    const LayerClassCounts classes = countLayerClasses(record);
    return count + 1 <= layerLimit + classes.inner + classes.carrier && count < maxSchichten;
}

void neutralCorrections(Daemmstoff &layer)
{
    Tfges &f = layer.fgesWB;
    for (double *factor : {&f.fnichtlinear, &f.fFugen, &f.fRohdichte, &f.fKompression, &f.fFeuchte,
                           &f.fAlterung, &f.fStrahlung, &f.fges}) {
        if (*factor == 0)
            *factor = 1;
    }
}

Daemmstoff newLayer(std::u16string_view name)
{
    Daemmstoff layer;
    std::memset(&layer, 0, sizeof layer);
    writeText(layer.nam, name);
    neutralCorrections(layer);
    layer.faktorb = 1;
    return layer;
}

bool insertLayer(WorkingValues &ws, int slot, int layerLimit, std::u16string_view name)
{
    TDatensatz &record = ws.Datensatz;
    const int count = layerCount(record);
    if (slot < 1 || slot > count + 1 || !layerMayBeAdded(record, layerLimit))
        return false;
    for (int k = count + 1; k > slot; --k)
        moveSlot(record, k - 1, k);
    clearSlot(record, slot);
    record.Schicht[slot] = newLayer(name);
    setCount(ws, count + 1);
    return true;
}

bool removeLayer(WorkingValues &ws, int slot)
{
    TDatensatz &record = ws.Datensatz;
    const int count = layerCount(record);
    if (slot < 1 || slot > count)
        return false;
    for (int k = slot; k < maxSchichten; ++k)
        moveSlot(record, k + 1, k);
    clearSlot(record, maxSchichten);
    setCount(ws, count - 1);
    return true;
}

} // namespace quilora
