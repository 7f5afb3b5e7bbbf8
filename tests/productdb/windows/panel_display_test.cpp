#include "PanelFixture.h"

#include "productdb/BmpField.h"
#include "productdb/windows/CladdingPanel.h"
#include "productdb/windows/ClimatePanel.h"
#include "productdb/windows/MaterialPanel.h"
#include "productdb/windows/MediumPanel.h"
#include "productdb/windows/PanelNumbers.h"
#include "productdb/windows/PanelRadioGroup.h"
#include "productdb/windows/ThermalBridgePanel.h"

#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSqlQuery>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace quilora::productdb {
namespace {

using testing::PanelDatabase;

struct FieldColumn {
    const char *field;
    std::string_view column;
};

struct PanelCase {
    const char *name;
    std::function<std::unique_ptr<DetailPanel>()> make;
    int produktId;
    std::vector<FieldColumn> fields;
};

// Which field stands for which value column, per panel.
std::vector<PanelCase> panelCases()
{
    return {
        {"Panel1",
         [] { return std::make_unique<MaterialPanel>(); },
         20,
         {{"Edit2", "maxtempinnen"},
          {"Edit3", "maxtempaussen"},
          {"Edit4", "sd"},
          {"Edit5", "mue"},
          {"Edit19", "dinnen"},
          {"Edit7", "Mitteltemp1"},
          {"Edit9", "Mitteltemp2"},
          {"Edit11", "Mitteltemp3"},
          {"Edit13", "Mitteltemp4"},
          {"Edit8", "Wltf1"},
          {"Edit10", "Wltf2"},
          {"Edit12", "Wltf3"},
          {"Edit14", "Wltf4"}}},
        {"Panel8",
         [] { return std::make_unique<MediumPanel>(); },
         30,
         {{"Edit23", "Rohdichte"},
          {"Edit24", "Waermekapazitaet"},
          {"Edit22", "lambda"},
          {"Edit25", "Temperatur"},
          {"Edit21", "Druck"}}},
        {"Panel9",
         [] { return std::make_unique<CladdingPanel>(); },
         40,
         {{"Edit27", "Emissionsgrad"},
          {"Edit28", "Strahlungskoeffizient CH"},
          {"Edit29", "Strahlungskoeffizient CV"}}},
        {"Panel11",
         [] { return std::make_unique<ClimatePanel>(); },
         50,
         {{"Edit31", "Temperatur"}, {"Edit32", "Wind"}, {"Edit38", "relFeuchte"}}},
        {"Panel13",
         [] { return std::make_unique<ThermalBridgePanel>(); },
         60,
         {{"Edit39", "Zuschlaglambda"}, {"Edit36", "kWBAWB"}}},
    };
}

QLineEdit *field(QWidget &panel, const char *name)
{
    auto *edit = panel.findChild<QLineEdit *>(QString::fromUtf8(name));
    EXPECT_NE(edit, nullptr) << name;
    return edit;
}

using PanelDisplay = PanelDatabase;

// Every field, typed with a decimal comma, lands in its own column and shows again with a
// comma; the stored values are distinct, so a field wired to the wrong column shows.
TEST_F(PanelDisplay, EveryNumberFieldStoresItsColumnAndShowsItWithAComma)
{
    for (const PanelCase &c : panelCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<DetailPanel> panel = c.make();
        EXPECT_EQ(panel->objectName(), QString::fromUtf8(c.name));
        panel->showValues(valueRow(panel->kind(), c.produktId));
        if (auto *material = dynamic_cast<MaterialPanel *>(panel.get()))
            material->Edit6->setText(QStringLiteral("0")); // a constant: no rising check
        for (std::size_t i = 0; i < c.fields.size(); ++i)
            field(*panel, c.fields[i].field)->setText(QStringLiteral("%1,25").arg(i + 1));

        ASSERT_EQ(post(*panel, c.produktId).status, WriteStatus::Written);

        const std::optional<Row> stored = valueRow(panel->kind(), c.produktId);
        ASSERT_TRUE(stored);
        panel->showValues(stored);
        for (std::size_t i = 0; i < c.fields.size(); ++i) {
            const double value = static_cast<double>(i + 1) + 0.25;
            EXPECT_EQ(stored->number(c.fields[i].column), value) << c.fields[i].column;
            const QString shown = field(*panel, c.fields[i].field)->text();
            EXPECT_TRUE(shown.contains(u',') && !shown.contains(u'.')) << shown.toStdString();
            EXPECT_EQ(readPanelNumber(shown), value) << c.fields[i].field;
        }
    }
}

TEST_F(PanelDisplay, WithNoValueRowEveryPanelIsEmpty)
{
    for (const PanelCase &c : panelCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<DetailPanel> panel = c.make();
        panel->showValues(valueRow(panel->kind(), c.produktId));
        ASSERT_TRUE(panel->showsValues());
        panel->showValues(std::nullopt);

        EXPECT_FALSE(panel->showsValues());
        for (QLineEdit *edit : panel->findChildren<QLineEdit *>()) {
            if (edit != panel->nameField()) {
                EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
            }
        }
        for (QCheckBox *box : panel->findChildren<QCheckBox *>())
            EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
        for (PanelRadioGroup *group : panel->findChildren<PanelRadioGroup *>())
            EXPECT_EQ(group->itemIndex(), -1);
        for (QPlainTextEdit *memo : panel->findChildren<QPlainTextEdit *>())
            EXPECT_TRUE(memo->toPlainText().isEmpty());
        for (QLabel *image : panel->findChildren<QLabel *>(QStringLiteral("Image1")))
            EXPECT_TRUE(image->pixmap().isNull());
    }
}

TEST_F(PanelDisplay, AMaterialShowsItsFunctionCoefficientsFlagsAndNotes)
{
    MaterialPanel panel;
    panel.showValues(valueRow(Kind::Materials, 20));
    EXPECT_EQ(panel.Edit2->text(), QStringLiteral("250,0"));
    EXPECT_EQ(panel.Edit6->text(), QStringLiteral(" 1"));
    EXPECT_EQ(panel.supportConductivities[0]->text(), QStringLiteral("0,030"));
    EXPECT_EQ(panel.coefficientFields[0]->text(), QStringLiteral(" 3,00000000000000E-0002"));
    EXPECT_TRUE(panel.CheckBox1->isChecked());
    EXPECT_FALSE(panel.CheckBox2->isChecked());
    EXPECT_TRUE(panel.CheckBox3->isChecked());
    EXPECT_FALSE(panel.CheckBox3->isEnabled());
    // Memo1 and Memo3 hold texts, Memo2 is empty: two lines.
    EXPECT_EQ(panel.Memo1->toPlainText(), QStringLiteral("Rohrschale\ngrau"));
    // Without direct input the support points are open and the coefficients closed.
    EXPECT_TRUE(panel.supportTemperatures[0]->isEnabled());
    EXPECT_FALSE(panel.coefficientFields[0]->isEnabled());
}

TEST_F(PanelDisplay, AStoredDirectInputOpensTheCoefficientsAndKeepsTheShownValues)
{
    fixture.exec("UPDATE Produktwerte SET Direkteingabe = 1");
    MaterialPanel panel;
    panel.showValues(valueRow(Kind::Materials, 20));
    EXPECT_TRUE(panel.CheckBox4->isChecked());
    EXPECT_TRUE(panel.coefficientFields[0]->isEnabled());
    EXPECT_FALSE(panel.supportTemperatures[1]->isEnabled());
    EXPECT_EQ(panel.supportTemperatures[1]->text(), QStringLiteral("50,00"));
    EXPECT_EQ(panel.coefficientFields[0]->text(), QStringLiteral(" 3,00000000000000E-0002"));
}

TEST_F(PanelDisplay, AThermalBridgeShowsItsKindAndThePictureAfterTheHeader)
{
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "BMP"));
    QSqlQuery update(fixture.db());
    update.prepare("UPDATE WBwerte SET Auswahl = 1, bmp = ?");
    update.addBindValue(bmpFieldOf(bitmap));
    ASSERT_TRUE(update.exec());

    ThermalBridgePanel panel;
    panel.showValues(valueRow(Kind::ThermalBridges, 60));
    EXPECT_EQ(panel.RadioGroup3->itemIndex(), 1);
    EXPECT_TRUE(panel.Edit36->isEnabled());
    EXPECT_FALSE(panel.Edit39->isEnabled());
    EXPECT_EQ(panel.Image1->pixmap().size(), QSize(4, 3));
    EXPECT_EQ(panel.pictureField(), bmpFieldOf(bitmap));
}

TEST_F(PanelDisplay, ValueFieldsFollowTheEntrysOwnershipAndTheKindOfThermalBridge)
{
    CladdingPanel cladding;
    cladding.setValuesEditable(false);
    for (QLineEdit *edit : {cladding.Edit27, cladding.Edit28, cladding.Edit29})
        EXPECT_FALSE(edit->isEnabled());
    cladding.setValuesEditable(true);
    for (QLineEdit *edit : {cladding.Edit27, cladding.Edit28, cladding.Edit29})
        EXPECT_TRUE(edit->isEnabled());

    ThermalBridgePanel bridge;
    bridge.showValues(valueRow(Kind::ThermalBridges, 60)); // item 0
    bridge.setValuesEditable(false);
    EXPECT_FALSE(bridge.Edit39->isEnabled());
    EXPECT_FALSE(bridge.RadioGroup3->isEnabled());
    bridge.setValuesEditable(true);
    EXPECT_TRUE(bridge.Edit39->isEnabled());
    EXPECT_FALSE(bridge.Edit36->isEnabled());
}

TEST_F(PanelDisplay, TheMaterialPanelHoldsOnePreview)
{
    MaterialPanel panel;
    auto *first = new QWidget;
    panel.setPreview(first);
    EXPECT_TRUE(panel.isAncestorOf(first));
    QPointer<QWidget> replaced(first);
    auto *second = new QWidget;
    panel.setPreview(second);
    EXPECT_TRUE(replaced.isNull());
    EXPECT_TRUE(panel.isAncestorOf(second));
}

} // namespace
} // namespace quilora::productdb
