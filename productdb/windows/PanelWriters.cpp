#include "PanelWriters.h"

#include "CladdingPanel.h"
#include "ClimatePanel.h"
#include "MaterialPanel.h"
#include "MediumPanel.h"
#include "ThermalBridgePanel.h"
#include "WindowMessages.h"
#include "platform/Dialogs.h"
#include "productdb/Ownership.h"
#include "productdb/ProductChanges.h"
#include "productdb/ProductLists.h"

#include <QLineEdit>

#include <algorithm>
#include <functional>

namespace quilora::productdb {

namespace {

enum : int {
    MsgKeineZahlImFeld = 398,
};

PanelWriteResult protectedEntry()
{
    refuse(RecordProtected);
    return {WriteStatus::Protected};
}

PanelWriteResult refusedNumber(QLineEdit &field)
{
    dialogs().showMessage(DialogKind::Warning,
                          messageText(MsgKeineZahlImFeld) + field.accessibleName());
    field.setFocus();
    field.selectAll();
    return {WriteStatus::RefusedNumber};
}

PanelWriteResult databaseError(const QString &error)
{
    dialogs().showMessage(DialogKind::Error, error);
    return {WriteStatus::Failed, {}, error};
}

void setValue(FieldValues &values, std::string_view column, const QVariant &value)
{
    for (auto &[name, stored] : values) {
        if (name == column) {
            stored = value;
            return;
        }
    }
    values.append({column, value});
}

// Completes the values read from the panel before they are stored; a result to return
// instead when the write cannot go on.
using Completion = std::function<std::optional<PanelWriteResult>(FieldValues &)>;

// The steps every writer shares: ownership, the fields as numbers, one transaction over
// every value row of the entry, the decimal comma afterwards. `written` runs after a
// successful write, before the comma is put back.
PanelWriteResult writePanel(DetailPanel &panel, QSqlDatabase db, const std::optional<Row> &entry,
                            const Completion &complete = {},
                            const std::function<void()> &written = {})
{
    if (!entry || !mayChange(entry->integer(kennungColumn)))
        return protectedEntry();
    PanelValues read = panel.readValues();
    if (!read.ok())
        return refusedNumber(*read.refusedField);
    if (complete) {
        if (std::optional<PanelWriteResult> stop = complete(read.values))
            return *stop;
    }
    const ChangeResult change = ProductChanges(db).writeValues(panel.kind(), *entry, read.values);
    switch (change.status) {
    case ChangeStatus::Done:
        break;
    case ChangeStatus::Protected:
        return protectedEntry();
    default:
        return databaseError(change.error);
    }
    if (written)
        written();
    panel.Punkt_Komma_Pruefung();
    return {};
}

} // namespace

PanelWriteResult Produktwertedaemmstoffeinlesen(MaterialPanel &panel, QSqlDatabase db,
                                                const std::optional<Row> &entry)
{
    FitOutcome outcome;
    const auto fit = [&](FieldValues &values) -> std::optional<PanelWriteResult> {
        outcome = KoeffizientenPD(panel.fitInput());
        if (!outcome.K)
            return PanelWriteResult{WriteStatus::FitRefused, outcome.notices};
        static constexpr std::string_view coefficients[] = {"K1", "K2", "K3", "K4"};
        for (int i = 0; i < 4; ++i)
            setValue(values, coefficients[i], (*outcome.K)[i]);
        if (outcome.clearSupportPoints) {
            static constexpr std::string_view points[] = {
                "Mitteltemp1", "Mitteltemp2", "Mitteltemp3", "Mitteltemp4",
                "Wltf1",       "Wltf2",       "Wltf3",       "Wltf4"};
            for (std::string_view column : points)
                setValue(values, column, 0.0);
        }
        if (outcome.Wltf1)
            setValue(values, "Wltf1", *outcome.Wltf1);
        return std::nullopt;
    };
    PanelWriteResult result = writePanel(panel, db, entry, fit, [&] { panel.showFit(outcome); });
    if (result.status == WriteStatus::Written)
        result.notices = outcome.notices;
    return result;
}

PanelWriteResult Produktwertemedieneinlesen(MediumPanel &panel, QSqlDatabase db,
                                            const std::optional<Row> &entry)
{
    return writePanel(panel, db, entry);
}

PanelWriteResult Produktwertemanteleinlesen(CladdingPanel &panel, QSqlDatabase db,
                                            const std::optional<Row> &entry)
{
    return writePanel(panel, db, entry);
}

PanelWriteResult Klimadateneinlesen(ClimatePanel &panel, QSqlDatabase db,
                                    const std::optional<Row> &entry)
{
    return writePanel(panel, db, entry);
}

PanelWriteResult WBeinlesen(ThermalBridgePanel &panel, QSqlDatabase db,
                            const std::optional<Row> &entry)
{
    // With no kind selected the value row keeps its Auswahl; stating it makes the name rows
    // follow it in the same transaction.
    const auto storedKind = [&](FieldValues &values) -> std::optional<PanelWriteResult> {
        const bool selected = std::any_of(values.begin(), values.end(), [](const auto &value) {
            return value.first == "Auswahl";
        });
        if (!selected) {
            ProductLists lists(db);
            const std::optional<Row> stored =
                lists.valueRow(Kind::ThermalBridges, entry->integer(produktIdColumn));
            if (!lists.lastError().isEmpty())
                return databaseError(lists.lastError());
            values.prepend({"Auswahl", stored ? stored->integer("Auswahl") : 0});
        }
        return std::nullopt;
    };
    return writePanel(panel, db, entry, storedKind);
}

PanelWriteResult writeDetailPanel(DetailPanel &panel, QSqlDatabase db,
                                  const std::optional<Row> &entry)
{
    switch (panel.kind()) {
    case Kind::Materials:
        return Produktwertedaemmstoffeinlesen(dynamic_cast<MaterialPanel &>(panel), db, entry);
    case Kind::Media:
        return Produktwertemedieneinlesen(dynamic_cast<MediumPanel &>(panel), db, entry);
    case Kind::Claddings:
        return Produktwertemanteleinlesen(dynamic_cast<CladdingPanel &>(panel), db, entry);
    case Kind::Climates:
        return Klimadateneinlesen(dynamic_cast<ClimatePanel &>(panel), db, entry);
    case Kind::ThermalBridges:
        break;
    }
    return WBeinlesen(dynamic_cast<ThermalBridgePanel &>(panel), db, entry);
}

} // namespace quilora::productdb
