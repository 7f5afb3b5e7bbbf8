// "Text editieren/Drucken": calculate, write the text report into the data folder, leave a
// copy beside it and show the report in the editor.

#include "MessageTableTexts.h"
#include "TForm1.h"
#include "WindowReportControls.h"

#include "engine/WorkingSet.h"
#include "messages/TVersionSprache.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/WindowLayouts.h"
#include "reports/ReportFile.h"
#include "reports/TEditForm.h"
#include "reports/TextReport.h"

namespace quilora {

namespace {

QString reportPath()
{
    return apppath() + QStringLiteral("Quilora.out");
}

} // namespace

std::optional<QByteArray> TForm1::Ausgabetxt()
{
    const bool fehlerbericht = reportKind(ws) == ReportKind::Error;
    const MessageTableTexts texts;
    const LayoutTranslation reportLayouts(
        reportLayoutLocaleId(VersionSprache.Sprache, VersionSprache.AusgabeSprache),
        Applicationfolder());
    const QByteArray report = reportFileContent(
        quilora::Ausgabetxt(ws, texts, WindowReportControls(*this, &reportLayouts),
                            {VersionSprache.AusgabeSprache, VersionSprache.Spracheeinstellung,
                             VersionSprache.Sprache}));
    if (const std::optional<QString> failure = writeReport(reportPath(), report)) {
        dialogs().showMessage(DialogKind::Error, *failure);
        return std::nullopt;
    }
    if (fehlerbericht)
        Button6Click();
    Punkt_Komma_retour();
    return report;
}

void TForm1::Editieren1Click()
{
    Button1Click();
    if (const std::optional<QByteArray> report = Ausgabetxt())
        showTextReport(*report);
}

void TForm1::showTextReport(const QByteArray &report)
{
    CurrentFile = reportPath();
    editfile = QStringLiteral("Quilora.dat");
    // The copy lies beside the report in the data folder: the folder the program was
    // started from belongs to whoever started it and may not even be writable.
    writeReportCopyQuietly(apppath() + editfile, report);
    if (!AusgabeForm)
        return;
    AusgabeForm->show();
    AusgabeForm->Open(CurrentFile, report);
}

} // namespace quilora
