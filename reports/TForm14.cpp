#include "TForm14.h"

#include "ReportDocument.h"
#include "TextPicture.h"

#include "engine/WorkingSet.h"
#include "messages/MessageTable.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/PictureNames.h"
#include "platform/Shell.h"

#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QImageReader>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include <algorithm>

namespace quilora {

namespace {

// "The file cannot be read or written." with the file's path.
QString fileFault(const QString &file, const QString &reason = {})
{
    QString text = QString::fromStdString(textstr[391]) + QLatin1Char('\n') + file;
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    return text;
}

// A picture file that may be missing: a missing file gives a null picture and true; one
// that is there but cannot be read is reported and gives false.
bool loadOptionalPicture(const QString &file, QImage &picture)
{
    if (!QFile::exists(file))
        return true;
    QImageReader reader(file);
    QImage loaded = reader.read();
    if (loaded.isNull()) {
        dialogs().showMessage(DialogKind::Error, fileFault(file, reader.errorString()));
        return false;
    }
    picture = std::move(loaded);
    return true;
}

} // namespace

TForm14::TForm14(WorkingSet &ws, QWidget *parent) : QWidget(parent, Qt::Window), ws(ws)
{
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(tr("PDF"));
    auto *layout = new QVBoxLayout(this);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *bar = new QHBoxLayout(Panel1);
    SpeedButton1 = new QPushButton(tr("PDF anzeigen"), Panel1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    Button1 = new QPushButton(Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->hide();
    bar->addWidget(SpeedButton1);
    bar->addStretch();
    layout->addWidget(Panel1);

    ScrollBox1 = new QWidget(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->hide();
    PRPage1 = new QWidget(ScrollBox1);
    PRPage1->setObjectName(QStringLiteral("PRPage1"));
    PRPage2 = new QWidget(ScrollBox1);
    PRPage2->setObjectName(QStringLiteral("PRPage2"));
    const ReportLabels initial = initialReportLabels();
    for (const ReportLabelPlace &place : reportLabelLayout()) {
        auto *label = new TPRLabel(place.page == 1 ? PRPage1 : PRPage2);
        label->setObjectName(QStringLiteral("PRLabel%1").arg(place.number));
        label->setGeometry(place.x, place.y, place.width, place.height);
        labels[static_cast<std::size_t>(place.number)] = label;
    }
    setLabelStates(initial);
    PRLabel154 = label(154);
    PRLabel155 = label(155);
    PRLabel156 = label(156);
    PRLabel157 = label(157);
    PRLabel158 = label(158);
    resize(320, 60);

    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

TPRLabel *TForm14::label(int number) const
{
    if (number < firstReportLabel || number > lastReportLabel)
        return nullptr;
    return labels[static_cast<std::size_t>(number)];
}

TPRLabel *TForm14::resultLabel(int number) const
{
    return number >= 154 && number <= 158 ? label(number) : nullptr;
}

void TForm14::clearResultLabels()
{
    for (int number = 154; number <= 158; ++number)
        label(number)->clear();
}

void TForm14::showResultNotice(const QString &notice)
{
    for (int number = 154; number <= 158; ++number) {
        TPRLabel *result = label(number);
        if (result->text().isEmpty() || number == 158) {
            result->setText(result->text().isEmpty() ? notice : result->text() + '\n' + notice);
            result->Printable = true;
            return;
        }
    }
}

ReportLabels TForm14::labelStates() const
{
    ReportLabels states{};
    for (int number = firstReportLabel; number <= lastReportLabel; ++number) {
        if (const TPRLabel *l = label(number))
            states[number] = {l->text(), l->Printable};
    }
    return states;
}

void TForm14::setLabelStates(const ReportLabels &states)
{
    for (int number = firstReportLabel; number <= lastReportLabel; ++number) {
        if (TPRLabel *l = label(number)) {
            l->setText(states[number].caption);
            l->Printable = states[number].printable;
        }
    }
}

void TForm14::Komponente()
{
    show();
    if (Button1Click())
        SpeedButton1Click();
}

bool TForm14::Button1Click()
{
    pictureSet.Image1 = sketchPicture ? sketchPicture() : QImage();
    if (pictureSet.Image1.isNull())
        pictureSet.Image1 =
            programPicture(emptySmallPictureFile, emptySmallPictureWidth, emptySmallPictureHeight)
                .toImage();
    // Both pages show the same logo.
    pictureSet.PRJpegImage1 = pictureSet.PRJpegImage2 = QImage();
    if (!loadOptionalPicture(apppath() + QString::fromUtf8(logoPictureFile),
                             pictureSet.PRJpegImage2))
        return false;
    pictureSet.PRJpegImage1 = pictureSet.PRJpegImage2;
    return true;
}

void TForm14::SpeedButton1Click()
{
    const ReportWindowValues window = windowValues ? windowValues() : ReportWindowValues{};
    FileDialogRequest request;
    request.fileName = reportFileProposal(window.projectFile);
    request.filter = QStringLiteral("PDF (*.pdf)|*.pdf");
    request.defaultSuffix = QStringLiteral(".pdf");
    request.confirmReplace = true;
    const std::optional<QString> chosen = dialogs().saveFileName(request);
    if (!chosen) {
        hide();
        return;
    }
    // Only a successful run of exactly the shown inputs puts results into the report;
    // otherwise the run's lines give way to the reason there are none, as in the text report:
    // the run's refusal or error, or inputs changed since the run (this button is there to
    // press again while the window stays up after a failure).
    const bool resultsCurrent = ws.ergebnisseVorzeigbar();
    if (!resultsCurrent) {
        clearResultLabels();
        showResultNotice(QString::fromStdString(
            ws.Fehlerstring2.empty() ? textstr[staleResultsMessage] : ws.Fehlerstring2));
    }
    ReportLabels states = labelStates();
    Eintragung(states, window, ws, resultsCurrent);
    // The layout's own captions are printed in the report's output language.
    for (const ReportLabelPlace &place : reportLabelLayout()) {
        if (place.layoutCaption)
            states[place.number].caption = window.fixedText(place.layoutCaption);
    }
    setLabelStates(states);
    if (!writeDocument(*chosen, states, window.situationHasComponents ? 2 : 1,
                       window.fixedText(reportSubtitle)))
        return;
    openDocumentOrTell(*chosen,
                       tr("Kein Programm kann „%1“ anzeigen.\nDie Datei liegt im Ordner %2."));
    hide();
}

bool TForm14::writeDocument(const QString &file, const ReportLabels &states, int pageCount,
                            const QString &subtitle)
{
    const std::optional<QByteArray> document =
        reportDocument(states, pictureSet, pageCount, subtitle);
    if (!document) {
        dialogs().showMessage(DialogKind::Error, fileFault(file));
        return false;
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(*document) != document->size() ||
        !out.commit()) {
        dialogs().showMessage(DialogKind::Error, fileFault(file, out.errorString()));
        return false;
    }
    return true;
}

QString reportFileProposal(const QString &projectFile)
{
    if (projectFile.trimmed().isEmpty())
        return TForm14::tr("Unbenannte Berechnung") + QStringLiteral(".pdf");
    // The report takes the project's name in place of its extension: "pipe.qlp" gives
    // "pipe.pdf". A dot in a folder's name or at the start of the file's is no extension.
    QString name = projectFile;
    const qsizetype folderEnd =
        std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    const qsizetype extension = name.lastIndexOf(QLatin1Char('.'));
    if (extension > folderEnd + 1)
        name.truncate(extension);
    return name + QStringLiteral(".pdf");
}

} // namespace quilora
