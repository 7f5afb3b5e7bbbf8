#pragma once

#include "Kinds.h"
#include "Ownership.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <string_view>
#include <utility>

namespace quilora::productdb {

// Values for some columns of one row, by column name.
using FieldValues = QList<std::pair<std::string_view, QVariant>>;

// The name row of a catalogue or an entry. Infotext is stored only where the table has it.
struct NameRow {
    QString name;
    int spracheId = 0;
    int kennung = userKennung;
    QString infotext{};
};

// A record to add: its name row, its value rows (Produkt_ID is set by the insert) and, for
// materials, its thicknesses. Where the entry name table carries Auswahl (thermal bridges)
// it takes the first value row's Auswahl.
struct NewRecord {
    NameRow name;
    QList<FieldValues> valueRows;
    QList<double> thicknesses{};
};

// The record a user's insert starts with: the name, the data set, Kennung 1001, one value
// row with the kind's values at 0, Auswahl (media and thermal bridges) and the picture
// (thermal bridges) as given, and for materials one thickness of 20 mm.
NewRecord userRecord(Kind kind, int spracheId, const QString &name, int auswahl = 0,
                     const QByteArray &picture = {});

} // namespace quilora::productdb
