#include "PanelFixture.h"

#include "productdb/CubicInterpolation.h"
#include "productdb/windows/CladdingPanel.h"
#include "productdb/windows/ClimatePanel.h"
#include "productdb/windows/MaterialPanel.h"
#include "productdb/windows/MediumPanel.h"
#include "productdb/windows/PanelRadioGroup.h"
#include "productdb/windows/ThermalBridgePanel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <cmath>

namespace quilora::productdb {
namespace {

using testing::noNumberText;
using testing::PanelDatabase;
using testing::protectedText;

class PanelWriters : public PanelDatabase {
protected:
    double stored(const QString &sql) { return fixture.column(sql).value(0).toDouble(); }
};

TEST_F(PanelWriters, ACommaAndAPointStoreTheSameNumberAndShowAComma)
{
    for (const QString &typed : {QStringLiteral("0,93"), QStringLiteral("0.93")}) {
        CladdingPanel panel;
        panel.showValues(valueRow(Kind::Claddings, 40));
        panel.Edit27->setText(typed);
        ASSERT_EQ(post(panel, 40).status, WriteStatus::Written);
        EXPECT_EQ(stored("SELECT Emissionsgrad FROM Mantelwerte WHERE Produkt_ID = 40"), 0.93);
        EXPECT_EQ(panel.Edit27->text(), QStringLiteral("0,93"));
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(PanelWriters, AFactoryEntryOrNoEntryIsRefusedWithAWarning)
{
    const QStringList before = fixture.contents();
    CladdingPanel panel;
    panel.showValues(valueRow(Kind::Claddings, 41));
    panel.Edit27->setText(QStringLiteral("0,5"));
    EXPECT_EQ(post(panel, 41).status, WriteStatus::Protected);
    EXPECT_EQ(panel.Edit27->text(), QStringLiteral("0,5"));
    ClimatePanel climate;
    EXPECT_EQ(Klimadateneinlesen(climate, fixture.db(), std::nullopt).status,
              WriteStatus::Protected);

    EXPECT_EQ(fixture.contents(), before);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.unanswered(), 0);
    for (const ScriptedDialogs::Shown &box : boxes.shown()) {
        EXPECT_EQ(box.kind, DialogKind::Warning);
        EXPECT_EQ(box.text, protectedText);
    }
}

TEST_F(PanelWriters, MalformedNumbersAreRefusedNamingTheFieldAndNothingIsStored)
{
    const QStringList before = fixture.contents();
    for (const char *typed : {"0,0,35", "1.000,5", "abc", "1e999"}) {
        SCOPED_TRACE(typed);
        CladdingPanel panel;
        panel.showValues(valueRow(Kind::Claddings, 40));
        panel.Edit27->setText(QStringLiteral("0,9"));
        panel.Edit29->setText(QString::fromUtf8(typed));
        EXPECT_EQ(post(panel, 40).status, WriteStatus::RefusedNumber);
        EXPECT_EQ(panel.Edit29->text(), QString::fromUtf8(typed)); // kept for correcting
    }
    // Funktion is 0, 1 or 2 and nothing else.
    for (const char *typed : {"3", "1,5", "-1"}) {
        SCOPED_TRACE(typed);
        MaterialPanel panel;
        panel.showValues(valueRow(Kind::Materials, 20));
        panel.Edit6->setText(QString::fromUtf8(typed));
        EXPECT_EQ(post(panel, 20).status, WriteStatus::RefusedNumber);
    }
    // With direct input the coefficients are required numbers too.
    MaterialPanel direct;
    direct.showValues(valueRow(Kind::Materials, 20));
    direct.CheckBox4->click();
    direct.coefficientFields[0]->setText(QStringLiteral("0,0,35"));
    EXPECT_EQ(post(direct, 20).status, WriteStatus::RefusedNumber);

    EXPECT_EQ(fixture.contents(), before);
    QStringList texts;
    for (const ScriptedDialogs::Shown &box : boxes.shown()) {
        EXPECT_EQ(box.kind, DialogKind::Warning);
        texts.append(box.text);
    }
    const QString cv = noNumberText + QStringLiteral("Strahlungskoeffizient CV Näherungsverfahren");
    const QString funktion =
        noNumberText +
        QStringLiteral("Anpassungsfunktion (0=konstant, 1=Polynomfunktion, 2=Exponentialfunktion)");
    EXPECT_EQ(texts, (QStringList{cv, cv, cv, cv, funktion, funktion, funktion,
                                  noNumberText + QStringLiteral("Koeffizient a")}));
}

TEST_F(PanelWriters, ARefusingDatabaseIsReportedAndTheFieldsStayAsTyped)
{
    CladdingPanel panel;
    panel.showValues(valueRow(Kind::Claddings, 40));
    panel.Edit27->setText(QStringLiteral("0.5"));
    fixture.exec("DROP TABLE Mantelwerte");
    const PanelWriteResult result = post(panel, 40);
    EXPECT_EQ(result.status, WriteStatus::Failed);
    EXPECT_FALSE(result.error.isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].kind, DialogKind::Error);
    EXPECT_EQ(panel.Edit27->text(), QStringLiteral("0.5"));
}

TEST_F(PanelWriters, EveryValueRowOfTheEntryIsWritten)
{
    fixture.exec("INSERT INTO Mantelwerte VALUES (NULL, 40, 0.3, 5.2, 5.3)");
    CladdingPanel panel;
    panel.showValues(valueRow(Kind::Claddings, 40));
    panel.Edit27->setText(QStringLiteral("0,85"));
    panel.Edit28->setText(QStringLiteral("6"));
    ASSERT_EQ(post(panel, 40).status, WriteStatus::Written);
    EXPECT_EQ(fixture.column("SELECT Emissionsgrad || '/' || \"Strahlungskoeffizient CH\" FROM "
                             "Mantelwerte WHERE Produkt_ID = 40"),
              (QStringList{"0.85/6.0", "0.85/6.0"}));
    // The factory cladding is not touched.
    EXPECT_EQ(stored("SELECT Emissionsgrad FROM Mantelwerte WHERE Produkt_ID = 41"), 0.1);
}

TEST_F(PanelWriters, AnEntryWithoutValueRowGetsOne)
{
    fixture.exec("DELETE FROM Aussenklimawerte");
    ClimatePanel panel;
    panel.showValues(valueRow(Kind::Climates, 50));
    panel.Edit31->setText(QStringLiteral("-12,5"));
    panel.Edit32->setText(QStringLiteral("4"));
    panel.Edit38->setText(QStringLiteral("85"));
    ASSERT_EQ(post(panel, 50).status, WriteStatus::Written);
    EXPECT_EQ(fixture.column("SELECT Temperatur || '/' || Wind || '/' || relFeuchte FROM "
                             "Aussenklimawerte WHERE Produkt_ID = 50"),
              QStringList{"-12.5/4.0/85.0"});
}

TEST_F(PanelWriters, TheMemoStoresSixLinesAtMost)
{
    const struct {
        QString typed;
        QStringList stored;
    } cases[] = {
        {QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8"), {"1", "2", "3", "4", "5", "6"}},
        {QStringLiteral("eins\nzwei"), {"eins", "zwei", "", "", "", ""}},
    };
    for (const auto &c : cases) {
        MaterialPanel panel;
        panel.showValues(valueRow(Kind::Materials, 20));
        panel.Memo1->setPlainText(c.typed);
        ASSERT_EQ(post(panel, 20).status, WriteStatus::Written);
        const Row row = *valueRow(Kind::Materials, 20);
        QStringList memo;
        for (const char *column : {"Memo1", "Memo2", "Memo3", "Memo4", "Memo5", "Memo6"})
            memo.append(row.text(column));
        EXPECT_EQ(memo, c.stored);
    }
}

TEST_F(PanelWriters, ColumnsWithoutAFieldSurviveAnyNumberOfPosts)
{
    const QString unpanelled = QStringLiteral(
        "SELECT K5 || '/' || K6 || '/' || K7 || '/' || K8 || '/' || K9 || '/' || Mitteltemp5 || "
        "'/' || Mitteltemp6 || '/' || Wltf5 || '/' || Wltf6 || '/' || Dickenanzahl || '/' || "
        "Dickennummer || '/' || Eintragungsplatz || '/' || Endplatz || '/' || Memoanzahl || '/' "
        "|| Preistyp FROM Produktwerte");
    const QStringList before = fixture.column(unpanelled);
    ASSERT_EQ(before, QStringList{"5.5/6.5/7.5/8.5/9.5/300.0/400.0/0.07/0.09/3/2/7/9/2/4"});
    MaterialPanel panel;
    for (int post = 0; post < 3; ++post) {
        panel.showValues(valueRow(Kind::Materials, 20));
        panel.Edit3->setText(QStringLiteral("%1").arg(60 + post));
        ASSERT_EQ(this->post(panel, 20).status, WriteStatus::Written);
    }
    EXPECT_EQ(fixture.column(unpanelled), before);
    EXPECT_EQ(stored("SELECT maxtempaussen FROM Produktwerte"), 62.0);
}

TEST_F(PanelWriters, TheMaterialWriterStoresTheCubicThroughTheSupportPoints)
{
    MaterialPanel panel;
    panel.showValues(valueRow(Kind::Materials, 20));
    panel.coefficientFields[1]->setText(QStringLiteral("7")); // recomputed, not stored
    const PanelWriteResult result = post(panel, 20);
    ASSERT_EQ(result.status, WriteStatus::Written);
    EXPECT_TRUE(result.notices.empty());

    const Row row = *valueRow(Kind::Materials, 20);
    const std::array<double, 4> K = {row.number("K1"), row.number("K2"), row.number("K3"),
                                     row.number("K4")};
    // The stored cubic passes through the four support points.
    const double T[] = {0, 50, 100, 200};
    const double lambda[] = {0.030, 0.034, 0.040, 0.060};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(cubicAt(K, T[i]), lambda[i], 1e-12) << T[i];
    // The fields show what is stored, with a comma.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(panel.coefficientFields[i]->text().contains(u'.'));
        EXPECT_EQ(panel.coefficientFields[i]->text().replace(u',', u'.').toDouble(), K[i]);
    }
}

TEST_F(PanelWriters, TheMaterialWriterStoresTheExponentialThroughTwoPairs)
{
    MaterialPanel panel;
    panel.showValues(valueRow(Kind::Materials, 20));
    panel.Edit6->setText(QStringLiteral("2"));
    panel.supportTemperatures[1]->setText(QStringLiteral("100"));
    panel.supportConductivities[1]->setText(QStringLiteral("0,045"));
    for (int i : {2, 3}) {
        panel.supportTemperatures[i]->setText(QStringLiteral("0"));
        panel.supportConductivities[i]->setText(QStringLiteral("0"));
    }
    ASSERT_EQ(post(panel, 20).status, WriteStatus::Written);
    // λ = a·10^(b·T) through (0 °C, 0.030) and (100 °C, 0.045): a = 0.030, b = lg(1.5)/100.
    const Row row = *valueRow(Kind::Materials, 20);
    EXPECT_NEAR(row.number("K1"), 0.030, 1e-15);
    EXPECT_NEAR(row.number("K2"), std::log10(1.5) / 100, 1e-17);
    EXPECT_EQ(row.number("K3"), 0.0);
    EXPECT_EQ(row.number("K4"), 0.0);
    EXPECT_EQ(row.integer("Funktion"), 2);
}

TEST_F(PanelWriters, AFailedFitLeavesTheRowUnchangedAndGivesItsNotice)
{
    const QStringList before = fixture.contents();
    const struct {
        const char *name;
        std::function<void(MaterialPanel &)> type;
        std::vector<Notice> notices;
    } cases[] = {
        {"equal temperatures",
         [](MaterialPanel &p) { p.supportTemperatures[2]->setText(QStringLiteral("50")); },
         {{91}}},
        {"inner temperature above the limit",
         [](MaterialPanel &p) { p.Edit2->setText(QStringLiteral("2000")); },
         {{18}}},
        {"exponential with one pair",
         [](MaterialPanel &p) {
             p.Edit6->setText(QStringLiteral("2"));
             p.supportConductivities[1]->setText(QStringLiteral("0"));
         },
         {{90}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MaterialPanel panel;
        panel.showValues(valueRow(Kind::Materials, 20));
        panel.Edit3->setText(QStringLiteral("99")); // typed beside the failing input
        c.type(panel);
        const PanelWriteResult result = post(panel, 20);
        EXPECT_EQ(result.status, WriteStatus::FitRefused);
        EXPECT_EQ(result.notices, c.notices);
        EXPECT_EQ(fixture.contents(), before);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(PanelWriters, AFallingCubicIsStoredWithZeroCoefficientsAndBothNotices)
{
    MaterialPanel panel;
    panel.showValues(valueRow(Kind::Materials, 20));
    panel.supportConductivities[3]->setText(QStringLiteral("0,02"));
    const PanelWriteResult result = post(panel, 20);
    ASSERT_EQ(result.status, WriteStatus::Written);
    EXPECT_EQ(result.notices, (std::vector<Notice>{{88}, {89}}));
    EXPECT_EQ(fixture.column("SELECT K1 || K2 || K3 || K4 || '/' || Wltf4 FROM Produktwerte"),
              QStringList{"0.00.00.00.0/0.02"});
    EXPECT_EQ(panel.coefficientFields[0]->text(), QStringLiteral("0"));
}

TEST_F(PanelWriters, DirectInputOfAConstantStoresItAsK1AndWltf1)
{
    MaterialPanel panel;
    panel.showValues(valueRow(Kind::Materials, 20));
    panel.CheckBox4->click();
    ASSERT_TRUE(panel.CheckBox4->isChecked());
    for (QLineEdit *edit : panel.supportTemperatures) {
        EXPECT_TRUE(edit->text().isEmpty());
        EXPECT_FALSE(edit->isEnabled());
    }
    for (QLineEdit *edit : panel.coefficientFields) {
        EXPECT_TRUE(edit->text().isEmpty());
        EXPECT_TRUE(edit->isEnabled());
    }
    panel.Edit6->setText(QStringLiteral("0"));
    panel.coefficientFields[0]->setText(QStringLiteral("0,035"));
    ASSERT_EQ(post(panel, 20).status, WriteStatus::Written);
    EXPECT_EQ(fixture.column("SELECT Funktion || '/' || K1 || '/' || K2 || '/' || Wltf1 || '/' || "
                             "Direkteingabe FROM Produktwerte"),
              QStringList{"0/0.035/0.0/0.035/1"});
    EXPECT_EQ(fixture.column("SELECT Mitteltemp1 + Mitteltemp2 + Mitteltemp3 + Mitteltemp4 + "
                             "Wltf2 + Wltf3 + Wltf4 FROM Produktwerte"),
              QStringList{"0"});
    EXPECT_EQ(panel.coefficientFields[0]->text(), QStringLiteral("0,035"));

    // Unticking closes the coefficients again and empties them.
    panel.CheckBox4->click();
    EXPECT_FALSE(panel.coefficientFields[0]->isEnabled());
    EXPECT_TRUE(panel.coefficientFields[0]->text().isEmpty());
    EXPECT_TRUE(panel.supportTemperatures[0]->isEnabled());
}

TEST_F(PanelWriters, AGaseousMediumStoresAuswahlOne)
{
    MediumPanel panel;
    panel.showValues(valueRow(Kind::Media, 30));
    ASSERT_EQ(panel.RadioGroup2->itemIndex(), 0);
    panel.RadioGroup2->findChildren<QRadioButton *>().at(1)->click();
    ASSERT_EQ(post(panel, 30).status, WriteStatus::Written);
    EXPECT_EQ(fixture.column("SELECT Auswahl FROM Medienwerte"), QStringList{"1"});
}

TEST_F(PanelWriters, TheThermalBridgeKindReachesTheNameRowsOfEveryDataSet)
{
    ThermalBridgePanel panel;
    panel.showValues(valueRow(Kind::ThermalBridges, 60));
    panel.RadioGroup3->findChildren<QRadioButton *>().at(1)->click();
    EXPECT_TRUE(panel.Edit36->isEnabled());
    EXPECT_FALSE(panel.Edit39->isEnabled());
    ASSERT_EQ(post(panel, 60).status, WriteStatus::Written);
    EXPECT_EQ(fixture.column("SELECT Auswahl FROM WBwerte"), QStringList{"1"});
    EXPECT_EQ(fixture.column("SELECT Auswahl FROM Sprache_WB"), (QStringList{"1", "1"}));

    // With no kind selected the value row keeps its Auswahl and the name rows take it,
    // whatever they held.
    fixture.exec("UPDATE Sprache_WB SET Auswahl = 0");
    panel.showValues(std::nullopt);
    ASSERT_EQ(post(panel, 60).status, WriteStatus::Written);
    EXPECT_EQ(fixture.column("SELECT Auswahl FROM WBwerte"), QStringList{"1"});
    EXPECT_EQ(fixture.column("SELECT Auswahl FROM Sprache_WB"), (QStringList{"1", "1"}));
}

TEST_F(PanelWriters, PostingAnUntouchedPanelChangesNoStoredValue)
{
    fixture.exec("UPDATE Mantelwerte SET Emissionsgrad = 0.935, \"Strahlungskoeffizient CH\" = "
                 "5.123456 WHERE Produkt_ID = 40");
    fixture.exec("UPDATE Medienwerte SET lambda = 0.59847");
    const QStringList before = fixture.contents();
    CladdingPanel cladding;
    cladding.showValues(valueRow(Kind::Claddings, 40));
    ASSERT_EQ(post(cladding, 40).status, WriteStatus::Written);
    MediumPanel medium;
    medium.showValues(valueRow(Kind::Media, 30));
    ASSERT_EQ(post(medium, 30).status, WriteStatus::Written);
    EXPECT_EQ(fixture.contents(), before);
}

} // namespace
} // namespace quilora::productdb
