#include "ProgramNames.h"

#include "LanguageCodes.h"
#include "LanguageTables.h"

#include <algorithm>
#include <optional>
#include <span>

namespace quilora {

namespace {

constexpr int climateSlots[] = {312};
// Liquid, gaseous, a given inner coefficient, water and air of the medium dialog.
constexpr int mediumSlots[] = {309, 310, 311, 312, 378, 379};
constexpr int claddingSlots[] = {312};
// Pipe, wall, duct, cylinder, cuboid and sphere.
constexpr int componentSlots[] = {302, 303, 304, 305, 306, 307};
constexpr int layerSlots[] = {314};
// A row waiting for its catalogue choice, the two lump-sum hangers and a factor typed.
constexpr int plantBridgeSlots[] = {109, 110, 111, directPlantBridgeName};
constexpr int regularBridgeSlots[] = {109};

// Names earlier versions wrote that no table holds any more, with the slot that names them
// now; each counts for the fields whose names include that slot.
struct FormerName {
    std::string_view text;
    int slot;
};
constexpr FormerName formerNames[] = {
    // A directly typed plant thermal bridge, by this German word in every language.
    {"direkt", directPlantBridgeName},
    // A climate, medium or cladding typed directly, in English.
    {"Enter Value", 312},
};

std::span<const int> slotsOf(NameField field)
{
    switch (field) {
    case NameField::Climate:
        return climateSlots;
    case NameField::Medium:
        return mediumSlots;
    case NameField::Cladding:
        return claddingSlots;
    case NameField::Component:
        return componentSlots;
    case NameField::Layer:
        return layerSlots;
    case NameField::PlantBridge:
        return plantBridgeSlots;
    case NameField::RegularBridge:
        return regularBridgeSlots;
    }
    return {};
}

// The slot whose name, in any language, `stored` is.
std::optional<int> programSlot(NameField field, std::string_view stored)
{
    if (stored.empty())
        return std::nullopt;
    for (int slot : slotsOf(field))
        for (int language : languageCodes)
            if (languageTexts(language)[slot] == stored)
                return slot;
    for (const FormerName &former : formerNames)
        if (former.text == stored && std::ranges::count(slotsOf(field), former.slot) > 0)
            return former.slot;
    return std::nullopt;
}

} // namespace

std::string programName(int slot, int language)
{
    return languageTexts(languageOrGerman(language))[slot];
}

std::string shownName(NameField field, std::string_view stored, int language)
{
    const std::optional<int> slot = programSlot(field, stored);
    return slot ? programName(*slot, language) : std::string(stored);
}

std::string keptName(NameField field, std::string_view shown, std::string_view stored, int language)
{
    return shownName(field, stored, language) == shown ? std::string(stored) : std::string(shown);
}

} // namespace quilora
