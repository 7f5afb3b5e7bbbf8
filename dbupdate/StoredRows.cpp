#include "StoredRows.h"

#include <QString>
#include <QVariant>

#include <algorithm>
#include <limits>

namespace quilora::dbupdate {

using productdb::StorageClass;

bool StoredRows::read(productdb::SqliteStatement &query)
{
    const int columns = static_cast<int>(table_->columns.size());
    while (query.step()) {
        satz_.push_back(query.integerColumn(0));
        for (int position = 1; position <= columns; ++position) {
            Field field{query.storageClass(position), 0, {0}};
            switch (field.storage) {
            case StorageClass::Integer:
                field.integer = query.integerColumn(position);
                break;
            case StorageClass::Real:
                field.real = query.realColumn(position);
                break;
            case StorageClass::Text: {
                const std::u16string_view text = query.textColumn(position);
                field.offset = texts_.size();
                field.size = static_cast<quint32>(text.size());
                texts_.append(text);
                break;
            }
            case StorageClass::Blob: {
                const QByteArrayView bytes = query.bytesColumn(position);
                field.offset = static_cast<std::size_t>(bytes_.size());
                field.size = static_cast<quint32>(bytes.size());
                bytes_.append(bytes);
                break;
            }
            case StorageClass::Null:
                break;
            }
            fields_.push_back(field);
        }
    }
    return !query.failed();
}

int StoredRows::integer(qsizetype row, std::string_view column) const
{
    const int position = table_->position(column);
    if (position >= 0) {
        const Field &stored = field(row, position);
        if (stored.storage == StorageClass::Null)
            return 0;
        if (stored.storage == StorageClass::Integer) {
            constexpr qint64 lowest = std::numeric_limits<int>::min();
            constexpr qint64 highest = std::numeric_limits<int>::max();
            return static_cast<int>(std::clamp(stored.integer, lowest, highest));
        }
    }
    return this->row(row).integer(column);
}

productdb::Row StoredRows::row(qsizetype row) const
{
    QVariantList values;
    const int columns = static_cast<int>(table_->columns.size());
    values.reserve(columns);
    for (int position = 0; position < columns; ++position) {
        const Field &stored = field(row, position);
        switch (stored.storage) {
        case StorageClass::Integer:
            values.append(QVariant(static_cast<qlonglong>(stored.integer)));
            break;
        case StorageClass::Real:
            values.append(QVariant(stored.real));
            break;
        case StorageClass::Null:
            values.append(QVariant(QMetaType::fromType<QString>()));
            break;
        case StorageClass::Blob:
            // SQLite hands out an empty blob without any bytes, which the driver makes a
            // null byte array.
            values.append(QVariant(stored.size == 0 ? QByteArray() : bytes(stored).toByteArray()));
            break;
        case StorageClass::Text: {
            const std::u16string_view stored16 = text(stored);
            values.append(QVariant(
                QString(reinterpret_cast<const QChar *>(stored16.data()), stored16.size())));
            break;
        }
        }
    }
    return productdb::Row(*table_, satz(row), std::move(values));
}

} // namespace quilora::dbupdate
