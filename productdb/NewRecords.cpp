#include "NewRecords.h"

namespace quilora::productdb {

NewRecord userRecord(Kind kind, int spracheId, const QString &name, int auswahl,
                     const QByteArray &picture)
{
    const KindTables &tables = kindTables(kind);
    FieldValues values;
    if (tables.valueLayout().has("Auswahl"))
        values.append({"Auswahl", auswahl});
    for (std::string_view column : tables.zeroedValues)
        values.append({column, 0.0});
    if (tables.valueLayout().has("bmp"))
        values.append({"bmp", picture});
    NewRecord record{{name, spracheId, userKennung}, {values}};
    if (tables.hasThicknesses)
        record.thicknesses = {20.0};
    return record;
}

} // namespace quilora::productdb
