#pragma once

// The construction sketches: which drawing a layer arrangement gets, where its two picture
// files lie and which dimensions its legend names. Plain C++, so the program that draws the
// pictures at build time uses the same table as the program that shows them.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quilora {

// One arrangement that has a drawing: its layer code, the stem of its picture files and its
// number of layers.
struct SketchRow {
    std::uint32_t code = 0;
    std::string_view stem;
    int count = 0;
    int inner = 0;
    bool carrier = false;
    int outer = 0;
    bool operator==(const SketchRow &) const = default;
};

// The layer code `Grafikkennung` of the position classes of the 13 layer slots (slot 1 first,
// classes 0..3): one base-4 digit a slot, layer 1 the lowest.
template <typename Classes> double grafikkennung(const Classes &classes)
{
    double code = 0;
    double weight = 1;
    for (std::uint8_t lage : classes) {
        code += lage * weight;
        weight *= 4;
    }
    return code;
}

namespace sketch_detail {

constexpr std::uint32_t power4(int exponent)
{
    std::uint32_t value = 1;
    for (int k = 0; k < exponent; ++k)
        value *= 4;
    return value;
}

// "AD" + outer layers in two digits + "_ID" + inner layers in two digits, "_V" for the bare
// component. Stems are views into this fixed storage.
struct StemText {
    std::array<char, 12> text{};
    std::size_t length = 0;
};

constexpr StemText stemText(int inner, int outer, bool bare)
{
    StemText stem;
    const char fixed[] = "AD00_ID00_V";
    for (std::size_t k = 0; k < 11; ++k)
        stem.text[k] = fixed[k];
    stem.text[2] = static_cast<char>('0' + outer / 10);
    stem.text[3] = static_cast<char>('0' + outer % 10);
    stem.text[7] = static_cast<char>('0' + inner / 10);
    stem.text[8] = static_cast<char>('0' + inner % 10);
    stem.length = bare ? 11 : 9;
    return stem;
}

struct Arrangement {
    int inner;
    bool carrier;
    int outer;
};

// The 46 arrangements from the inside out: 0, 1 or 2 inner layers, at most one carrier layer,
// 0 to 10 outer layers; outer layers follow inner ones only outside a carrier layer.
constexpr std::array<Arrangement, 46> arrangements()
{
    std::array<Arrangement, 46> all{};
    std::size_t next = 0;
    for (bool carrier : {false, true}) {
        for (int outer = 0; outer <= 10; ++outer)
            all[next++] = {0, carrier, outer};
    }
    for (int inner : {1, 2}) {
        all[next++] = {inner, false, 0};
        for (int outer = 0; outer <= 10; ++outer)
            all[next++] = {inner, true, outer};
    }
    return all;
}

inline constexpr std::array<Arrangement, 46> allArrangements = arrangements();

constexpr std::array<StemText, 46> stems()
{
    std::array<StemText, 46> texts{};
    for (std::size_t k = 0; k < allArrangements.size(); ++k) {
        const Arrangement &a = allArrangements[k];
        texts[k] = stemText(a.inner, a.outer, a.inner == 0 && !a.carrier && a.outer == 0);
    }
    return texts;
}

inline constexpr std::array<StemText, 46> stemTexts = stems();

constexpr std::array<SketchRow, 46> rows()
{
    std::array<SketchRow, 46> table{};
    for (std::size_t k = 0; k < allArrangements.size(); ++k) {
        const auto [i, carrier, o] = allArrangements[k];
        const int c = carrier ? 1 : 0;
        table[k] = {(power4(i) - 1) / 3 + 2 * c * power4(i) + power4(i + c + o) - power4(i + c),
                    std::string_view(stemTexts[k].text.data(), stemTexts[k].length),
                    i + c + o,
                    i,
                    carrier,
                    o};
    }
    return table;
}

} // namespace sketch_detail

// The sketch table: the 46 arrangements that have a drawing, ordered as above.
inline constexpr std::array<SketchRow, 46> sketchTable = sketch_detail::rows();

// The row whose layer code equals `code` exactly; nothing for an arrangement without a drawing.
inline std::optional<SketchRow> sketchRow(double code)
{
    for (const SketchRow &row : sketchTable) {
        if (row.code == code)
            return row;
    }
    return std::nullopt;
}

// The word of a geometry (1 pipe .. 6 sphere) in the picture names; empty for any other code.
inline std::string_view sketchGeometryWord(int geometrie)
{
    constexpr std::array<std::string_view, 6> words = {"Rohr",     "Wand",   "KANAL",
                                                       "Zylinder", "Quader", "Kugel"};
    return geometrie >= 1 && geometrie <= 6 ? words[static_cast<std::size_t>(geometrie - 1)]
                                            : std::string_view();
}

enum class SketchSize { Small, Large };

inline constexpr int sketchWidth(SketchSize size)
{
    return size == SketchSize::Small ? 320 : 1000;
}
inline constexpr int sketchHeight(SketchSize size)
{
    return size == SketchSize::Small ? 250 : 700;
}

// The folder of the sketches below the program folder.
inline constexpr std::string_view sketchFolder = "Graphic";

// The compressed picture file of a geometry, size and stem, relative to the program folder:
// "Graphic/Rohr_320x250px_AD03_ID02.bmp".
inline std::string sketchFile(int geometrie, SketchSize size, std::string_view stem)
{
    std::string name(sketchFolder);
    name += '/';
    name += sketchGeometryWord(geometrie);
    name += size == SketchSize::Small ? "_320x250px_" : "_1000x700px_";
    name += stem;
    name += ".bmp";
    return name;
}

// A line of the legend: "a: " and so on, followed by a message of the message table, drawn
// at x = 5 and y.
struct LegendLine {
    std::string_view letter;
    int message = 0;
    int y = 0;
    bool operator==(const LegendLine &) const = default;
};

inline constexpr int legendX = 5;

// The legend of a geometry (1 pipe .. 6 sphere); none for any other code.
inline std::span<const LegendLine> sketchLegend(int geometrie)
{
    constexpr int laenge = 370, breite = 371, hoehe = 372, durchmesser = 373;
    static constexpr LegendLine rohr[] = {{"a: ", laenge, 5}, {"b: ", durchmesser, 20}};
    static constexpr LegendLine wand[] = {{"a: ", laenge, 5}, {"b: ", hoehe, 20}};
    static constexpr LegendLine kanal[] = {
        {"a: ", laenge, 5}, {"b: ", breite, 20}, {"c: ", hoehe, 35}};
    static constexpr LegendLine zylinder[] = {{"a: ", durchmesser, 5}, {"b: ", hoehe, 20}};
    static constexpr LegendLine quader[] = {
        {"a: ", laenge, 5}, {"b: ", breite, 20}, {"c: ", hoehe, 35}};
    static constexpr LegendLine kugel[] = {{"a: ", durchmesser, 5}};
    switch (geometrie) {
    case 1:
        return rohr;
    case 2:
        return wand;
    case 3:
        return kanal;
    case 4:
        return zylinder;
    case 5:
        return quader;
    case 6:
        return kugel;
    default:
        return {};
    }
}

} // namespace quilora
