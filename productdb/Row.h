#pragma once

#include "TableLayout.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <string_view>

namespace quilora::productdb {

// One row of a table as read: its hidden key and the values of the listed columns in
// their order. Fields are read by name or by position in the table's column list; an empty
// (NULL) field reads as 0, false, an empty text or no bytes. A name or position the table
// does not have is a fault of the caller and throws std::out_of_range.
class Row {
public:
    Row(const TableLayout &table, qint64 satz, QVariantList values);

    const TableLayout &table() const { return *table_; }
    qint64 satz() const { return satz_; }

    // The stored value as it is; a null QVariant for an empty field.
    const QVariant &value(int position) const;
    const QVariant &value(std::string_view column) const;

    // A stored fraction is rounded to the nearest integer, a half to the even neighbour;
    // values beyond the 32-bit range are clamped to it.
    int integer(int position) const;
    int integer(std::string_view column) const { return integer(positionOf(column)); }
    double number(int position) const;
    double number(std::string_view column) const { return number(positionOf(column)); }
    bool boolean(int position) const;
    bool boolean(std::string_view column) const { return boolean(positionOf(column)); }
    QString text(int position) const;
    QString text(std::string_view column) const { return text(positionOf(column)); }
    QByteArray bytes(int position) const;
    QByteArray bytes(std::string_view column) const { return bytes(positionOf(column)); }

private:
    int positionOf(std::string_view column) const;

    const TableLayout *table_;
    qint64 satz_;
    QVariantList values_;
};

} // namespace quilora::productdb
