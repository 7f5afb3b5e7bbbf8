#include "MainWindowFixture.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QWidget>

namespace quilora {
namespace {

using MainWindow = testing::MainWindowTest;

// Other parts of the program, the translated layouts and the tests address the controls by
// these names.
TEST_F(MainWindow, CarriesEveryNamedControl)
{
    QStringList names;
    for (int n = 1; n <= 69; ++n) {
        if (n != 55)
            names << QStringLiteral("Edit%1").arg(n);
    }
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 20, 21, 23, 24})
        names << QStringLiteral("Panel%1").arg(n);
    for (int n : {1, 4, 5, 6, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 21, 22, 23})
        names << QStringLiteral("Button%1").arg(n);
    for (int n = 3; n <= 20; ++n)
        names << QStringLiteral("BitBtn%1").arg(n);
    for (int n : {8, 9, 14, 15, 23, 31, 37, 52, 58, 59, 64, 68, 71, 75, 76, 84, 91, 95, 96, 97})
        names << QStringLiteral("Label%1").arg(n);
    names << QStringLiteral("Combobox1") << QStringLiteral("ComboBox2")
          << QStringLiteral("ComboBox3") << QStringLiteral("ComboBox4")
          << QStringLiteral("ComboBox12") << QStringLiteral("ComboBox13")
          << QStringLiteral("ComboBox14") << QStringLiteral("ComboBox15")
          << QStringLiteral("ComboBox17") << QStringLiteral("ListBox1")
          << QStringLiteral("ListBox2") << QStringLiteral("ListBox3") << QStringLiteral("ListBox4")
          << QStringLiteral("RadioGroup2") << QStringLiteral("RadioGroup4")
          << QStringLiteral("Memo1") << QStringLiteral("Memo2") << QStringLiteral("Image1")
          << QStringLiteral("Image3") << QStringLiteral("Image4") << QStringLiteral("TreeView1")
          << QStringLiteral("TreeView2") << QStringLiteral("PageControl1")
          << QStringLiteral("TabSheet1") << QStringLiteral("TabSheet2")
          << QStringLiteral("DateTimePicker1");
    for (const QString &name : names)
        EXPECT_NE(form->findChild<QWidget *>(name), nullptr) << name.toStdString();

    for (const char *action :
         {"ffnen1", "Oeffnen", "Speichern1", "Speichernunter1", "Beenden1", "Komponente1",
          "Editieren1", "Grafik1", "Grafikspeichern1", "Grafikdrucken1", "Druckereinstellung1",
          "Datenbank1", "Einstellungen1", "Hilfe1", "VndoriaTechnikimInternet1", "Info1",
          "Kontakt1", "ChangeLog1", "Updateprfung1"})
        EXPECT_NE(form->findChild<QAction *>(QString::fromLatin1(action)), nullptr) << action;
}

TEST_F(MainWindow, RecordTextFieldsTakeNoMoreThanARecordKeeps)
{
    for (QLineEdit *edit :
         {form->Edit1, form->Edit2, form->Edit4, form->Edit7, form->Edit6, form->Edit5, form->Edit8,
          form->Edit66, form->Edit3, form->Edit36, form->Edit40, form->Edit63})
        EXPECT_EQ(edit->maxLength(), 254) << edit->objectName().toStdString();
}

TEST_F(MainWindow, HeaderSwapHandsTheObjectNameToTheOtherPanel)
{
    struct Case {
        const char *bar;    // Edit63 on the calculation-type bar
        const char *header; // Edit1 on the project header
        bool toHeader;      // Button22 (to the header) or Button21 (back to the bar)
        const char *expected;
    };
    const Case cases[] = {
        {"", "Kraftwerk", true, "Kraftwerk"},
        {"Kessel", "Kraftwerk", true, "Kessel"},
        {"Kessel", "", false, "Kessel"},
        {"Kessel", "Kraftwerk", false, "Kraftwerk"},
        {"", "", true, ""},
    };
    for (const Case &c : cases) {
        form->Edit63->setText(QString::fromUtf8(c.bar));
        form->Edit1->setText(QString::fromUtf8(c.header));
        if (c.toHeader)
            form->Button22Click();
        else
            form->Button21Click();
        EXPECT_EQ(form->Edit63->text(), QString::fromUtf8(c.expected));
        EXPECT_EQ(form->Edit1->text(), QString::fromUtf8(c.expected));
        EXPECT_EQ(form->Panel7->isVisibleTo(form.get()), c.toHeader);
        EXPECT_EQ(form->Panel21->isVisibleTo(form.get()), !c.toHeader);
    }
}

} // namespace
} // namespace quilora
