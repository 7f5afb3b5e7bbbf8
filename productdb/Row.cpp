#include "Row.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace quilora::productdb {

namespace {

bool isFraction(const QVariant &value)
{
    const int type = value.metaType().id();
    return type == QMetaType::Double || type == QMetaType::Float;
}

int clampedInteger(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::nearbyint(value);
    if (rounded <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (rounded >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

} // namespace

Row::Row(const TableLayout &table, qint64 satz, QVariantList values)
    : table_(&table), satz_(satz), values_(std::move(values))
{
    if (values_.size() != static_cast<qsizetype>(table.columns.size()))
        throw std::invalid_argument("row of " + std::string(table.name) +
                                    " with a wrong number of values");
}

const QVariant &Row::value(int position) const
{
    if (position < 0 || position >= values_.size())
        throw std::out_of_range("no position " + std::to_string(position) + " in " +
                                std::string(table_->name));
    return values_[position];
}

const QVariant &Row::value(std::string_view column) const
{
    return value(positionOf(column));
}

int Row::integer(int position) const
{
    const QVariant &stored = value(position);
    if (stored.isNull())
        return 0;
    if (isFraction(stored))
        return clampedInteger(stored.toDouble());
    bool ok = false;
    const qlonglong whole = stored.toLongLong(&ok);
    if (!ok)
        return clampedInteger(stored.toDouble());
    return clampedInteger(static_cast<double>(whole));
}

double Row::number(int position) const
{
    const QVariant &stored = value(position);
    return stored.isNull() ? 0.0 : stored.toDouble();
}

bool Row::boolean(int position) const
{
    const QVariant &stored = value(position);
    if (stored.isNull())
        return false;
    if (stored.metaType().id() == QMetaType::QString)
        return stored.toBool();
    return stored.toDouble() != 0.0;
}

QString Row::text(int position) const
{
    const QVariant &stored = value(position);
    return stored.isNull() ? QString() : stored.toString();
}

QByteArray Row::bytes(int position) const
{
    const QVariant &stored = value(position);
    return stored.isNull() ? QByteArray() : stored.toByteArray();
}

int Row::positionOf(std::string_view column) const
{
    const int position = table_->position(column);
    if (position < 0)
        throw std::out_of_range("no column " + std::string(column) + " in " +
                                std::string(table_->name));
    return position;
}

} // namespace quilora::productdb
