#include "ProjectImage.h"

#include "OlderLayouts.h"
#include "RecordTexts.h"

#include <algorithm>
#include <cstring>

namespace quilora {

namespace {

void clampTo(std::int32_t &value, std::int32_t lowest, std::int32_t highest)
{
    value = std::clamp(value, lowest, highest);
}

// A code or list position outside [lowest, highest] becomes the "none" value.
void noneUnlessIn(std::int32_t &value, std::int32_t lowest, std::int32_t highest, std::int32_t none)
{
    if (value < lowest || value > highest)
        value = none;
}

void noneUnlessIn(std::uint8_t &value, std::uint8_t highest)
{
    if (value > highest)
        value = 0;
}

constexpr std::int32_t hoechsteBerechnung = 12; // pipe types 1..12; other families fewer
constexpr std::int32_t hoechsteVerlegung = 8;   // laying codes 1..8
constexpr std::int32_t hoechsterMedium = 3;     // inside cases 1..3
constexpr std::int32_t dickenZeilen = 20;
constexpr std::int32_t memoZeilen = 6;

void sanitizeLayer(Daemmstoff &layer)
{
    clampTo(layer.Dickenanzahl, 0, dickenZeilen);
    clampTo(layer.Memolineanzahl, 0, memoZeilen);
    noneUnlessIn(layer.LageSchicht, LageAussen);
    noneUnlessIn(layer.fgesWB.fgesAuswahl, -1, 1, -1);
    noneUnlessIn(layer.fgesWB.fFugenwahl, 0, 2, 0);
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
    clampTo(record.Schichtanzahl, 0, maxSchichten);
    noneUnlessIn(record.Geometrie, GeoRohr, GeoKugel, 0);
    noneUnlessIn(record.geometrieitem, -1, GeoKugel - 1, -1);
    noneUnlessIn(record.Berechnung, 1, hoechsteBerechnung, -1);
    noneUnlessIn(record.berechnungsitem, -1, hoechsteBerechnung - 1, -1);
    noneUnlessIn(record.Verlegung, 1, hoechsteVerlegung, -1);
    noneUnlessIn(record.verlegungitem, -1, hoechsteVerlegung - 1, -1);
    noneUnlessIn(record.Medium, 1, hoechsterMedium, -1);
    for (Daemmstoff &layer : record.Schicht)
        sanitizeLayer(layer);
    for (std::uint8_t &lage : record.LageSchichten)
        noneUnlessIn(lage, LageAussen);
    forEachText(record, [](Text256 &text) {
        if (std::find(text.units, text.units + maxTextLength + 1, u'\0') ==
            text.units + maxTextLength + 1)
            writeText(text, u"");
    });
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
