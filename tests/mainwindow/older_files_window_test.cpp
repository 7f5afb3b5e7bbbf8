#include "MainWindowFixture.h"

#include "../engine/OlderImageBuilder.h"
#include "CompressedImageFile.h"
#include "platform/FieldNumbers.h"
#include "platform/ScriptedDialogs.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace quilora {
namespace {

using testing::OlderImage;
using testing::OlderOffset;
using testing::OlderVersion;

// A field of layer 1 of an older component record, by its offset inside the layer record.
constexpr OlderOffset firstLayer(std::size_t in40, std::size_t in50)
{
    return {1944 + in40, 4672 + in50};
}

constexpr std::int32_t operatingCosts = 8;
constexpr std::int32_t requiredThickness = 4;

// A pipe of DN 100 (0,1 m), 10 m long, water at 100 °C indoors at 20 °C under 50 mm of a
// constant conductivity of 0,040 W/(mK), 4400 h a year at 0,0875 per kWh, calculated as
// `berechnung`: everything an older file holds for it, plus what an older generation kept in
// the fields now read as the plant factor and the typed surface limit.
OlderImage olderPipe(OlderVersion version, std::int32_t berechnung, double depreciationYears,
                     double profile)
{
    OlderImage image(version);
    image.putString(0, 0, {732, 3072}, "Pipe");
    image.putString(0, 0, {793, 3328}, "Heizleitung");
    image.put(0, 0, {856, 3584}, std::int32_t{1}); // Geometrie: pipe
    image.put(0, 0, {860, 3588}, berechnung);
    image.put(0, 0, {864, 3592}, std::int32_t{5});    // Verlegung: indoors, horizontal
    image.put(0, 0, {872, 3600}, 0.1);                // dRohr
    image.put(0, 0, {880, 3608}, 0.05);               // Schichtdicke[1]
    image.put(0, 0, {1104, 3832}, 100.0);             // TInnen
    image.put(0, 0, {1112, 3840}, 20.0);              // TAussen
    image.put(0, 0, {1160, 3888}, 10.0);              // Laenge
    image.put(0, 0, {1352 + 16, 4080 + 16}, profile); // MaxTemp[2], the outer face
    image.put(0, 0, {33160, 88512}, depreciationYears);
    image.put(0, 0, {33168, 88520}, 0.0875);            // waermepreiskWh
    image.put(0, 0, {33176, 88528}, 4400.0);            // Betriebsstunden
    image.put(0, 0, {44376, 99728}, std::int32_t{1});   // Medium: liquid
    image.put(0, 0, {44392, 99744}, std::int32_t{0});   // verlegungitem
    image.put(0, 0, {44396, 99748}, std::int32_t{0});   // geometrieitem
    image.put(0, 0, {44400, 99752}, std::int32_t{7});   // berechnungsitem
    image.put(0, 0, {44404, 99756}, std::int32_t{1});   // Schichtanzahl
    image.putString(0, 0, {33040, 87976}, "Aluminium"); // Mantel.nam
    image.put(0, 0, {33088, 88232}, 0.9);               // Mantel.Strahlungskoeff
    image.put(0, 0, {33096, 88240}, 4.0);               // Mantel.CStrahlung
    image.putString(0, 0, {46680, 108192}, "Wasser");
    image.putString(0, 0, {46741, 108448}, "Aluminium");
    image.putString(0, 0, {46802, 108704}, "Innenraum");
    image.putString(0, 0, firstLayer(2, 256), "Mineralwolle");
    image.put(0, 0, firstLayer(56, 768), std::int32_t{FktKonstant});
    image.put(0, 0, firstLayer(64, 776), 0.04);    // koeff1
    image.put(0, 0, firstLayer(144, 856), 1000.0); // maxTempInnen
    image.put(0, 0, firstLayer(152, 864), 1000.0); // maxTempAussen
    image.put(0, 0, firstLayer(1432, 3312), 1.0);  // fgesWB.fges
    return image;
}

class OlderFilesWindow : public testing::StartedMainWindow {
protected:
    struct Opened {
        QString efficiency;
        QString thickness; // the layer's thickness as the run leaves it listed
        double heatLoss;   // W/m, as the run shows it
        double demand;     // kWh a year
        double cost;       // a year
    };

    // Opens the file through File › Open; opening calculates the first component afresh.
    Opened open(const OlderImage &image)
    {
        const QString file = files.filePath(QStringLiteral("alt.qlp"));
        EXPECT_TRUE(testing::writeCompressedImage(file, image.bytes()));
        scripted.queueFileName(file);
        form->OeffnenClick();
        const QListWidgetItem *layer = form->ListBox2->item(0);
        return {form->Edit67->text(), layer ? layer->text() : QString(), ws->Waermeverlust,
                ws->Bedarf, ws->Waermekosten2};
    }

    ScriptedDialogs scripted;
    ScopedDialogs scope{scripted};
    QTemporaryDir files;
};

// A 4.0 or 5.0 file kept a depreciation period of 10 years where this program reads the
// plant factor: opened, it calculates the operating costs with the factor of a component
// that has none, as the same file without that period does.
TEST_F(OlderFilesWindow, ADepreciationPeriodIsNoPlantFactor)
{
    for (OlderVersion version : {OlderVersion::V40, OlderVersion::V50}) {
        SCOPED_TRACE(version == OlderVersion::V40 ? "4.0" : "5.0");
        const Opened opened = open(olderPipe(version, operatingCosts, 10, 0));
        ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
        ASSERT_GT(opened.heatLoss, 0);
        // The field shows the factor the costs below were worked with.
        EXPECT_EQ(fieldNumber(opened.efficiency), 1.0);

        // The demand is the heat lost over 10 m and 4400 h, nothing more, and costs its price.
        const double demand = opened.heatLoss * 10 * 4400 / 1000;
        EXPECT_NEAR(opened.demand, demand, 1e-3 * demand);
        EXPECT_NEAR(opened.cost / opened.demand, 0.0875, 1e-12);

        const Opened clean = open(olderPipe(version, operatingCosts, 0, 0));
        EXPECT_EQ(clean.efficiency, opened.efficiency);
        EXPECT_EQ(clean.demand, opened.demand);
        EXPECT_EQ(clean.cost, opened.cost);
    }
    EXPECT_EQ(scripted.unanswered(), 0);
}

// A search profile of an older generation, whose outer face says 45 °C, is no surface limit
// the user typed: opened, the thickness search shows no limit and finds what it finds for the
// same file without a profile.
TEST_F(OlderFilesWindow, ASearchProfileIsNoSurfaceLimit)
{
    for (OlderVersion version : {OlderVersion::V40, OlderVersion::V50}) {
        SCOPED_TRACE(version == OlderVersion::V40 ? "4.0" : "5.0");
        const Opened clean = open(olderPipe(version, requiredThickness, 0, 0));
        const QString cleanLimit = form->Edit13->text();
        const Opened opened = open(olderPipe(version, requiredThickness, 0, 45));
        EXPECT_EQ(form->Edit13->text(), cleanLimit);
        EXPECT_NE(fieldNumber(form->Edit13->text()), 45.0);
        EXPECT_EQ(opened.thickness, clean.thickness);
        EXPECT_EQ(opened.heatLoss, clean.heatLoss);
    }
    EXPECT_EQ(scripted.unanswered(), 0);
}

} // namespace
} // namespace quilora
