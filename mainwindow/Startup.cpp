// Start-up of the main window and its notice area.

#include "TForm1.h"

#include "engine/WorkingSet.h"
#include "messages/CountryButtons.h"
#include "messages/MessageTable.h"
#include "messages/TVersionSprache.h"
#include "messages/Versionspracheauswahl.h"
#include "messages/dialog/Sprache.h"
#include "platform/DataFolder.h"
#include "platform/PictureNames.h"
#include "platform/ProgramFolder.h"
#include "platform/WindowLayouts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace quilora {

namespace {

constexpr int missingLayoutsNotice = 403;
constexpr int pictureNotFoundNotice = 407;

QString message(int number)
{
    return QString::fromStdString(textstr[number]);
}

QString pictureFile(std::string_view name)
{
    return Applicationfolder() + QString::fromLatin1(name.data(), static_cast<int>(name.size()));
}

} // namespace

void TForm1::Button7Click()
{
    const SpracheOutcome outcome =
        Sprache(VersionSprache, apppath().toStdString(), showCountryDialog);
    endAfterStartup = outcome == SpracheOutcome::Cancelled;
    Versionspracheauswahl();
    // Without its layout file the windows stay German; the user is told so, once a start.
    if (const QString missing = loadInterfaceLayouts(VersionSprache.Sprache, Applicationfolder());
        !missing.isEmpty())
        Eingabehinweis(textstr[missingLayoutsNotice] + missing.toStdString());
    const QString currency = QString::fromStdString(readSettingsText(VersionSprache.Waehrung));
    Label75->setText(currency);
    Label76->setText(currency);

    Neueingabe = true;
    PathName = untitledProjectName();
    Dateiname = PathName;
    showProjectName();

    showProgramPicture(Image3, startPictureFile);

    if (TreeView1->topLevelItemCount() == 0)
        setEmptyProjectLook();
    // A failed check has said so once; the start goes on with the date.
    if (updatecheck && !addresses.updateServer.isEmpty() && runUpdateCheck())
        endAfterStartup = true;
    {
        const QSignalBlocker quiet(DateTimePicker1);
        DateTimePicker1->setDate(QDate::currentDate());
    }
    markProjectUnchanged();
}

void TForm1::showProgramPicture(QLabel *field, std::string_view file)
{
    const QString path = pictureFile(file);
    const QPixmap picture(path);
    field->setPixmap(picture);
    if (picture.isNull())
        noteMissingPicture(path);
}

void TForm1::noteMissingPicture(const QString &path)
{
    if (!missingPictures.contains(path)) {
        missingPictures.append(path);
        Eingabehinweis(textstr[pictureNotFoundNotice] + path.toStdString());
    }
}

void TForm1::showProjectName()
{
    setWindowTitle(message(95) + Dateiname);
}

void TForm1::setEmptyProjectLook()
{
    for (QWidget *panel : {Panel15, Panel4, Panel20, Panel3, Panel19})
        panel->setEnabled(false);
    for (QWidget *control : std::initializer_list<QWidget *>{
             Button14, Button15, Button16, Button17, Button1,   Button11,   Button12,   Button18,
             BitBtn3,  BitBtn4,  BitBtn5,  BitBtn6,  BitBtn7,   BitBtn8,    BitBtn9,    BitBtn10,
             BitBtn11, BitBtn12, BitBtn13, BitBtn14, Combobox1, ComboBox14, ComboBox17, Label95})
        control->hide();
    Label31->show();
    // One result group, not the pipe's and the other geometries' both.
    Panel8->hide();
    Panel6->show();
}

void TForm1::Button5Click()
{
    PageControl1->setCurrentWidget(TabSheet1);
    screens->setCurrentWidget(inputScroller);
    Panel14->hide();
    for (QWidget *panel : {Panel1, Panel3, Panel2, Panel15})
        panel->show();
    if (!Neueingabe)
        Datensatzeinlesen();
    Button6Click();
    Button5->hide();
    settleInputScreen();
}

void TForm1::Eingabehinweis(const std::string &text)
{
    if (text.empty()) {
        Memo1->clear();
        return;
    }
    const QString notice =
        message(noticeHeadingMessage) + QLatin1Char(' ') + QString::fromStdString(text);
    Edit65->setText(notice);
    Memo1->setPlainText(notice);
}

void TForm1::Schichterror(const std::string &text)
{
    Eingabehinweis(text);
}

} // namespace quilora
