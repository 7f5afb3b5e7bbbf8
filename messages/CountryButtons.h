#pragma once

#include "messages/TVersionSprache.h"

#include <array>

namespace quilora {

// How a country button treats the tick "results in english".
enum class ResultsInEnglish {
    AlreadyEnglish, // the button's output language is English anyway
    Honoured,       // a tick turns the output language into English
    NotConsulted,   // the button keeps its own output language
};

struct CountryButton {
    const char *name;  // objectName of the button
    const char *label; // text above the button
    int row;           // 1 or 2
    int column;        // 1..6
    bool shown;
    int Spracheeinstellung;
    int Sprache;
    int AusgabeSprache;
    const char *Waehrung;
    ResultsInEnglish resultsInEnglish;
    bool setsProductFields;
    bool Datenbankschutz;
};

inline constexpr std::array<CountryButton, 11> countryButtons = {{
    {"BitBtn1", "KR International", 1, 1, true, 2, 2, 2, "EUR", ResultsInEnglish::AlreadyEnglish,
     true, false},
    {"BitBtn2", "KR Germany", 1, 2, true, 1, 1, 1, "EUR", ResultsInEnglish::Honoured, true, false},
    {"BitBtn3", "KR French", 1, 3, true, 3, 3, 3, "EUR", ResultsInEnglish::Honoured, true, false},
    {"BitBtn4", "KR Spain", 1, 4, true, 4, 4, 4, "EUR", ResultsInEnglish::Honoured, true, false},
    {"BitBtn5", "KR South Africa", 1, 5, true, 6, 2, 2, "ZAR", ResultsInEnglish::AlreadyEnglish,
     false, true},
    {"BitBtn11", "KR Japan", 1, 6, false, 2, 13, 13, "JPY", ResultsInEnglish::Honoured, true,
     false},
    {"BitBtn7", "KR Denmark", 2, 1, true, 7, 2, 2, "DKK", ResultsInEnglish::AlreadyEnglish, true,
     false},
    {"BitBtn8", "KR Netherland", 2, 2, true, 5, 5, 5, "EUR", ResultsInEnglish::NotConsulted, true,
     false},
    {"BitBtn6", "KR UK", 2, 3, true, 10, 10, 10, "GBP", ResultsInEnglish::NotConsulted, true,
     false},
    {"BitBtn9", "KR Italian", 2, 4, false, 11, 11, 11, "EUR", ResultsInEnglish::Honoured, true,
     false},
    {"BitBtn10", "KR Finland", 2, 5, false, 2, 12, 12, "EUR", ResultsInEnglish::Honoured, true,
     false},
}};

// The dialog's check boxes as they stand when a country button is clicked.
struct CountryDialogBoxes {
    bool hideSelection = false;    // CheckBox1 "hide this selection"
    bool resultsInEnglish = false; // CheckBox2 "results in english"
    bool checkUpdate = false;      // CheckBox3 "check update automatically"
};

// Flags of the running program that the dialog sets; they are not stored.
struct RunFlags {
    bool Datenbankschutz = false; // write protection of the product database
    bool updatecheck = false;     // check for a newer release at start-up
};

// What a click on a country button does to the record, and the flags it gives this run.
RunFlags applyCountryButton(const CountryButton &button, const CountryDialogBoxes &boxes,
                            TVersionSprache &record);

// A tick given to "results in english" makes the output English at once; unticking changes
// nothing.
void applyResultsInEnglishClick(bool tickedAfterClick, TVersionSprache &record);

// The program's flags for this run; false until the dialog sets them.
extern bool Datenbankschutz;
extern bool updatecheck;

} // namespace quilora
