#pragma once

#include "productdb/Kinds.h"
#include "productdb/NewRecords.h"
#include "productdb/Row.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>
#include <string_view>

class QGridLayout;
class QLineEdit;

namespace quilora::productdb {

// A number field of a panel and the value column it stands for, shown in the fixed format
// with at least `decimals` decimals, right-aligned in `width` characters. Fields without a
// column are filled and read by their panel itself.
// The panels' texts belong to the database window: they are translated in its context, and
// tables of them mark each text with QT_TRANSLATE_NOOP in that context.
QString databaseWindowText(const char *source);

struct NumberField {
    const char *objectName;
    const char *label; // the German caption beside the field, translated when shown
    const char *unit;
    std::string_view column{};
    int width = 0;
    int decimals = 0;
};

// The value columns a panel's fields give, or the first field whose text is no number.
struct PanelValues {
    FieldValues values;
    QLineEdit *refusedField = nullptr;

    bool ok() const { return refusedField == nullptr; }
};

// What the five detail panels of the database window share: the kind of record they show,
// the name field the window fills from the entry list, and the number fields that show a
// decimal comma. A panel keeps no state beyond its fields.
class DetailPanel : public QWidget {
public:
    // Fills the fields from the entry's value row with the decimal comma. With no row every
    // field is emptied, so the panel never shows another entry's values.
    virtual void showValues(const std::optional<Row> &valueRow);

    // The value columns as the fields give them (a decimal comma or point both read), or the
    // first field whose text is no number. A field left empty gives 0.
    virtual PanelValues readValues() const;

    // Whether the fields show a value row (false after showValues without one).
    bool showsValues() const { return showsValues_; }

    Kind kind() const { return kind_; }

    // The entry's name (and, where the panel has the field, its info text) as the entry list
    // shows it; names are edited in the list, not here.
    virtual void showEntryName(const QString &name, const QString &infotext = {});
    QLineEdit *nameField() const { return nameField_; }

    // The number fields of the decimal conversion.
    const QList<QLineEdit *> &decimalFields() const { return decimalFields_; }
    void Punkt_Komma_Pruefung();
    void Komma_Punkt_Pruefung();

    // Makes the value fields active or inactive (the window decides from the entry's
    // ownership).
    virtual void setValuesEditable(bool editable);

protected:
    DetailPanel(Kind kind, const QString &objectName, const QString &nameFieldName,
                QWidget *parent);

    // The grid of caption, field and unit, below the name field; made at the first call.
    QGridLayout &fieldGrid();

    // The field in the next row of `grid`: caption, field, unit. The field's accessible name
    // is its caption, by which a refused value names its field.
    QLineEdit *addNumberField(QGridLayout &grid, const NumberField &numberField);

private:
    struct Bound {
        QLineEdit *field;
        NumberField numberField;
    };

    Kind kind_;
    QLineEdit *nameField_;
    QGridLayout *fieldGrid_ = nullptr;
    QList<QLineEdit *> decimalFields_;
    QList<Bound> columnFields_;
    bool showsValues_ = false;
};

// The number a field holds; empty, and `read` names the field, when its text is none.
std::optional<double> readNumberField(QLineEdit *field, PanelValues &read);

} // namespace quilora::productdb
