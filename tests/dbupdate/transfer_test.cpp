/*
 * Copies user records from an old fixture database into a new one with transferUserRecords and
 * compares the resulting rows with literal text. User records get fresh ids after the highest
 * delivered ones, and their links and value rows follow the new ids. A transfer is all or nothing:
 * on an error the new database keeps its delivered contents and the result names the cause. With a
 * source identity passed along, the new database also stores a mark that holdsRecordsOf can check
 * later.
 */
#include "FixtureDatabase.h"
#include "ThreadlessChild.h"

#include "dbupdate/UserRecordTransfer.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quilora::dbupdate {
namespace {

using testing::FixtureDatabase;

class TransferTest : public ::testing::Test {
protected:
    // Already called by the initialisers of old_ and new_, so it may use nothing but folder_.
    QString file(const char *name) const { return folder_.filePath(QString::fromLatin1(name)); }

    // Must stay the first member: the databases are created inside it, and being destroyed in
    // reverse order they are gone before the folder is deleted.
    QTemporaryDir folder_;
    FixtureDatabase old_{file("old.mdb")};
    FixtureDatabase new_{file("new.mdb")};
};

// Builds expected results in the form rows() returns: one string per row, columns joined by '|',
// with nothing between the bars for an empty value.
QStringList list(std::initializer_list<const char *> rows)
{
    QStringList texts;
    for (const char *row : rows)
        texts.append(QString::fromUtf8(row));
    return texts;
}

TEST_F(TransferTest, UserRecordsArriveUnderNewIdsInKindAndNameOrder)
{
    testing::fillOldDatabase(old_);
    testing::fillNewDatabase(new_);
    const TransferResult result = transferUserRecords(old_.db(), new_.db());
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // The five are Eigene, Klima, Medien, Mantel and Bruecken; the six entries are a, b, k, m, p
    // and w.
    EXPECT_EQ(result.catalogues, 5);
    EXPECT_EQ(result.entries, 6);

    // Catalogues keep Kennung (1005 stays), entries get 1001; "a" before "b".
    EXPECT_EQ(new_.rows("SELECT Materialkatalog, Katalog_ID, Sprache_ID, Kennung"
                        " FROM Sprache_Produktkatalog ORDER BY Katalog_ID"),
              list({"Werk neu|10|1|1", "Eigene|11|1|1005"}));
    // The delivered record has id 100, so user records start at 101. Counting goes on across the
    // kinds: materials take 101 and 102, the outdoor climate 103, the medium 104, and so on up to
    // 106. Catalogues do the same from 11 to 15.
    EXPECT_EQ(new_.rows("SELECT Material, Produkt_ID, Sprache_ID, Kennung FROM Sprache_Produkt"
                        " ORDER BY Produkt_ID"),
              list({"Werkstoff|100|1|1", "a|101|1|1001", "b|102|1|1001"}));
    EXPECT_EQ(
        new_.rows("SELECT Aussenklimakatalogname, Katalog_ID FROM Sprache_Aussenklimakatalog"),
        list({"Klima|12"}));
    EXPECT_EQ(new_.rows("SELECT Aussenklimaname, Produkt_ID, Infotext, Kennung"
                        " FROM Sprache_Aussenklima"),
              list({"k|103|Info k|1001"}));
    EXPECT_EQ(new_.rows("SELECT Mediumkatalogname, Katalog_ID FROM Sprache_Medienkatalog"),
              list({"Medien|13"}));
    EXPECT_EQ(new_.rows("SELECT Mediumname, Produkt_ID FROM Sprache_Medien"), list({"m|104"}));
    EXPECT_EQ(new_.rows("SELECT Katalogname, Katalog_ID FROM Sprache_Mantelkatalog"),
              list({"Mantel|14"}));
    EXPECT_EQ(new_.rows("SELECT Mantelname, Produkt_ID FROM Sprache_Mantel"), list({"p|105"}));
    EXPECT_EQ(new_.rows("SELECT WBkatalogname, Katalog_ID FROM Sprache_WBkatalog"),
              list({"Bruecken|15"}));
    EXPECT_EQ(new_.rows("SELECT WBname, Produkt_ID, Infotext, Kennung, Auswahl FROM Sprache_WB"),
              list({"w|106|Info w|1001|1"}));
    // One table links the entries of all kinds to their catalogues, so ids shared between two
    // kinds would mix up their links. Sorting by Satz shows the order in which the links were
    // written.
    EXPECT_EQ(new_.rows("SELECT Katalog_ID, Produkt_ID FROM Zuordung_Produkt_Katalog"
                        " ORDER BY Satz"),
              list({"10|100", "11|101", "11|102", "12|103", "13|104", "14|105", "15|106"}));

    // Factory entries and user entries of factory or Kennung-0 catalogues stayed behind.
    EXPECT_TRUE(new_.rows("SELECT Material FROM Sprache_Produkt WHERE Material IN ('c','u','v')")
                    .isEmpty());
    // One delivered catalogue plus one from the user, so none of the other old material catalogues
    // came along.
    EXPECT_EQ(new_.rows("SELECT COUNT(*) FROM Sprache_Produktkatalog"), list({"2"}));
}

TEST_F(TransferTest, ValuesThicknessesAndPicturesArriveAsTheyAre)
{
    testing::fillOldDatabase(old_);
    testing::fillNewDatabase(new_);
    ASSERT_TRUE(transferUserRecords(old_.db(), new_.db()).ok());

    // Record 61 of the old database is 101 here, and 60 is 102. The value rows have to be looked
    // up under the new ids.
    EXPECT_EQ(new_.rows("SELECT Produkt_ID, Funktion, K1, K2, sd, maxtempinnen, Hersteller,"
                        " Rohrgeometrie, Mitteltemp1, Wltf1, Memo1 FROM Produktwerte"
                        " WHERE Produkt_ID = 101"),
              list({"101|1|0.0315|0.25|0.5|650|1|1|10|0.035|Memo a"}));
    EXPECT_EQ(new_.rows("SELECT Direkteingabe FROM Produktwerte WHERE Produkt_ID = 102"),
              list({"1"}));
    // 12,5 mm stays 12,5 mm.
    EXPECT_EQ(new_.rows("SELECT Dicke FROM Dicken WHERE Produkt_ID = 101 ORDER BY Dicke"),
              list({"12.5", "20"}));
    EXPECT_TRUE(new_.rows("SELECT Dicke FROM Dicken WHERE Produkt_ID = 102").isEmpty());

    // Value rows: two, one and none arrive as two, one and none; an empty Wind stays empty.
    EXPECT_EQ(new_.rows("SELECT Temperatur, Wind, relFeuchte FROM Aussenklimawerte"
                        " WHERE Produkt_ID = 103 ORDER BY Satz"),
              list({"-10.5|4|80", "5||60"}));
    EXPECT_EQ(new_.rows("SELECT Auswahl, Rohdichte, Waermekapazitaet, lambda, Temperatur, Druck"
                        " FROM Medienwerte WHERE Produkt_ID = 104"),
              list({"1|1.2|1.005|0.026|20|101325"}));
    EXPECT_EQ(new_.rows("SELECT COUNT(*) FROM Mantelwerte"), list({"0"}));

    // The expected side is read from the old database, where the record has id 67. hex() turns the
    // picture into text, so a single changed byte shows.
    EXPECT_EQ(new_.rows("SELECT hex(bmp), Auswahl, Zuschlaglambda, kWBAWB FROM WBwerte"
                        " WHERE Produkt_ID = 106"),
              old_.rows("SELECT hex(bmp), Auswahl, Zuschlaglambda, kWBAWB FROM WBwerte"
                        " WHERE Produkt_ID = 67"));
}

TEST_F(TransferTest, OldDatabaseIsOnlyRead)
{
    testing::fillOldDatabase(old_);
    // Read from the file rather than through old_, before and after the transfer, so a write by
    // the transfer would show.
    const QStringList before = testing::contentsOf(file("old.mdb"));
    ASSERT_TRUE(transferUserRecords(old_.db(), new_.db()).ok());
    EXPECT_EQ(testing::contentsOf(file("old.mdb")), before);
}

TEST_F(TransferTest, EmptyUserCatalogueKeepsItsIdToItself)
{
    // The empty catalogue sorts first and uses up id 11, so 'B voll' becomes 12. The link 51 to 60
    // must then arrive as 12 to 101; a link to 11 would put the record into the wrong catalogue.
    old_.exec("INSERT INTO Sprache_Produktkatalog (Materialkatalog, Katalog_ID, Sprache_ID,"
              " Kennung) VALUES ('A leer', 50, 1, 1001), ('B voll', 51, 1, 1001)");
    old_.exec("INSERT INTO Sprache_Produkt (Material, Produkt_ID, Sprache_ID, Kennung)"
              " VALUES ('x', 60, 1, 1001)");
    old_.exec("INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES (51, 60)");
    testing::fillNewDatabase(new_);
    ASSERT_TRUE(transferUserRecords(old_.db(), new_.db()).ok());
    EXPECT_EQ(new_.rows("SELECT Materialkatalog, Katalog_ID FROM Sprache_Produktkatalog"
                        " WHERE Kennung = 1001 ORDER BY Katalog_ID"),
              list({"A leer|11", "B voll|12"}));
    // The condition leaves out the delivered link between 10 and 100.
    EXPECT_EQ(new_.rows("SELECT Katalog_ID, Produkt_ID FROM Zuordung_Produkt_Katalog"
                        " WHERE Produkt_ID > 100"),
              list({"12|101"}));
}

// A catalogue and a record named in two data sets stay one catalogue and one record with
// both names; a record in two user catalogues stays one record in both.
TEST_F(TransferTest, EveryDataSetArrivesAndRecordsStayOne)
{
    // Rows with the same Katalog_ID are one catalogue named once per Sprache_ID. The new database
    // is empty in this test, so numbering starts at 1: catalogue 50 becomes 1, 51 becomes 2 and
    // record 60 becomes 1.
    old_.exec("INSERT INTO Sprache_Medienkatalog (Mediumkatalogname, Katalog_ID, Sprache_ID,"
              " Kennung) VALUES ('Eigene', 50, 1, 1001), ('Own', 50, 2, 1001),"
              " ('Zweiter', 51, 1, 1001)");
    old_.exec("INSERT INTO Sprache_Medien (Mediumname, Produkt_ID, Sprache_ID, Infotext, Kennung)"
              " VALUES ('Sole', 60, 1, 'de', 1001), ('Brine', 60, 2, 'en', 1001)");
    old_.exec("INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES (50, 60),"
              " (51, 60)");
    old_.exec("INSERT INTO Medienwerte (Produkt_ID, Rohdichte) VALUES (60, 1100)");
    const TransferResult result = transferUserRecords(old_.db(), new_.db());
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(new_.rows("SELECT Mediumkatalogname, Katalog_ID, Sprache_ID"
                        " FROM Sprache_Medienkatalog ORDER BY Satz"),
              list({"Eigene|1|1", "Own|1|2", "Zweiter|2|1"}));
    // Rows are written in name order, so Brine comes before Sole although it was inserted second.
    // Both carry id 1.
    EXPECT_EQ(new_.rows("SELECT Mediumname, Produkt_ID, Sprache_ID, Infotext FROM Sprache_Medien"
                        " ORDER BY Satz"),
              list({"Brine|1|2|en", "Sole|1|1|de"}));
    // The record was in two catalogues, which gives two links to the same new id and not a second
    // copy of the record.
    EXPECT_EQ(new_.rows("SELECT Katalog_ID, Produkt_ID FROM Zuordung_Produkt_Katalog"
                        " ORDER BY Satz"),
              list({"1|1", "2|1"}));
    // The values arrive once, not once for each name.
    EXPECT_EQ(new_.rows("SELECT Produkt_ID, Rohdichte FROM Medienwerte"), list({"1|1100"}));
}

TEST_F(TransferTest, AnErrorLeavesTheNewDatabaseAsDelivered)
{
    testing::fillOldDatabase(old_);
    testing::fillNewDatabase(new_);
    // The thermal bridges come last: everything before them was written when this fails.
    new_.exec("CREATE TRIGGER refuse BEFORE INSERT ON WBwerte"
              " BEGIN SELECT RAISE(ABORT, 'picture refused'); END");
    const QStringList delivered = new_.rows("SELECT COUNT(*) FROM Sprache_Produkt");
    const TransferResult result = transferUserRecords(old_.db(), new_.db());
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains(QStringLiteral("picture refused")))
        << result.error.toStdString();
    // The materials had been written by the time the trigger fired, so an unchanged count means
    // they were rolled back. The single link below is the delivered one.
    EXPECT_EQ(new_.rows("SELECT COUNT(*) FROM Sprache_Produkt"), delivered);
    EXPECT_EQ(new_.rows("SELECT COUNT(*) FROM Zuordung_Produkt_Katalog"), list({"1"}));
}

TEST_F(TransferTest, NumbersKeptAsTextArriveWithTheirDecimalComma)
{
    testing::fillOldDatabase(old_);
    // SQLite cannot read '12,5' as a number and so keeps it as text, whatever type the column
    // declares. The transfer has to convert the comma itself.
    old_.exec("UPDATE Dicken SET Dicke = '12,5' WHERE Dicke = 12.5");
    old_.exec("UPDATE Produktwerte SET Wltf1 = '0,035', Funktion = '1' WHERE Produkt_ID = 61");
    testing::fillNewDatabase(new_);
    const TransferResult result = transferUserRecords(old_.db(), new_.db());
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // typeof tells a converted number from text that merely looks right: '12,5' must arrive as the
    // real 12.5.
    EXPECT_EQ(new_.rows("SELECT Dicke, typeof(Dicke) FROM Dicken WHERE Produkt_ID = 101"
                        " ORDER BY Dicke"),
              list({"12.5|real", "20|real"}));
    EXPECT_EQ(new_.rows("SELECT Wltf1, Funktion FROM Produktwerte WHERE Produkt_ID = 101"),
              list({"0.035|1"}));
}

// A value the new database cannot take names the record it belongs to, and nothing arrives.
TEST_F(TransferTest, AValueThatDoesNotFitNamesItsRecordAndChangesNothing)
{
    // change is the statement that spoils the filled old database, and record is the text the
    // error must contain. That text uses the old id, such as 61 rather than 101, under which the
    // record can be found in the old database.
    struct Case {
        const char *change;
        const char *record;
    };
    // SQLite turns 1e999 into infinity, which is refused like words in number fields. For whole
    // numbers, -3000000000.5 lies outside 32 bits, and -2147483648 is refused too although it is
    // the lowest signed 32-bit value. A catalogue is named by its Katalog_ID, an entry by its
    // Produkt_ID.
    const Case cases[] = {
        {"UPDATE Produktwerte SET K1 = 1e999 WHERE Produkt_ID = 61",
         "material \"a\" (Produkt_ID 61)"},
        {"UPDATE Dicken SET Dicke = 'zwanzig' WHERE Dicke = 20", "material \"a\" (Produkt_ID 61)"},
        {"UPDATE Medienwerte SET Rohdichte = -1e999", "medium \"m\" (Produkt_ID 65)"},
        {"UPDATE Sprache_Aussenklimakatalog SET Sprache_ID = 'eins'",
         "outdoor climate catalogue \"Klima\" (Katalog_ID 51)"},
        {"UPDATE Produktwerte SET Dickenanzahl = -2147483648 WHERE Produkt_ID = 61",
         "material \"a\" (Produkt_ID 61)"},
        {"UPDATE Produktwerte SET Funktion = -3000000000.5 WHERE Produkt_ID = 60",
         "material \"b\" (Produkt_ID 60)"},
        {"UPDATE Produktwerte SET Funktion = 'eins' WHERE Produkt_ID = 61",
         "material \"a\" (Produkt_ID 61)"},
        {"UPDATE Sprache_Medien SET Sprache_ID = 'eins'", "medium \"m\" (Produkt_ID 65)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.change);
        // Each case gets its own pair of databases, so one spoiled value cannot cause the error
        // expected from the next.
        QTemporaryDir folder;
        FixtureDatabase old(folder.filePath("old.mdb"));
        FixtureDatabase fresh(folder.filePath("new.mdb"));
        testing::fillOldDatabase(old);
        old.exec(QString::fromUtf8(c.change));
        testing::fillNewDatabase(fresh);
        const QStringList delivered = testing::contentsOf(folder.filePath("new.mdb"));
        const TransferResult result = transferUserRecords(old.db(), fresh.db());
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.record)))
            << result.error.toStdString();
        // The spoiled records sit in different kinds, so this covers failures before, between and
        // after the writing of other records.
        EXPECT_EQ(testing::contentsOf(folder.filePath("new.mdb")), delivered);
    }
}

// The new database records which old database it holds the records of, with the records.
TEST_F(TransferTest, TheTransferRecordsItsSourceWithItsRecords)
{
    testing::fillOldDatabase(old_);
    testing::fillNewDatabase(new_);
    const OldDatabaseIdentity source = identityOf(file("old.mdb"));
    // A new database as delivered matches no source yet.
    EXPECT_FALSE(holdsRecordsOf(new_.db(), source));
    new_.exec("CREATE TRIGGER refuse BEFORE INSERT ON WBwerte"
              " BEGIN SELECT RAISE(ABORT, 'picture refused'); END");
    EXPECT_FALSE(transferUserRecords(old_.db(), new_.db(), source).ok());
    // The mark must be undone together with the records. If it survived a failed transfer, the new
    // database would claim records it does not hold.
    EXPECT_FALSE(holdsRecordsOf(new_.db(), source)) << "no mark without the records";
    new_.exec("DROP TRIGGER refuse");
    ASSERT_TRUE(transferUserRecords(old_.db(), new_.db(), source).ok());
    EXPECT_TRUE(holdsRecordsOf(new_.db(), source));
    // A different file must not match, so the mark is tied to one source and is more than a note
    // that some transfer took place.
    EXPECT_FALSE(holdsRecordsOf(new_.db(), identityOf(file("new.mdb"))));
}

// A hash of the old database that failed (its file moved away between opening and hashing,
// say) is no state: it matches no other failed hash, so a later run carries what the old
// database holds then, and every record arrives once.
TEST_F(TransferTest, AFailedHashMatchesNothingAndEveryRecordStillArrivesOnce)
{
    testing::fillOldDatabase(old_);
    testing::fillNewDatabase(new_);
    // No file exists under this name, so hashing it fails while old_ itself stays open and
    // readable.
    const QString movedAway = file("moved away.mdb");
    ASSERT_TRUE(transferUserRecords(old_.db(), new_.db(), identityOf(movedAway)).ok());
    // Two failed hashes look alike but must not count as equal, or a later run would take the
    // records for already present.
    EXPECT_FALSE(holdsRecordsOf(new_.db(), identityOf(movedAway)));
    old_.exec("INSERT INTO Sprache_Produkt (Material, Produkt_ID, Sprache_ID, Kennung)"
              " VALUES ('later', 90, 1, 1001)");
    old_.exec("INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES (50, 90)");
    // The second transfer goes into a database that already holds a and b. The result must contain
    // the record added in between without doubling the earlier ones.
    ASSERT_TRUE(transferUserRecords(old_.db(), new_.db(), identityOf(movedAway)).ok());
    EXPECT_EQ(new_.rows("SELECT Material FROM Sprache_Produkt WHERE Kennung > 1000"
                        " ORDER BY Material"),
              list({"a", "b", "later"}));
    // Checks the same for another kind: one outdoor climate record after two transfers.
    EXPECT_EQ(new_.rows("SELECT count(*) FROM Sprache_Aussenklima"), list({"1"}));
}

// Where no thread can be had for the hash, the old database's state is worked out all the same.
TEST_F(TransferTest, WithoutAThreadTheOldDatabaseStillHasItsState)
{
    testing::fillOldDatabase(old_);
    const QString state = identityOf(file("old.mdb")).state();
    // An empty state would mean that hashing failed here, and a failure in the child would then
    // look like a match.
    ASSERT_FALSE(state.isEmpty());
    // The child may run as another user.
    ASSERT_TRUE(QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                          QFile::ExeOwner | QFile::ReadOther |
                                                          QFile::ExeOther));
    // The child repeats the calculation and reports through its exit code: 0 when its state equals
    // the one worked out here, 1 when it differs.
    const int status = quilora::testing::statusOfThreadlessChild(
        [&] { return identityOf(file("old.mdb")).state() == state ? 0 : 1; });
    // The value is a wait status, whose exit code can only be read if the child ended normally and
    // not by a signal.
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "threads not refused: " << quilora::testing::threadsNotRefused;
}

// The old database opened beside the new one is closed again and the new connection keeps
// its page cache size, whichever way the records went, so the files may be swapped after.
TEST_F(TransferTest, TheNewConnectionIsLeftAsItWas)
{
    // Both kinds of old data are tried because the clean-up has to happen for each. The first
    // statement changes no value; the second leaves text in a number field.
    const char *changes[] = {
        "UPDATE Produktwerte SET K1 = K1",                     // every field stored as declared
        "UPDATE Dicken SET Dicke = '12,5' WHERE Dicke = 12.5", // a number kept as text
    };
    for (const char *change : changes) {
        SCOPED_TRACE(change);
        QTemporaryDir folder;
        FixtureDatabase old(folder.filePath("old.mdb"));
        FixtureDatabase fresh(folder.filePath("new.mdb"));
        testing::fillOldDatabase(old);
        old.exec(QString::fromUtf8(change));
        testing::fillNewDatabase(fresh);
        // Lists the main database and every attached one. An old database left attached would
        // appear as an extra row, and its file would still be held open when the files are
        // renamed.
        const QStringList databases = fresh.rows("SELECT name FROM pragma_database_list");
        // The cache size belongs to the connection, so a value changed for the transfer would stay
        // in force for later work on it unless it is put back.
        const QStringList cacheSize = fresh.rows("PRAGMA cache_size");
        ASSERT_TRUE(transferUserRecords(old.db(), fresh.db()).ok());
        EXPECT_EQ(fresh.rows("SELECT name FROM pragma_database_list"), databases);
        EXPECT_EQ(fresh.rows("PRAGMA cache_size"), cacheSize);
    }
}

} // namespace
} // namespace quilora::dbupdate
