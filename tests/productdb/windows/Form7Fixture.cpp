#include "Form7Fixture.h"

#include "messages/CountryButtons.h"
#include "messages/MessageTable.h"
#include "messages/Versionspracheauswahl.h"
#include "productdb/windows/WindowMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSqlQuery>
#include <QToolButton>

namespace quilora::productdb::testing {

namespace {

const char *valueTable(Kind kind)
{
    return kindTables(kind).valueTable.data();
}

} // namespace

Form7Fixture::Form7Fixture()
{
    VersionSprache = {};
    VersionSprache.Spracheeinstellung = 1;
    VersionSprache.Sprache = 1;
    VersionSprache.AusgabeSprache = 1;
    Versionspracheauswahl();
    Datenbankschutz = false;
}

Form7Fixture::~Form7Fixture()
{
    Datenbankschutz = false;
    VersionSprache = {};
}

void Form7Fixture::addCatalogue(Kind kind, const QString &name, int katalogId, int kennung,
                                int spracheId)
{
    QSqlQuery query(database.db());
    query.prepare(QStringLiteral("INSERT INTO \"%1\" VALUES (NULL, ?, ?, ?, ?)")
                      .arg(QString::fromLatin1(kindTables(kind).catalogueTable.data())));
    query.addBindValue(name);
    query.addBindValue(katalogId);
    query.addBindValue(spracheId);
    query.addBindValue(kennung);
    ASSERT_TRUE(query.exec());
}

void Form7Fixture::addEntry(Kind kind, const QString &name, int katalogId, int produktId,
                            int kennung, int spracheId)
{
    const KindTables &tables = kindTables(kind);
    QSqlQuery query(database.db());
    query.prepare(QStringLiteral("INSERT INTO \"%1\" (\"%2\", Produkt_ID, Sprache_ID, Kennung) "
                                 "VALUES (?, ?, ?, ?)")
                      .arg(QString::fromLatin1(tables.entryTable.data()),
                           QString::fromLatin1(tables.entryNameColumn().data())));
    query.addBindValue(name);
    query.addBindValue(produktId);
    query.addBindValue(spracheId);
    query.addBindValue(kennung);
    ASSERT_TRUE(query.exec());
    database.exec(QStringLiteral("INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) "
                                 "VALUES (%1, %2)")
                      .arg(katalogId)
                      .arg(produktId));
    // A value row unless the data set only adds a name to a record that has one.
    if (count(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE Produkt_ID = %2")
                  .arg(QString::fromLatin1(valueTable(kind)))
                  .arg(produktId)) == 0)
        database.exec(QStringLiteral("INSERT INTO \"%1\" (Produkt_ID) VALUES (%2)")
                          .arg(QString::fromLatin1(valueTable(kind)))
                          .arg(produktId));
}

void Form7Fixture::open()
{
    form = std::make_unique<TForm7>(database.db());
    form->show();
    QApplication::processEvents();
}

void Form7Fixture::press(const char *navigator, NavigatorButton button)
{
    auto *bar = form->findChild<DBNavigator *>(QString::fromLatin1(navigator));
    ASSERT_NE(bar, nullptr) << navigator;
    bar->button(button)->click();
    QApplication::processEvents();
}

void Form7Fixture::choose(const char *gridName, const QString &name)
{
    QTableView *view = grid(gridName);
    ASSERT_NE(view, nullptr) << gridName;
    const int row = names(*static_cast<ProductListModel *>(view->model())).indexOf(name);
    ASSERT_GE(row, 0) << name.toStdString() << " is not listed in " << gridName;
    view->selectionModel()->setCurrentIndex(view->model()->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect |
                                                QItemSelectionModel::Rows);
    QApplication::processEvents();
}

QTableView *Form7Fixture::grid(const char *name) const
{
    return form->findChild<QTableView *>(QString::fromLatin1(name));
}

QStringList Form7Fixture::names(const ProductListModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.data(model.index(row, 0), Qt::DisplayRole).toString());
    return texts;
}

std::vector<int> Form7Fixture::messagesShown() const
{
    std::vector<int> numbers;
    for (const ScriptedDialogs::Shown &shown : dialogs.shown()) {
        int number = -1;
        for (int n : {13, 14, 15, 16}) {
            if (shown.text == messageText(n))
                number = n;
        }
        numbers.push_back(number);
    }
    return numbers;
}

int Form7Fixture::count(const QString &sql)
{
    const QStringList values = database.column(sql);
    return values.isEmpty() ? -1 : values.first().toInt();
}

} // namespace quilora::productdb::testing
