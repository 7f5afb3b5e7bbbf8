/*
 * Builds the text report of a calculation as a list of UTF-8 lines, from the working set, the
 * message table and the texts of the form's controls. Ausgabetxt asks reportKind whether the
 * results may be shown and lets a ReportWriter produce either the full report or a short one with
 * the notices. The section methods append to one shared list, so their call order is the order on
 * paper. Writing also changes the working set: notices are emptied, totals and the payback time
 * are stored, and the record is replaced by the current slot. reportFileText finally joins the
 * lines into the file's content.
 */
#include "TextReport.h"

#include "FaceNames.h"
#include "UkStatement.h"

#include "engine/CalculationRun.h"
#include "engine/HeatFlowLabels.h"
#include "engine/RecordText.h"
#include "engine/ResultLines.h"
#include "engine/Utf8Text.h"
#include "messages/LanguageCodes.h"
#include "messages/ProgramNames.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace quilora {

namespace {

// The calculation types with English output, by Datenberechnung from 1.
constexpr std::array<int, 12> englischRohr{273, 276, 278, 281, 284, 289,
                                           292, 295, 298, 272, 301, 287};
// As in the pipe list, the position is Datenberechnung less one: 1 gives message 274 and 10 gives
// 288. Changing the order of the calculation types means changing these lists with it.
constexpr std::array<int, 10> englischKanal{274, 277, 279, 282, 285, 290, 293, 296, 299, 288};
// Serves the geometries that are neither pipe nor duct.
constexpr std::array<int, 8> englischWand{275, 280, 283, 286, 291, 294, 297, 300};

// The laying cases with English output, by the record's verlegungitem.
constexpr std::array<const char *, 7> englischeVerlegung{
    "Horizontal indoor",
    "Vertical indoor",
    "Horizontal outdoor",
    "Vertical outdoor",
    "Approximation vertical orientation",
    "Approximation horizontal orientation",
    "free input hse/hle",
};

// The result lines of the geometries other than the pipe differ in their unit, in which of
// the line groups they have and in the calculation items and messages of their results.
struct FamilyResults {
    // Selects the labels and the unit text of the first two result lines. The tables below fill
    // these fields by position, so a new or moved field has to be matched in all three.
    HeatFlowUnit unit;
    // Whether areaPair is written, with the heat flows divided by the area.
    bool perArea;
    // Whether heatFlowPair is written, with the same two heat flows undivided.
    bool heatFlowPair;
    // The fields ending in Item are compared with the record's berechnungsitem, and those ending
    // in Message are numbers in the message table. Within each table the item numbers differ, so
    // one report gets at most one of these groups.
    int diffusionItem;
    int diffusionMessage;
    int dropItem;
    int rAndUItem;
    int rMessage;
    int uMessage;
    int costsItem;
    int savingsItem;
};
constexpr FamilyResults wandErgebnisse{
    HeatFlowUnit::PerSquareMetre, false, true, 4, 120, 1, 5, 239, 240, 6, 7};
constexpr FamilyResults kugelErgebnisse{
    HeatFlowUnit::Whole, false, false, 4, 264, 1, 5, 265, 266, 6, 7};
// The duct's items lie one higher than those of the other two tables: with berechnungsitem 5 a
// duct writes its diffusion line (message 267), while a wall writes its R and U values (239 and
// 240).
constexpr FamilyResults kanalErgebnisse{
    HeatFlowUnit::PerMetre, true, true, 5, 267, 2, 6, 382, 383, 7, 8};

// One run of the report writer: the lines so far and what they are made of.
class ReportWriter {
public:
    // The working set, messages and controls are held by reference and must outlive the writer;
    // the language is copied. A writer serves for one report, since both report methods move the
    // lines out.
    ReportWriter(WorkingSet &ws, const MessageTexts &texts, const ReportControls &controls,
                 ReportLanguage language)
        : ws(ws), texts(texts), controls(controls), language(language)
    {
    }

    std::vector<std::string> errorReport();
    std::vector<std::string> fullReport();

private:
    std::string msg(int n) const { return texts.text(n); }
    std::string text(std::string_view control) const { return controls.text(control); }
    void line(std::string text = {}) { lines.push_back(std::move(text)); }
    void blank(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            line();
    }
    // The message followed by the control's text, while the control is an active input.
    void activeInput(int message, std::string_view control, std::string_view separator = {})
    {
        // An inactive control leaves no line at all, not an empty one, so the length of the report
        // varies with the inputs.
        if (controls.enabled(control))
            line(msg(message) + std::string(separator) + text(control));
    }
    bool englisch() const { return language.ausgabeSprache == 2; }
    // A name the program wrote, in the report's language whatever language saved it.
    std::string name(NameField field, std::string_view stored) const
    {
        // Two settings decide the language of names, while the fixed English lists depend on
        // ausgabeSprache alone.
        return shownName(field, stored, reportLanguage(language.sprache, language.ausgabeSprache));
    }
    bool item(int n) const { return ws.Datensatz.berechnungsitem == n; }
    // Written once and then emptied, so that a notice is reported only once.
    void notices()
    {
        // std::exchange hands out the text and leaves an empty string in the working set. An empty
        // notice still takes its line, so this block is two lines long either way.
        line(std::exchange(ws.Fehlerstring1, {}));
        line(std::exchange(ws.Fehlerstring2, {}));
    }

    void title();
    void projectLines();
    void calculationData();
    void calculationType();
    void laying();
    void plantBridges();
    void furtherInputs();
    void plantValues();
    void pipeInputs();
    void wallInputs();
    void ductFlow();
    void boundaryConditions();
    void results();
    void pipeResults();
    void familyResults(const FamilyResults &family);
    void areaPair();
    void heatFlowPair();
    void condensation();
    void costs();
    void savings();
    void co2Savings();
    void rAndU(int r, int u);
    void standingNotices();
    void layers();
    void layer(int k);
    void conductivitySupport(const Daemmstoff &layer);
    void factors(const Daemmstoff &layer);
    void surcharges(const Daemmstoff &layer);
    void totals();
    void formTotals();

    WorkingSet &ws;
    const MessageTexts &texts;
    const ReportControls &controls;
    ReportLanguage language;
    std::vector<std::string> lines;
};

void ReportWriter::title()
{
    line(msg(155));
    blank(2);
    line(msg(156));
}

void ReportWriter::projectLines()
{
    line(msg(157) + ": " + text("Edit1"));
    line(msg(158) + text("Edit2"));
    line(msg(159) + ": " + toUtf8(ws.Berichtsdatum));
    line(msg(160) + ": " + text("Edit4"));
    line(msg(161) + text("Edit7"));
    line(msg(162) + text("Edit6"));
    line(msg(163) + text("Edit5"));
    line(msg(164) + text("Edit8"));
    line(msg(165) + text("Edit3"));
    line(msg(166) + text("Edit36"));
    line(msg(167) + text("Edit40"));
}

// The report of a run without results to show: title, project data and notices, with no inputs or
// results. It also sets the two heat flows in the working record to zero, so that code reading the
// record afterwards finds no figures from the run.
std::vector<std::string> ReportWriter::errorReport()
{
    blank();
    title();
    projectLines();
    blank();
    notices();
    blank();
    ws.Datensatz.Waermestrom = 0;
    ws.Datensatz.Waermeverlust = 0;
    // The list is a member, so it would be copied without the explicit move.
    return std::move(lines);
}

void ReportWriter::calculationType()
{
    const int geometrie = ws.Datengeometrie;
    // The geometry is added to a message number below, so values outside the known range must not
    // get that far; they give no line.
    if (geometrie < GeoRohr || geometrie > GeoKugel)
        return;
    const std::string label = msg(168 + geometrie);
    // Outside English output the type is taken as the selection list shows it. For English the
    // lists above replace the control's text, looked up by the number of the type.
    if (!englisch()) {
        const char *list = geometrie == GeoRohr    ? "Combobox1"
                           : geometrie == GeoKanal ? "ComboBox17"
                                                   : "ComboBox14";
        line(label + text(list));
        return;
    }
    const std::span<const int> names = geometrie == GeoRohr    ? std::span<const int>(englischRohr)
                                       : geometrie == GeoKanal ? std::span<const int>(englischKanal)
                                                               : std::span<const int>(englischWand);
    const int n = ws.Datenberechnung;
    // Datenberechnung counts from 1 and the array from 0: a pipe with 12 reads entry 11, message
    // 287. A number beyond the geometry's list drops the line instead of reading past the end.
    if (n >= 1 && n <= static_cast<int>(names.size()))
        line(label + msg(names[static_cast<std::size_t>(n - 1)]));
}

void ReportWriter::laying()
{
    if (!englisch()) {
        line(msg(175) + text("ComboBox2"));
        return;
    }
    // verlegungitem counts from 0, unlike Datenberechnung, and so is used as the index directly: 0
    // is "Horizontal indoor", 6 the free input. A negative value, such as that of an empty
    // selection, gives no line.
    const int n = ws.Datensatz.verlegungitem;
    if (n >= 0 && n < static_cast<int>(englischeVerlegung.size()))
        line(msg(175) + englischeVerlegung[static_cast<std::size_t>(n)]);
}

// Three list boxes hold the columns of one table, matched by row. The names decide how many rows
// there are, and without names the whole block with its heading is left out.
void ReportWriter::plantBridges()
{
    const std::vector<std::string> names = controls.lines("Form10.ListBox3");
    if (names.empty())
        return;
    const std::vector<std::string> counts = controls.lines("Form10.ListBox2");
    const std::vector<std::string> values = controls.lines("Form10.ListBox1");
    const auto row = [](const std::vector<std::string> &list, std::size_t i) {
        // A count or value list shorter than the names gives an empty text for the missing rows,
        // so no row reads past the end of its list.
        return i < list.size() ? list[i] : std::string();
    };
    blank();
    line(msg(355));
    for (std::size_t i = 0; i < names.size(); ++i)
        line(name(NameField::PlantBridge, names[i]) + " " + msg(356) + row(counts, i) + " " +
             msg(357) + row(values, i));
    blank();
}

void ReportWriter::furtherInputs()
{
    // The heat-flow limit is in the unit of the component's heat flow.
    const int limitLabel = heatFlowLabels(heatFlowUnitOf(ws.Datengeometrie)).limit;
    // The table's order is the print order, which is why 194 stands between 185 and 186. Each
    // entry is written only while its control is enabled.
    const std::pair<int, const char *> inputs[] = {
        {176, "Edit30"}, {177, "Edit22"}, {178, "Edit23"}, {179, "Edit26"},
        {180, "Edit27"}, {181, "Edit28"}, {182, "Edit42"}, {limitLabel, "Edit41"},
        {184, "Edit48"}, {185, "Edit49"}, {194, "Edit67"}, {186, "Edit50"},
        {187, "Edit51"}, {188, "Edit52"}, {189, "Edit53"}, {190, "Edit54"},
    };
    for (const auto &[message, control] : inputs)
        activeInput(message, control);
}

void ReportWriter::plantValues()
{
    blank();
    line(msg(191));
    line(msg(192) + text("Form6.ComboBox1") + "  " + text("Form6.Edit54") + " h");
    line(msg(193) + text("Form6.ComboBox3"));
    // Where the main window takes the factor, the one the run used stands with the further
    // inputs; a second one here would leave the reader to guess which.
    if (!controls.enabled("Edit67"))
        line(msg(194) + text("Form6.Edit10"));
    line(msg(195) + text("Form6.Edit11"));
    line(msg(196) + text("Form6.ComboBox2"));
    blank(2);
}

void ReportWriter::calculationData()
{
    line(msg(168));
    line(name(NameField::Component, toUtf8(readText(ws.Datensatz.Name))));
    calculationType();
    laying();
    line(msg(198) + name(NameField::Medium, text("Edit60")));
    line(msg(199) + name(NameField::Cladding, text("Edit59")));
    line(msg(354) + text("Edit64"));
    plantBridges();
    furtherInputs();
    plantValues();
}

void ReportWriter::pipeInputs()
{
    if (controls.enabled("Edit34") && controls.visible("Label10"))
        line(msg(200) + text("Edit34"));
    // A record whose Volumenstrom is not zero has its flow input labelled with message 202,
    // otherwise with 201. ductFlow makes the same choice.
    if (controls.enabled("Edit33"))
        line(msg(ws.Datensatz.Volumenstrom ? 202 : 201) + text("Edit33"));
    activeInput(203, "Edit31");
    line(msg(controls.visible("Label14") ? 204 : 205) + text("Edit24"));
    // The control's text belongs to the second branch only: medium 1 is written as message 207
    // alone, any other as message 206 with the input.
    line(ws.Medium == 1 ? msg(207) : msg(206) + text("Edit25"));
    if (!text("Edit58").empty())
        line(msg(211) + text("Edit58"));
}

void ReportWriter::wallInputs()
{
    activeInput(208, "Edit38");
    activeInput(209, "Edit35");
    activeInput(210, "Edit37");
    // This input is written when it holds a text, whether or not its control is enabled, unlike
    // the inputs around it.
    if (!text("Edit39").empty())
        line(msg(211) + text("Edit39"));
    activeInput(268, "Edit10", ": ");
    activeInput(269, "Edit57", ": ");
    activeInput(270, "Edit56", ": ");
    activeInput(271, "Edit62", ": ");
    activeInput(212, "ComboBox12");
    line(msg(213) + text("Edit46"));
    line(ws.Medium == 1 ? msg(215) : msg(214) + text("Edit47"));
}

// A duct's flow, which the duct panel holds in a field of its own; its dimensions follow in
// the block of walls and vessels.
void ReportWriter::ductFlow()
{
    if (controls.enabled("Edit9"))
        line(msg(ws.Datensatz.Volumenstrom ? 202 : 201) + text("Edit9"));
}

void ReportWriter::boundaryConditions()
{
    line(msg(216));
    activeInput(217, "Edit21");
    activeInput(218, "Edit20");
    line(msg(219) + text("Edit14"));
    // The line with the dew point temperature is written only when the inside is colder than the
    // outside.
    if (ws.TInnen < ws.TAussen)
        line(msg(220) + wert(ws.Taupunkttemp, 3, 1) + " °C");
    line(msg(146) + wert(ws.TAussen, 4, 1) + " °C");
    line(msg(147) + wert(ws.TInnen, 4, 1) + " °C");
    line(msg(221));
    // A build-up of n layers has n + 1 faces, so 3 layers give the temperatures 1 to 4. The clamp
    // keeps the index within 1 to 14, the faces of the 13 layers that layers() can write, and
    // writes at least one face.
    const int lastFace = std::clamp(ws.Schichtanzahl + 1, 1, 14);
    for (int k = 1; k <= lastFace; ++k)
        line(faceName(texts, k) + wert(ws.Temp[k], 4, 1) + " °C");
    activeInput(222, "Edit15");
}

void ReportWriter::areaPair()
{
    // The area is the divisor below; without a positive one the pair is left out. With an area of
    // 4, a heat flow of 50 is written as 12.5 per unit of area.
    if (ws.Flaeche <= 0)
        return;
    const HeatFlowLabels area = surfaceHeatFlowLabels(ws.Datengeometrie);
    line(msg(area.without) + wert(ws.Datensatz.Flaechewaermestrom / ws.Flaeche, 3, 2) + area.unit);
    line(msg(area.with) + wert(ws.Datensatz.Flaechewaermeverlust / ws.Flaeche, 3, 2) + area.unit);
}

void ReportWriter::heatFlowPair()
{
    // The same two record values as in areaPair, here for the whole surface.
    line(msg(325) + wert(ws.Datensatz.Flaechewaermestrom, 3, 2));
    line(msg(326) + wert(ws.Datensatz.Flaechewaermeverlust, 3, 2));
}

void ReportWriter::condensation()
{
    if (ws.OTauwasser)
        line(msg(117));
}

void ReportWriter::costs()
{
    line(msg(231) + wert(ws.Waermekosten, 4, 2));
    line(msg(232) + wert(ws.Waermekosten2, 4, 2));
    line(msg(136) + wert(ws.Emission, 4, 2) + msg(137));
}

void ReportWriter::savings()
{
    const double saving = ws.Waermekosten2 - ws.AltWaermekosten;
    line(msg(233) + wert(ws.Waermekosten2, 4, 2));
    line(msg(234) + wert(ws.AltWaermekosten, 4, 2));
    line(msg(235) + wert(ws.Daemmstoffkosten, 4, 2));
    line(msg(236) + wert(saving, 4, 2));
    // Only a positive saving is divided by, which rules out a division by zero and a negative
    // payback time. With costs of 500 after and 300 before as the two terms of the difference, the
    // saving is 200, and insulation costs of 800 give 4. The result is stored in the working set
    // as well as written.
    if (saving > 0)
        ws.Amortisation = ws.Daemmstoffkosten / saving;
    line(msg(237) + wert(ws.Amortisation, 4, 2));
}

void ReportWriter::co2Savings()
{
    line(msg(142) + wert(ws.Emissioneinsparung, 4, 2) + msg(137));
}

void ReportWriter::rAndU(int r, int u)
{
    line(msg(r) + wert(ws.RWert, 4, 3));
    line(msg(u) + wert(ws.UWert, 4, 2));
}

void ReportWriter::pipeResults()
{
    // The pipe's two heat flows come as text from the controls and only get their label and unit
    // here. The groups after them depend on berechnungsitem, except the CO2 line, which is written
    // for each pipe.
    const HeatFlowLabels perMetre = heatFlowLabels(HeatFlowUnit::PerMetre);
    line(msg(perMetre.without) + text("Edit16") + perMetre.unit);
    line(msg(perMetre.with) + text("Edit17") + perMetre.unit);
    areaPair();
    heatFlowPair();
    condensation();
    if (item(5)) {
        line(msg(224) + text("Edit42"));
        line(msg(225) + text("Edit43"));
        line(msg(226) + text("Edit44"));
        // Zero leaves the verdict out. Below 1 the figure stands between messages 127 and 128,
        // from 1 on between 129 and 130: 0.4 takes the first pair, exactly 1 the second.
        if (ws.DiffAGI10Jahre != 0) {
            const bool erfuellt = ws.DiffAGI10Jahre < 1;
            line(msg(erfuellt ? 127 : 129) + wert(ws.DiffAGI10Jahre, 3, 4) +
                 msg(erfuellt ? 128 : 130));
        }
    }
    if (item(1))
        line(msg(227) + text("Edit32"));
    if (item(2))
        line(msg(228) + text("Edit29"));
    if (item(6))
        rAndU(229, 230);
    if (item(7))
        costs();
    if (item(8))
        savings();
    co2Savings();
    if (item(10))
        line(msg(238) + wert(ws.Einfrierzeit, 4, 2));
}

// The common counterpart of pipeResults for ducts, spheres, walls, cylinders and cuboids. The
// family's table supplies the switches and numbers, so a difference between these geometries
// belongs in the table and not in a branch here.
void ReportWriter::familyResults(const FamilyResults &family)
{
    const HeatFlowLabels labels = heatFlowLabels(family.unit);
    line(msg(labels.without) + text("Edit19") + labels.unit);
    line(msg(labels.with) + text("Edit18") + labels.unit);
    if (family.perArea)
        areaPair();
    if (family.heatFlowPair)
        heatFlowPair();
    condensation();
    if (item(family.diffusionItem))
        line(msg(family.diffusionMessage) + text("Edit45"));
    if (item(family.dropItem))
        line(msg(121) + text("Edit29"));
    if (item(family.rAndUItem))
        rAndU(family.rMessage, family.uMessage);
    if (item(family.costsItem))
        costs();
    if (item(family.savingsItem))
        savings();
    co2Savings();
}

void ReportWriter::results()
{
    line(msg(223));
    // A geometry not named here leaves the heading without result lines.
    switch (ws.Datengeometrie) {
    case GeoRohr:
        pipeResults();
        break;
    case GeoKanal:
        familyResults(kanalErgebnisse);
        break;
    case GeoKugel:
        familyResults(kugelErgebnisse);
        break;
    case GeoWand:
    case GeoZylinder:
    case GeoQuader:
        familyResults(wandErgebnisse);
        break;
    default:
        break;
    }
}

void ReportWriter::standingNotices()
{
    blank(2);
    for (int message = 241; message <= 245; ++message)
        line(msg(message));
    blank();
}

void ReportWriter::conductivitySupport(const Daemmstoff &layer)
{
    // With Direkteingabe at 0 the conductivity is documented by four temperatures and the four
    // values belonging to them; otherwise by its four coefficients. The early return keeps the two
    // forms apart.
    if (layer.Direkteingabe == 0) {
        const double mitte[] = {layer.Mitteltemperatur1, layer.Mitteltemperatur2,
                                layer.Mitteltemperatur3, layer.Mitteltemperatur4};
        const double lambda[] = {layer.Waermeleitfaehigkeit1, layer.Waermeleitfaehigkeit2,
                                 layer.Waermeleitfaehigkeit3, layer.Waermeleitfaehigkeit4};
        for (int i = 0; i < 4; ++i)
            line(msg(249 + i) + wert(mitte[i], 4, 2));
        blank();
        // The support values as the product database holds them, to four decimals: 0.0354
        // and 0.0346 are two materials.
        for (int i = 0; i < 4; ++i)
            line(msg(253 + i) + wert(lambda[i], 4, 4));
        blank(2);
        // Fkt is added to 257 to find the name of the function, so it is checked first. An unknown
        // value keeps the label and leaves the name empty.
        const bool known = layer.Fkt >= FktKonstant && layer.Fkt <= FktExponentiell;
        line(msg(260) + (known ? msg(257 + layer.Fkt) : std::string()));
        blank();
        return;
    }
    blank();
    const double koeff[] = {layer.koeff1, layer.koeff2, layer.koeff3, layer.koeff4};
    for (int i = 0; i < 4; ++i)
        line(std::to_string(i + 1) + ". " + msg(380) + " " + wert(koeff[i], 4, 12));
    blank();
    line(msg(260) + msg(258));
    blank();
}

void ReportWriter::factors(const Daemmstoff &layer)
{
    const Tfges &f = layer.fgesWB;
    line(msg(358) + wert(f.fges, 3, 2));
    // The single factors are listed only when fgesAuswahl is 1; for other values the total factor
    // above stands alone.
    if (f.fgesAuswahl != 1)
        return;
    line(msg(359));
    line(msg(360) + wert(f.fnichtlinear, 3, 2));
    line(msg(361) + wert(f.fFugen, 3, 2));
    // The choice is an index into the radio group's captions; a value outside 0 to 2 skips the
    // caption but not the factors after it.
    if (f.fFugenwahl >= 0 && f.fFugenwahl <= 2)
        line(controls.item("Form8.RadioGroup1", f.fFugenwahl));
    line(msg(362) + wert(f.fRohdichte, 3, 2));
    line(msg(363) + wert(f.fKompression, 3, 2));
    line(msg(364) + wert(f.fFeuchte, 3, 2));
    line(msg(365) + wert(f.fAlterung, 3, 2));
    line(msg(366) + wert(f.fStrahlung, 3, 2));
}

void ReportWriter::surcharges(const Daemmstoff &layer)
{
    blank();
    line(msg(367) + wert(layer.RegelWBSumme, 3, 5));
    // The ten places are counted from 1. A place without a name is passed over instead of ending
    // the loop, so bridges after a gap are still written.
    for (int i = 1; i <= 10; ++i) {
        const TRegelWB &bridge = layer.RegelWB[i];
        const std::string bridgeName =
            name(NameField::RegularBridge, toUtf8(readText(bridge.StegWB)));
        if (bridgeName.empty())
            continue;
        blank();
        line(msg(368));
        line(bridgeName + " " + msg(369) + std::to_string(bridge.Anzahl) + " " + msg(357) + " " +
             wert(bridge.StegWBWert, 3, 5));
        // The factor and the four choices behind it are written only when it exceeds 1, for each
        // named bridge, though they belong to the layer.
        if (layer.faktorb > 1) {
            line("VDI 2055 b: " + wert(layer.faktorb, 3, 2));
            line(controls.item("Form9.RadioGroup1", layer.MitteltempWB));
            line(controls.item("Form9.RadioGroup2", layer.GeometrieWB));
            line(controls.item("Form9.RadioGroup3", layer.MantelWB));
            line(controls.item("Form9.RadioGroup4", layer.DaemmdickeWB));
        }
        blank();
    }
}

void ReportWriter::layer(int k)
{
    const Daemmstoff &layer = ws.Datensatz.Schicht[k];
    const std::string number = std::to_string(k);
    line(msg(246));
    // The layer number stands before both the name and the thickness. Schichtdicke is multiplied
    // by 1000 for print, so 0.05 is written as 50.
    line(number + msg(247) + name(NameField::Layer, toUtf8(readText(layer.nam))) + "   " + number +
         msg(248) + wert(ws.Datensatz.Schichtdicke[k] * 1000, 3, 2));
    conductivitySupport(layer);
    factors(layer);
    surcharges(layer);
    blank();
    line(msg(261));
    blank();
}

void ReportWriter::layers()
{
    const std::vector<std::string> names = controls.lines("ListBox1");
    // The list box says how many layers there are, but no more than 13 are taken from the record.
    const int count = std::min(static_cast<int>(names.size()), 13);
    for (int k = 1; k <= count; ++k) {
        // An empty row is left out without renumbering: when row 2 is empty, rows 1 and 3 are
        // written as layers 1 and 3. The names count from 0, the record's layers from 1.
        if (!names[static_cast<std::size_t>(k - 1)].empty())
            layer(k);
    }
}

// Brings the working set up to date before anything is written: the totals of both variants, the
// comparison between them, and the record. It must run before the sections that read ws.Datensatz.
void ReportWriter::formTotals()
{
    sumVariantTotals(ws);
    // A comparison is formed only where the Alternative lets less heat flow; otherwise it
    // keeps the value it had.
    if (const double saved = flowSaved(ws.Gesamtwaermestrom[0], ws.Gesamtwaermestrom[1]); saved > 0)
        ws.Vergleichwaermestrom = saved;
    if (const double saved = flowSaved(ws.Gesamtwaermeverlust[0], ws.Gesamtwaermeverlust[1]);
        saved > 0)
        ws.Vergleichwaermeverlust = saved;
    // Replaces the working record by the current slot, so the report describes the stored
    // calculation and not later changes to the working copy. std::as_const has the slot read
    // through a const reference, so this call cannot alter the working set.
    ws.Datensatz = std::as_const(ws).aktuellerSlot();
}

void ReportWriter::totals()
{
    blank();
    line(msg(331));
    line(msg(327) + wert(ws.Gesamtwaermestrom[0], 3, 2));
    line(msg(328) + wert(ws.Gesamtwaermeverlust[0], 3, 2));
    blank();
    line(msg(332));
    line(msg(327) + wert(ws.Gesamtwaermestrom[1], 3, 2));
    line(msg(328) + wert(ws.Gesamtwaermeverlust[1], 3, 2));
    blank();
    line(msg(329) + wert(ws.Vergleichwaermestrom, 3, 2));
    line(msg(330) + wert(ws.Vergleichwaermeverlust, 3, 2));
    blank();
}

// Sets the order of the full report: inputs, boundary conditions, notices, results, layers and
// totals. The sections themselves write only some of the spacing, so moving one also means
// checking the blank lines around it.
std::vector<std::string> ReportWriter::fullReport()
{
    formTotals();
    title();
    projectLines();
    line(msg(375) + text("Edit66"));
    blank(3);
    calculationData();
    // Inputs are chosen by geometry: the pipe has a block of its own, and the duct's flow is
    // written ahead of the block it shares with walls and vessels.
    if (ws.Datengeometrie == GeoRohr)
        pipeInputs();
    blank(2);
    if (ws.Datengeometrie == GeoKanal)
        ductFlow();
    if (ws.Datengeometrie >= GeoWand && ws.Datengeometrie <= GeoKugel)
        wallInputs();
    blank();
    boundaryConditions();
    blank(2);
    notices();
    blank(2);
    results();
    standingNotices();
    layers();
    totals();
    // The statement depends on the data set in use, not on the output language, and is added after
    // the totals as the last lines.
    if (language.spracheeinstellung == unitedKingdomDataSet)
        lines.insert(lines.end(), ukStatement.begin(), ukStatement.end());
    return std::move(lines);
}

} // namespace

ReportKind reportKind(const WorkingSet &ws)
{
    return ws.ergebnisseVorzeigbar() ? ReportKind::Full : ReportKind::Error;
}

std::vector<std::string> Ausgabetxt(WorkingSet &ws, const MessageTexts &texts,
                                    const ReportControls &controls, ReportLanguage language)
{
    ReportWriter writer(ws, texts, controls, language);
    // The kind is settled before a report method runs, because both methods empty the notices and
    // change the working set. A second call for the same run therefore no longer contains the
    // notices.
    return reportKind(ws) == ReportKind::Full ? writer.fullReport() : writer.errorReport();
}

std::string reportFileText(const std::vector<std::string> &lines)
{
    std::string file;
    for (const std::string &line : lines) {
        file += line;
        // Each line is ended, the last one included: the lines "a" and "" give "a\r\n\r\n", and an
        // empty list gives an empty text.
        file += "\r\n";
    }
    return file;
}

} // namespace quilora
