#include "MainWindowFixture.h"

#include "../engine/OlderImageBuilder.h"
#include "platform/FieldNumbers.h"
#include "platform/ScriptedDialogs.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <zlib.h>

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

// A pipe of DN 100 (0,1 m), 10 m long, water at 100 °C indoors at 20 °C under 50 mm of a
// constant conductivity of 0,040 W/(mK), with the operating costs at 4400 h and 0,0875 per
// kWh: everything an older file holds for it, plus what an older generation kept in the
// fields now read as the plant factor and the typed surface limit.
OlderImage operatingCostPipe(OlderVersion version, double depreciationYears, double profile)
{
    OlderImage image(version);
    image.putString(0, 0, {732, 3072}, "Pipe");
    image.putString(0, 0, {793, 3328}, "Heizleitung");
    image.put(0, 0, {856, 3584}, std::int32_t{1});    // Geometrie: pipe
    image.put(0, 0, {860, 3588}, std::int32_t{8});    // Berechnung: operating costs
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

bool writeProjectFile(const QString &file, const OlderImage &image)
{
    uLongf length = compressBound(image.bytes().size());
    std::vector<unsigned char> stream(length);
    if (compress2(stream.data(), &length, reinterpret_cast<const Bytef *>(image.bytes().data()),
                  image.bytes().size(), 1) != Z_OK)
        return false;
    QFile out(file);
    return out.open(QIODevice::WriteOnly) &&
           out.write(reinterpret_cast<const char *>(stream.data()), static_cast<qint64>(length)) ==
               static_cast<qint64>(length);
}

class OlderFilesWindow : public testing::StartedMainWindow {
protected:
    struct Opened {
        QString efficiency;
        QString surfaceLimit;
        double heatLoss; // W/m, as the run shows it
        double demand;   // kWh a year
        double cost;     // a year
    };

    // Opens the file through File › Open; opening calculates the first component afresh.
    Opened open(const OlderImage &image)
    {
        const QString file = files.filePath(QStringLiteral("alt.qlp"));
        EXPECT_TRUE(writeProjectFile(file, image));
        scripted.queueFileName(file);
        form->OeffnenClick();
        return {form->Edit67->text(), form->Edit13->text(), ws->Waermeverlust, ws->Bedarf,
                ws->Waermekosten2};
    }

    ScriptedDialogs scripted;
    ScopedDialogs scope{scripted};
    QTemporaryDir files;
};

TEST_F(OlderFilesWindow, ADepreciationPeriodOrSearchProfileIsNeitherEfficiencyNorLimit)
{
    for (OlderVersion version : {OlderVersion::V40, OlderVersion::V50}) {
        SCOPED_TRACE(version == OlderVersion::V40 ? "4.0" : "5.0");
        const Opened opened = open(operatingCostPipe(version, 10, 45));
        ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
        ASSERT_GT(opened.heatLoss, 0);

        // Nobody typed a factor or a limit: the plant factor is 1 and no limit is shown.
        EXPECT_EQ(fieldNumber(opened.efficiency), 1.0) << opened.efficiency.toStdString();
        EXPECT_EQ(ws->egwert, 1.0);
        EXPECT_TRUE(opened.surfaceLimit.trimmed().isEmpty()) << opened.surfaceLimit.toStdString();

        // The demand is the heat lost over 10 m and 4400 h, nothing more, and costs its price.
        const double demand = opened.heatLoss * 10 * 4400 / 1000;
        EXPECT_NEAR(opened.demand, demand, 1e-3 * demand);
        EXPECT_NEAR(opened.cost / opened.demand, 0.0875, 1e-12);

        // The same file without those fields gives the same economics.
        const Opened clean = open(operatingCostPipe(version, 0, 0));
        EXPECT_EQ(clean.demand, opened.demand);
        EXPECT_EQ(clean.cost, opened.cost);
        EXPECT_EQ(clean.efficiency, opened.efficiency);
    }
    EXPECT_EQ(scripted.unanswered(), 0);
}

} // namespace
} // namespace quilora
