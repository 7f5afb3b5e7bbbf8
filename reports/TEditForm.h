#pragma once

#include <QByteArray>
#include <QMainWindow>

#include <functional>

class QAction;
class QMenu;
class QTextEdit;

namespace quilora {

// The report editor "Editor": one text file in an editing area with a fixed-width font, so
// that the report's columns line up. It edits through the clipboard, saves (RTF for a name
// ending in ".rtf", plain UTF-8 text with CR LF line ends otherwise), prints and sets up
// the printer. Closing only hides it; it keeps its text until the next Open.
class TEditForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TEditForm(QWidget *parent = nullptr);

    // Shows the file; one that is not RTF is shown as plain text. A file that cannot be
    // read is reported and the editor keeps its text; the name is taken either way.
    void Open(const QString &fileName);
    // As Open, from the file's content that this program holds already: what another program
    // may have written to the same name since is not shown.
    void Open(const QString &fileName, const QByteArray &content);

    // Save under PathName; while that is "Untitled", Save as instead. False when nothing
    // was written.
    bool Save1Click();
    // Chooses a name, new or existing (an existing file is replaced only when the user
    // agrees), and saves under it. False when nothing was written.
    bool Saveas1Click();
    void Printersetup1Click();
    void Print1Click();
    // Hides the window at once; unsaved changes stay in it.
    void Close1Click();

    // Enables the edit commands for the clipboard and the selection as they are now.
    void Edit1Click();
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void Delete1Click();
    void Selectall1Click();

    // The full name of the file shown; "Untitled" while none was loaded.
    QString PathName;

    QTextEdit *Editor = nullptr;
    QMenu *File1 = nullptr;
    QAction *Save1 = nullptr;
    QAction *Saveas1 = nullptr;
    QAction *Printersetup1 = nullptr;
    QAction *Print1 = nullptr;
    QAction *Close1 = nullptr;
    QMenu *Edit1 = nullptr;
    QAction *Cut1 = nullptr;
    QAction *Copy1 = nullptr;
    QAction *Paste1 = nullptr;
    QAction *Delete1 = nullptr;
    QAction *Selectall1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Cut2 = nullptr;
    QAction *Copy2 = nullptr;
    QAction *Paste2 = nullptr;

protected:
    // With unsaved changes the user is asked whether they are saved: Yes saves, No
    // closes without saving, Cancel keeps the window open.
    void closeEvent(QCloseEvent *event) override;

private:
    QAction *addItem(QMenu *menu, const char *name, const QString &caption,
                     const std::function<void()> &handler);
    void buildMenus();
    void showPopupMenu(const QPoint &position);
    bool writeFile(const QString &fileName);
    void showFileName();
    // The content of the file shown, RTF or plain text, from its start and unmodified.
    void showContent(const QByteArray &bytes);
};

// The file name "Untitled" of an editor that has loaded no file.
QString untitled();

} // namespace quilora
