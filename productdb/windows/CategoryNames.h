#pragma once

#include "productdb/Kinds.h"

#include <QtGlobal>

namespace quilora::productdb {

// The controls of one category of the database window, by object name, and its captions.
struct CategoryNames {
    Kind kind;
    const char *item;          // item of RadioGroup1, also the caption under the button
    const char *button;        // category button
    const char *buttonHint;    // its hint
    const char *label;         // caption label under the button
    const char *listPanel;     // upper band: the lists
    const char *catalogueGrid; //
    const char *catalogueNavigator;
    const char *catalogueCaption; // text above the catalogue list
    const char *entryGrid;
    const char *entryNavigator;
    const char *entryCaption;
    const char *valueGrid;      // hidden list of the entry's value rows
    const char *detailPanel;    // lower band: the selected entry's values
    const char *transferButton; // selection mode only; nullptr: the category has none
};

const CategoryNames &categoryNames(Kind kind);

// The window's names of the thickness list of materials.
inline constexpr char thicknessGrid[] = "DBGrid3";
inline constexpr char thicknessNavigator[] = "DBNavigator3";
inline constexpr char thicknessCaption[] =
    QT_TRANSLATE_NOOP("quilora::productdb::TForm7", "Dicken");

} // namespace quilora::productdb
