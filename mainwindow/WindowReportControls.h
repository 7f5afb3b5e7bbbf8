#pragma once

#include "reports/TextReport.h"

class QWidget;

namespace quilora {

class LayoutTranslation;
class TForm1;

// The text report's view of the program's windows: the main window's controls by their
// names, those of another window as "<window>.<control>" ("Form10.ListBox3"). A window or
// control the program does not have reads as empty. With the layouts of the report's
// language, the chosen entries of the default values' lists read in that language, which
// "results in English" makes differ from the windows' one.
class WindowReportControls final : public ReportControls {
public:
    explicit WindowReportControls(const TForm1 &form1,
                                  const LayoutTranslation *reportLayouts = nullptr)
        : form1(form1), reportLayouts(reportLayouts)
    {
    }

    std::string text(std::string_view control) const override;
    bool enabled(std::string_view control) const override;
    bool visible(std::string_view control) const override;
    std::vector<std::string> lines(std::string_view control) const override;
    std::string item(std::string_view control, int index) const override;

private:
    const QWidget *find(std::string_view control) const;

    const TForm1 &form1;
    const LayoutTranslation *reportLayouts;
};

} // namespace quilora
