#include "ProductChanges.h"

#include "IdAllocation.h"
#include "Ownership.h"
#include "RowWrites.h"
#include "SqlNames.h"
#include "Transaction.h"

namespace quilora::productdb {

namespace {

// Kennung and id of a listed row as stored now.
struct Stored {
    bool found = false;
    int kennung = 0;
    int id = 0;
};

Stored reread(Transaction &transaction, const Row &row, const TableLayout &table,
              std::string_view idColumn)
{
    if (&row.table() != &table) {
        transaction.fail(QStringLiteral("a row of %1 where one of %2 belongs")
                             .arg(nameText(row.table().name), nameText(table.name)));
        return {};
    }
    const QVariantList fields =
        transaction.row(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ?")
                            .arg(quotedName(kennungColumn), quotedName(idColumn),
                                 quotedName(table.name), quotedName(surrogateKey)),
                        {row.satz()});
    if (fields.size() != 2) {
        transaction.fail(QStringLiteral("the row is no longer in ") + nameText(table.name));
        return {};
    }
    return {true, fields[0].toInt(), fields[1].toInt()};
}

ChangeResult commit(Transaction &transaction, ChangeResult result = {})
{
    QString error;
    if (!transaction.commit(&error))
        return {ChangeStatus::Failed, error};
    return result;
}

bool userOwned(int kennung, int)
{
    return mayChange(kennung);
}

// One transaction on a listed row whose stored Kennung (with its stored id) passes
// `allowed`; `change` makes the change and gives the result, which is committed when it
// says Done.
template <typename Allowed, typename Change>
ChangeResult changeListedRow(QSqlDatabase &db, const Row &row, const TableLayout &table,
                             std::string_view idColumn, Allowed allowed, Change change)
{
    Transaction transaction(db);
    const Stored stored = reread(transaction, row, table, idColumn);
    if (!stored.found)
        return {ChangeStatus::Failed, transaction.error()};
    if (!allowed(stored.kennung, stored.id))
        return {ChangeStatus::Protected};
    const ChangeResult result = change(transaction, stored);
    return result.done() ? commit(transaction, result) : result;
}

int addCatalogueIn(Transaction &transaction, Kind kind, const NameRow &catalogue)
{
    const KindTables &tables = kindTables(kind);
    const int katalogId = nextId(transaction, katalogIdColumn);
    insertRow(transaction, tables.catalogueLayout(),
              {{tables.catalogueNameColumn(), catalogue.name},
               {katalogIdColumn, katalogId},
               {spracheIdColumn, catalogue.spracheId},
               {kennungColumn, catalogue.kennung}});
    return katalogId;
}

QVariant firstAuswahl(const NewRecord &entry)
{
    if (!entry.valueRows.isEmpty()) {
        for (const auto &[column, value] : entry.valueRows.first()) {
            if (column == "Auswahl")
                return value;
        }
    }
    return 0;
}

int addEntryIn(Transaction &transaction, Kind kind, int katalogId, const NewRecord &entry)
{
    const KindTables &tables = kindTables(kind);
    if (!entry.thicknesses.isEmpty() && !tables.hasThicknesses) {
        transaction.fail(QStringLiteral("only materials have thicknesses"));
        return 0;
    }
    const int produktId = nextId(transaction, produktIdColumn);
    FieldValues name{{tables.entryNameColumn(), entry.name.name},
                     {produktIdColumn, produktId},
                     {spracheIdColumn, entry.name.spracheId},
                     {kennungColumn, entry.name.kennung}};
    if (tables.entryLayout().has("Infotext"))
        name.append({"Infotext", entry.name.infotext});
    if (tables.entryLayout().has("Auswahl"))
        name.append({"Auswahl", firstAuswahl(entry)});
    insertRow(transaction, tables.entryLayout(), name);
    insertRow(transaction, tableLayout(assignmentTable),
              {{katalogIdColumn, katalogId}, {produktIdColumn, produktId}});
    for (const FieldValues &values : entry.valueRows) {
        FieldValues row{{produktIdColumn, produktId}};
        row.append(values);
        insertRow(transaction, tables.valueLayout(), row);
    }
    for (double dicke : entry.thicknesses)
        insertRow(transaction, tableLayout(thicknessTable),
                  {{"Dicke", dicke}, {produktIdColumn, produktId}});
    return produktId;
}

NewRecord ownedByUser(NewRecord entry)
{
    entry.name.kennung = userKennung;
    return entry;
}

// Whether the thickness row belongs to material `produktId` as stored now; when it does not,
// the transaction fails.
bool ownsThickness(Transaction &transaction, int produktId, const Row &thickness)
{
    const QVariant owner = transaction.value(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
            .arg(quotedName(produktIdColumn), quotedName(thicknessTable), quotedName(surrogateKey)),
        {thickness.satz()});
    if (transaction.ok() && (owner.isNull() || owner.toInt() != produktId))
        transaction.fail(QStringLiteral("the thickness is not one of the material's"));
    return transaction.ok();
}

const TableLayout &materialNames()
{
    return kindTables(Kind::Materials).entryLayout();
}

} // namespace

ChangeResult ProductChanges::createUserCatalogue(Kind kind, const NewRecord &firstEntry)
{
    Transaction transaction(db_);
    ChangeResult result;
    result.katalogId =
        addCatalogueIn(transaction, kind, {QString(), firstEntry.name.spracheId, userKennung});
    result.produktId = addEntryIn(transaction, kind, result.katalogId, ownedByUser(firstEntry));
    return commit(transaction, result);
}

ChangeResult ProductChanges::createUserEntry(Kind kind, const Row &catalogue,
                                             const NewRecord &entry)
{
    return changeListedRow(db_, catalogue, kindTables(kind).catalogueLayout(), katalogIdColumn,
                           userOwned, [&](Transaction &transaction, const Stored &stored) {
                               ChangeResult result;
                               result.katalogId = stored.id;
                               result.produktId =
                                   addEntryIn(transaction, kind, stored.id, ownedByUser(entry));
                               return result;
                           });
}

ChangeResult ProductChanges::deleteEntry(Kind kind, const Row &entry)
{
    const KindTables &tables = kindTables(kind);
    return changeListedRow(
        db_, entry, tables.entryLayout(), produktIdColumn, userOwned,
        [&](Transaction &transaction, const Stored &stored) {
            deleteRows(transaction, tableLayout(assignmentTable), produktIdColumn, stored.id);
            deleteRows(transaction, tables.valueLayout(), produktIdColumn, stored.id);
            if (tables.hasThicknesses)
                deleteRows(transaction, tableLayout(thicknessTable), produktIdColumn, stored.id);
            deleteRows(transaction, tables.entryLayout(), produktIdColumn, stored.id);
            return ChangeResult{};
        });
}

ChangeResult ProductChanges::deleteCatalogue(Kind kind, const Row &catalogue)
{
    const KindTables &tables = kindTables(kind);
    return changeListedRow(
        db_, catalogue, tables.catalogueLayout(), katalogIdColumn, userOwned,
        [&](Transaction &transaction, const Stored &stored) {
            const QVariant members = transaction.value(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                    .arg(quotedName(assignmentTable), quotedName(katalogIdColumn)),
                {stored.id});
            if (members.toInt() > 0)
                return ChangeResult{ChangeStatus::HasMembers};
            deleteRows(transaction, tables.catalogueLayout(), katalogIdColumn, stored.id);
            return ChangeResult{};
        });
}

ChangeResult ProductChanges::renameCatalogue(Kind kind, const Row &catalogue, const QString &name)
{
    const KindTables &tables = kindTables(kind);
    return changeListedRow(db_, catalogue, tables.catalogueLayout(), katalogIdColumn, nameEditable,
                           [&](Transaction &transaction, const Stored &) {
                               updateRows(transaction, tables.catalogueLayout(),
                                          {{tables.catalogueNameColumn(), name}}, surrogateKey,
                                          catalogue.satz());
                               return ChangeResult{};
                           });
}

ChangeResult ProductChanges::renameEntry(Kind kind, const Row &entry, int katalogId,
                                         const QString &name)
{
    const KindTables &tables = kindTables(kind);
    return changeListedRow(
        db_, entry, tables.entryLayout(), produktIdColumn,
        [katalogId](int kennung, int) { return nameEditable(kennung, katalogId); },
        [&](Transaction &transaction, const Stored &) {
            updateRows(transaction, tables.entryLayout(), {{tables.entryNameColumn(), name}},
                       surrogateKey, entry.satz());
            return ChangeResult{};
        });
}

ChangeResult ProductChanges::writeValues(Kind kind, const Row &entry, const FieldValues &values)
{
    const KindTables &tables = kindTables(kind);
    return changeListedRow(
        db_, entry, tables.entryLayout(), produktIdColumn, userOwned,
        [&](Transaction &transaction, const Stored &stored) {
            for (const auto &[column, value] : values) {
                if (column == produktIdColumn)
                    transaction.fail(QStringLiteral("the Produkt_ID of a value row stays"));
                if (column == "Auswahl" && tables.entryLayout().has(column))
                    updateRows(transaction, tables.entryLayout(), {{column, value}},
                               produktIdColumn, stored.id);
            }
            if (updateRows(transaction, tables.valueLayout(), values, produktIdColumn, stored.id) ==
                0) {
                FieldValues row{{produktIdColumn, stored.id}};
                row.append(values);
                insertRow(transaction, tables.valueLayout(), row);
            }
            return ChangeResult{};
        });
}

ChangeResult ProductChanges::insertThickness(const Row &material, double dicke)
{
    return changeListedRow(db_, material, materialNames(), produktIdColumn, userOwned,
                           [&](Transaction &transaction, const Stored &stored) {
                               insertRow(transaction, tableLayout(thicknessTable),
                                         {{"Dicke", dicke}, {produktIdColumn, stored.id}});
                               return ChangeResult{};
                           });
}

ChangeResult ProductChanges::changeThickness(const Row &material, const Row &thickness,
                                             double dicke)
{
    return changeListedRow(db_, material, materialNames(), produktIdColumn, userOwned,
                           [&](Transaction &transaction, const Stored &stored) {
                               if (ownsThickness(transaction, stored.id, thickness))
                                   updateRows(transaction, tableLayout(thicknessTable),
                                              {{"Dicke", dicke}}, surrogateKey, thickness.satz());
                               return ChangeResult{};
                           });
}

ChangeResult ProductChanges::deleteThickness(const Row &material, const Row &thickness)
{
    return changeListedRow(db_, material, materialNames(), produktIdColumn, userOwned,
                           [&](Transaction &transaction, const Stored &stored) {
                               if (ownsThickness(transaction, stored.id, thickness))
                                   deleteRows(transaction, tableLayout(thicknessTable),
                                              surrogateKey, thickness.satz());
                               return ChangeResult{};
                           });
}

ChangeResult ProductChanges::addCatalogue(Kind kind, const NameRow &catalogue)
{
    Transaction transaction(db_);
    ChangeResult result;
    result.katalogId = addCatalogueIn(transaction, kind, catalogue);
    return commit(transaction, result);
}

ChangeResult ProductChanges::addEntry(Kind kind, int katalogId, const NewRecord &entry)
{
    Transaction transaction(db_);
    ChangeResult result;
    result.katalogId = katalogId;
    result.produktId = addEntryIn(transaction, kind, katalogId, entry);
    return commit(transaction, result);
}

} // namespace quilora::productdb
