#pragma once

#include "EngineFakes.h"

#include "engine/CalculationRun.h"
#include "engine/ResultSink.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quilora::testing {

// Records what a run writes, sink by sink.
struct RecordingSink : ResultSink {
    std::vector<ResultLine> all;
    void write(const ResultLine &line) override { all.push_back(line); }

    std::vector<std::string> listing() const
    {
        std::vector<std::string> out;
        for (const ResultLine &line : all) {
            if (line.listing)
                out.push_back(line.text);
        }
        return out;
    }
    // "label: text" for every line that goes to a PDF label.
    std::vector<std::string> pdf() const
    {
        std::vector<std::string> out;
        for (const ResultLine &line : all) {
            if (line.pdfLabel != 0)
                out.push_back(std::to_string(line.pdfLabel) + ": " + line.text);
        }
        return out;
    }
    std::vector<std::string> notices() const
    {
        std::vector<std::string> out;
        for (const ResultLine &line : all) {
            if (line.notice)
                out.push_back(line.text);
        }
        return out;
    }
    // The value written into a result field, or nothing.
    std::optional<std::string> field(ResultField target) const
    {
        std::optional<std::string> value;
        for (const ResultLine &line : all) {
            if (line.field == target)
                value = line.value;
        }
        return value;
    }
    // The text drawn at a position of the drawing window, or nothing.
    std::optional<std::string> drawnAt(int x, int y) const
    {
        std::optional<std::string> text;
        for (const ResultLine &line : all) {
            if (line.drawing && *line.drawing == Position{x, y})
                text = line.text;
        }
        return text;
    }
};

// A whole run on a solver bench, as the main window drives it, without the windows.
struct RunBench : SolverBench {
    RecordingSink sink;
    Branches branches = standardBranches();

    void run(const std::string &surfaceField = {})
    {
        CalculationRun calculation(*ws, texts, notifier, branches);
        apply(calculation.begin(), sink);
        apply(calculation.calculate(surfaceField), sink);
        apply(calculation.results(), sink);
        apply(calculation.notices(), sink);
        if (calculation.totalsDue())
            sumTotals(*ws);
        totalsSummed = calculation.totalsDue();
    }
    bool totalsSummed = false;
};

// A run bench for one geometry with one layer of constant conductivity under a given outer
// coefficient, medium 1 at 100 °C in air at 20 °C, and the operating and economic inputs
// that every branch reads.
struct BranchBench : RunBench {
    BranchBench(std::int32_t geometry, const char16_t *kind, double s, double lambda,
                double alphaAussen)
    {
        WorkingSet &w = *ws;
        w.Datengeometrie = geometry;
        w.Medium = 1;
        w.Verlegung = geometry == GeoRohr ? 7 : 8; // the outer coefficient is given
        w.AlphaAussen = alphaAussen;
        w.TInnen = 100;
        w.TAussen = 20;
        w.WaermeKap = 4.19;
        w.Zeit = 60;
        w.RelFeuchteAussen = 80;
        w.RelFeuchteInnen = 80;
        w.Betriebsstunden = 8760;
        w.waermepreiskWh = 0.1;
        w.egwert = 1.2;
        w.faktorCO2 = 0.2;
        w.Daemmstoffkosten = 500;
        writeText(w.Datensatz.Komponente, kind);
        addLayer(s, lambda);
    }
    void runType(int type, const std::string &surfaceField = {})
    {
        ws->Datenberechnung = type;
        run(surfaceField);
    }
};

// A calculation type of a golden table: the inputs it changes, then what the run writes to
// the listing after its title and empty line, to the PDF labels and to the notice area.
struct GoldenCase {
    int type;
    std::function<void(WorkingSet &)> setup;
    std::vector<std::string> listing;
    std::vector<std::string> pdf;
    std::vector<std::string> notices;
};

inline const std::function<void(WorkingSet &)> none = [](WorkingSet &) {};

inline std::vector<std::string> with(std::vector<std::string> lines,
                                     const std::vector<std::string> &tail)
{
    lines.insert(lines.end(), tail.begin(), tail.end());
    return lines;
}

inline void expectGolden(const RecordingSink &sink, const GoldenCase &c)
{
    const std::vector<std::string> listing = sink.listing();
    ASSERT_GE(listing.size(), 2u);
    EXPECT_EQ(listing[0], "M308");
    EXPECT_EQ(listing[1], "");
    EXPECT_EQ(std::vector<std::string>(listing.begin() + 2, listing.end()), c.listing);
    EXPECT_EQ(sink.pdf(), c.pdf);
    EXPECT_EQ(sink.notices(), c.notices);
}

inline std::string goldenName(const ::testing::TestParamInfo<GoldenCase> &info)
{
    return "Type" + std::to_string(info.param.type);
}

} // namespace quilora::testing
