#include "ProjectImage.h"

#include "OlderLayouts.h"
#include "RecordTexts.h"

#include <algorithm>
#include <cstring>

namespace quilora {

namespace {

// The range rules of a record (see sanitizeRecord), carried out by one of two hands:
// Repair brings what breaks a rule into range, Inspect only notes that something does.
struct Repair {
    void clampTo(std::int32_t &value, std::int32_t lowest, std::int32_t highest) const
    {
        value = std::clamp(value, lowest, highest);
    }
    // A code or list position outside [lowest, highest] becomes the "none" value.
    void noneUnlessIn(std::int32_t &value, std::int32_t lowest, std::int32_t highest,
                      std::int32_t none) const
    {
        if (value < lowest || value > highest)
            value = none;
    }
    void noneUnlessIn(std::uint8_t &value, std::uint8_t highest) const
    {
        if (value > highest)
            value = 0;
    }
    void emptyUnlessEnded(Text256 &text) const
    {
        if (!endsWithin(text))
            writeText(text, u"");
    }
    static bool endsWithin(const Text256 &text)
    {
        return std::find(text.units, text.units + maxTextLength + 1, u'\0') !=
               text.units + maxTextLength + 1;
    }
};

struct Inspect {
    bool broken = false;
    void clampTo(std::int32_t value, std::int32_t lowest, std::int32_t highest)
    {
        broken |= value < lowest || value > highest;
    }
    void noneUnlessIn(std::int32_t value, std::int32_t lowest, std::int32_t highest,
                      std::int32_t none)
    {
        broken |= (value < lowest || value > highest) && value != none;
    }
    void noneUnlessIn(std::uint8_t value, std::uint8_t highest) { broken |= value > highest; }
    void emptyUnlessEnded(const Text256 &text) { broken |= !Repair::endsWithin(text); }
};

constexpr std::int32_t hoechsteBerechnung = 12; // pipe types 1..12; other families fewer
constexpr std::int32_t hoechsteVerlegung = 8;   // laying codes 1..8
constexpr std::int32_t hoechsterMedium = 3;     // inside cases 1..3
constexpr std::int32_t dickenZeilen = 20;
constexpr std::int32_t memoZeilen = 6;

template <class Record, class Rules> void applyRangeRules(Record &record, Rules &rules)
{
    rules.clampTo(record.Schichtanzahl, 0, maxSchichten);
    rules.noneUnlessIn(record.Geometrie, GeoRohr, GeoKugel, 0);
    rules.noneUnlessIn(record.geometrieitem, -1, GeoKugel - 1, -1);
    rules.noneUnlessIn(record.Berechnung, 1, hoechsteBerechnung, -1);
    rules.noneUnlessIn(record.berechnungsitem, -1, hoechsteBerechnung - 1, -1);
    rules.noneUnlessIn(record.Verlegung, 1, hoechsteVerlegung, -1);
    rules.noneUnlessIn(record.verlegungitem, -1, hoechsteVerlegung - 1, -1);
    rules.noneUnlessIn(record.Medium, 1, hoechsterMedium, -1);
    for (auto &layer : record.Schicht) {
        rules.clampTo(layer.Dickenanzahl, 0, dickenZeilen);
        rules.clampTo(layer.Memolineanzahl, 0, memoZeilen);
        rules.noneUnlessIn(layer.LageSchicht, LageAussen);
        rules.noneUnlessIn(layer.fgesWB.fgesAuswahl, -1, 1, -1);
        rules.noneUnlessIn(layer.fgesWB.fFugenwahl, 0, 2, 0);
    }
    for (auto &lage : record.LageSchichten)
        rules.noneUnlessIn(lage, LageAussen);
    forEachText(record, [&rules](auto &text) { rules.emptyUnlessEnded(text); });
}

} // namespace

std::span<const std::byte> projectImage(const TDatavariants &project)
{
    return {reinterpret_cast<const std::byte *>(&project), projectImageSize};
}

bool readProjectImage(std::span<const std::byte> image, TDatavariants &project)
{
    if (image.size() != projectImageSize)
        return false;
    std::memcpy(&project, image.data(), projectImageSize);
    sanitizeProject(project);
    return true;
}

void sanitizeProject(TDatavariants &project)
{
    for (auto &variant : project) {
        for (TDatensatz &slot : variant)
            sanitizeRecord(slot);
    }
}

void sanitizeRecord(TDatensatz &record)
{
    const Repair repair;
    applyRangeRules(record, repair);
}

bool needsSanitizing(const TDatavariants &project, int firstVariant, int lastVariant)
{
    Inspect inspect;
    for (int v = firstVariant; v <= lastVariant; ++v) {
        for (const TDatensatz &slot : project[v]) {
            applyRangeRules(slot, inspect);
            if (inspect.broken)
                return true;
        }
    }
    return false;
}

ImageLayout imageLayoutBySize(std::size_t size)
{
    switch (size) {
    case projectImageSize:
        return ImageLayout::Current;
    case projectImageSize50:
        return ImageLayout::Version50;
    case projectImageSize40:
        return ImageLayout::Version40;
    default:
        return ImageLayout::Unknown;
    }
}

ImageLayout readAnyProjectImage(std::span<const std::byte> image, TDatavariants &project)
{
    const ImageLayout layout = imageLayoutBySize(image.size());
    switch (layout) {
    case ImageLayout::Current:
        readProjectImage(image, project);
        break;
    case ImageLayout::Version50:
        Uebertragung50(image, project);
        break;
    case ImageLayout::Version40:
        Uebertragung40(image, project);
        break;
    case ImageLayout::Unknown:
        break;
    }
    return layout;
}

} // namespace quilora
