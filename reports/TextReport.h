#pragma once

#include "engine/MessageTexts.h"
#include "engine/WorkingSet.h"

#include <string>
#include <string_view>
#include <vector>

namespace quilora {

// What the text report reads of the windows, addressed by the controls' names: "Edit14" for
// the main window, "Form6.Edit54" for a control of another window. A control that does not
// exist reads as an empty, disabled, hidden control without lines or items.
class ReportControls {
public:
    virtual ~ReportControls() = default;
    virtual std::string text(std::string_view control) const = 0;
    virtual bool enabled(std::string_view control) const = 0;
    virtual bool visible(std::string_view control) const = 0;
    // The lines of a list.
    virtual std::vector<std::string> lines(std::string_view control) const = 0;
    // The caption of item `index` of a choice; empty for an item it does not have.
    virtual std::string item(std::string_view control, int index) const = 0;
};

// The settings the report follows: the output language (2 = English labels and names), the
// country data set (10 = the United Kingdom, which closes the report with a statement) and
// the interface language, whose names the report writes unless its output is English.
struct ReportLanguage {
    int ausgabeSprache = 1;
    int spracheeinstellung = 1;
    int sprache = 1;
};

// Why the report is the short error report.
enum class ReportKind { Full, Error };

// The report of the current component, one UTF-8 text a line. A full report needs a
// successful calculation of exactly the inputs shown (`ergebnisseAktuell`, no error code);
// otherwise it is the error report, which carries the notices and no result. Both forms
// change the working set as the report always has: the notices are emptied after they are
// written; the full report sums the variant totals anew, may recompute the amortisation
// of a savings calculation and reloads the record from its project slot; the error report
// zeroes the record's heat flow and heat loss.
std::vector<std::string> Ausgabetxt(WorkingSet &ws, const MessageTexts &texts,
                                    const ReportControls &controls, ReportLanguage language);

// Which form Ausgabetxt writes for the working set as it stands.
ReportKind reportKind(const WorkingSet &ws);

// The file image of a report: every line in UTF-8 and ended by CR LF.
std::string reportFileText(const std::vector<std::string> &lines);

} // namespace quilora
