#pragma once

#include "engine/MessageTexts.h"
#include "engine/RecordText.h"
#include "engine/WorkingSet.h"
#include "reports/TextReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace quilora::testing {

// Message n reads "{n}", so that a test sees which message a line carries.
struct NumberedTexts final : MessageTexts {
    std::string text(int number) const override { return "{" + std::to_string(number) + "}"; }
};

// Controls held in tables: a text, enabled and visible flags, list lines and choice items.
struct TableControls final : ReportControls {
    std::map<std::string, std::string, std::less<>> texts;
    std::set<std::string, std::less<>> enabledControls;
    std::set<std::string, std::less<>> visibleControls;
    std::map<std::string, std::vector<std::string>, std::less<>> lists;

    std::string text(std::string_view control) const override
    {
        const auto found = texts.find(control);
        return found == texts.end() ? std::string() : found->second;
    }
    bool enabled(std::string_view control) const override
    {
        return enabledControls.contains(control);
    }
    bool visible(std::string_view control) const override
    {
        return visibleControls.contains(control);
    }
    std::vector<std::string> lines(std::string_view control) const override
    {
        const auto found = lists.find(control);
        return found == lists.end() ? std::vector<std::string>() : found->second;
    }
    std::string item(std::string_view control, int index) const override
    {
        return std::string(control) + "[" + std::to_string(index) + "]";
    }
};

// A pipe of one layer whose calculation succeeded, in slot [0][0] of the Situation.
class ReportOnRecords : public ::testing::Test {
protected:
    std::unique_ptr<WorkingSet> ws = std::make_unique<WorkingSet>();
    NumberedTexts texts;
    TableControls controls;
    ReportLanguage language;

    void SetUp() override
    {
        ws->Datengeometrie = GeoRohr;
        ws->Datenberechnung = 1;
        ws->Medium = 2;
        ws->TInnen = 80;
        ws->TAussen = 20;
        ws->Schichtanzahl = 1;
        ws->Temp[0] = 80;
        ws->Temp[1] = 79.9;
        ws->Temp[2] = 25.4;
        ws->ErgebnisseAktuell = true;
        TDatensatz &d = ws->Datensatz;
        writeText(d.Komponente, u"Pipe");
        writeText(d.Name, u"Rohr 1");
        d.Schichtdicke[1] = 0.05;
        writeText(d.Schicht[1].nam, u"Mineralwolle");
        d.Schicht[1].fgesWB.fges = 1;
        d.Schicht[1].faktorb = 1;
        d.Flaechewaermestrom = 250;
        d.Flaechewaermeverlust = 260;
        controls.lists["ListBox1"] = {"Mineralwolle"};
        storeRecord();
    }

    // The working record into its slot, where the report reloads it from.
    void storeRecord() { ws->aktuellerSlot() = ws->Datensatz; }

    std::vector<std::string> report() { return Ausgabetxt(*ws, texts, controls, language); }

    // How many lines of the report start with `start`.
    static long count(const std::vector<std::string> &lines, const std::string &start)
    {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string &line) { return line.starts_with(start); });
    }
};

} // namespace quilora::testing
