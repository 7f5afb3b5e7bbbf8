// Names the program writes into a component are shown in the language of the page, whatever
// language saved them; names a user typed stay as typed; a record keeps the bytes it holds.

#include "messages/LanguageCodes.h"
#include "messages/LanguageTables.h"
#include "messages/ProgramNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quilora {
namespace {

// Each field and the slots of the names the program writes into it.
const struct {
    NameField field;
    std::vector<int> slots;
} programNames[] = {
    {NameField::Climate, {312}},
    {NameField::Medium, {309, 310, 311, 312, 378, 379}},
    {NameField::Cladding, {312}},
    {NameField::Component, {302, 303, 304, 305, 306, 307}},
    {NameField::Layer, {314}},
    {NameField::PlantBridge, {109, 110, 111, directPlantBridgeName}},
    {NameField::RegularBridge, {109}},
};

// Every name of every language reads as the same name in every other language: no name of
// one language is another name's in another, and none is missing.
TEST(ProgramNames, EachNameReadsAsItselfInEveryLanguage)
{
    for (const auto &[field, slots] : programNames)
        for (int slot : slots)
            for (int saved : languageCodes) {
                const std::string stored = programName(slot, saved);
                ASSERT_FALSE(stored.empty()) << "slot " << slot << ", language " << saved;
                for (int shown : languageCodes)
                    EXPECT_EQ(shownName(field, stored, shown), programName(slot, shown))
                        << "slot " << slot << ": \"" << stored << "\" from " << saved
                        << " shown in " << shown;
            }
}

TEST(ProgramNames, AProjectOfOneLanguageShowsTheNamesOfAnother)
{
    const struct {
        NameField field;
        const char *stored;
        int language;
        const char *shown;
    } cases[] = {
        {NameField::Climate, "Suora syöttö", UKEnglish, "Direct entry"},
        {NameField::Climate, "Suora syöttö", German, "direkte Eingabe"},
        {NameField::Medium, "Nestemäinen väliaine", German, "flüssiges Medium"},
        {NameField::Medium, "Nestemäinen väliaine", UKEnglish, "Fluid flow"},
        {NameField::Medium, "Fluid flow", Finnish, "Nestemäinen väliaine"},
        {NameField::Medium, "Wasser", Japanese, "水"},
        {NameField::Component, "Putki", German, "Rohr"},
        {NameField::Layer, "keine Dämmung", English, "No insulation layer selected"},
        // Earlier versions stored the German word in every language.
        {NameField::PlantBridge, "direkt", UKEnglish, "Directly entered thermal bridge"},
        {NameField::PlantBridge, "direkt", French, "Pont thermique saisi directement"},
        // Earlier English versions named a direct entry so.
        {NameField::Cladding, "Enter Value", German, "direkte Eingabe"},
        {NameField::Medium, "Enter Value", UKEnglish, "Direct entry"},
        {NameField::PlantBridge, "Outdoor pipe hanger", German, "Rohraufhängung im Freien"},
        // Names a user typed or took from the database stay as they are.
        {NameField::Medium, "Heizungswasser 60 °C", UKEnglish, "Heizungswasser 60 °C"},
        {NameField::Climate, "Helsinki, ulkoilma", German, "Helsinki, ulkoilma"},
        {NameField::PlantBridge, "Flansch DN 80", Finnish, "Flansch DN 80"},
        {NameField::Medium, "", German, ""},
        // A program's name of another field is a name the user gave this one.
        {NameField::Layer, "Suora syöttö", German, "Suora syöttö"},
        {NameField::Climate, "direkt", English, "direkt"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shownName(c.field, c.stored, c.language), c.shown) << c.stored;
}

// Stored back from a window, a name only shown in another language keeps the bytes it was
// saved with; a name the user changed is stored as it now stands.
TEST(ProgramNames, ARecordKeepsTheNameItWasSavedWith)
{
    const struct {
        const char *shown;
        const char *stored;
        const char *kept;
    } cases[] = {
        {"Fluid flow", "Nestemäinen väliaine", "Nestemäinen väliaine"},
        {"Gaseous flow", "Nestemäinen väliaine", "Gaseous flow"},
        {"Heating water 60 °C", "Nestemäinen väliaine", "Heating water 60 °C"},
        {"Fluid flow", "Heating water 60 °C", "Fluid flow"},
        {"Fluid flow", "", "Fluid flow"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(keptName(NameField::Medium, c.shown, c.stored, English), c.kept) << c.shown;
}

} // namespace
} // namespace quilora
