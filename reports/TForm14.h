#pragma once

#include "Eintragung.h"
#include "ReportPainter.h"

#include <QImage>
#include <QLabel>
#include <QWidget>

#include <array>
#include <functional>

class QFrame;
class QPushButton;

namespace quilora {

// "The results shown no longer belong to the inputs: please click "Start calculation"."
inline constexpr int staleResultsMessage = 406;

struct WorkingSet;

// A label of the PDF report: its caption, and whether the report prints it.
class TPRLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;
    bool Printable = false;
};

// The PDF report window: a bar with its "PDF anzeigen" button over the two report pages,
// which are never shown on screen. The pages hold the labels PRLabel1..PRLabel188 (the
// calculation run fills the five result labels 154..158) and the pictures. Making a
// report loads the pictures, asks for the file, fills the labels, writes the PDF (opening
// on its last page) and opens it with the desktop's viewer.
class TForm14 : public QWidget {
    Q_OBJECT

public:
    explicit TForm14(WorkingSet &ws, QWidget *parent = nullptr);

    // What the report reads of the main window; set by the program's window set.
    std::function<ReportWindowValues()> windowValues;
    // The construction sketch with its legend as the main window drew it, handed over in
    // memory: another calculator on the same data folder cannot replace it. Set by the
    // program's window set; a null picture prints the blank picture of the program folder.
    std::function<QImage()> sketchPicture;
    // The menu entry "Druck Komponente PDF": shows the window, loads the pictures and, when
    // they could be loaded, writes and opens the report.
    void Komponente();

    // Takes the sketch (see sketchPicture) and loads the logo of the data folder, when there
    // is one. A logo that is there but cannot be read is reported, naming the file; false
    // then, with the sketch kept.
    bool Button1Click();
    // "PDF anzeigen": save dialog, filling, writing, opening with the desktop's viewer; the
    // window is hidden unless the file could not be written.
    void SpeedButton1Click();

    // Label 1..188; nullptr for a number the layout does not use.
    TPRLabel *label(int number) const;
    // Result label 154..158; nullptr for any other number.
    TPRLabel *resultLabel(int number) const;
    // Empties the result labels' captions; their printable flags stay.
    void clearResultLabels();
    // A refused or failed calculation: its notice in the first result label that is free.
    void showResultNotice(const QString &notice);

    // The labels' captions and printable flags as they stand, and back.
    ReportLabels labelStates() const;
    void setLabelStates(const ReportLabels &states);

    QFrame *Panel1 = nullptr;
    QPushButton *SpeedButton1 = nullptr;
    QPushButton *Button1 = nullptr; // hidden: loads the pictures
    QWidget *ScrollBox1 = nullptr;  // the pages, never shown
    QWidget *PRPage1 = nullptr;
    QWidget *PRPage2 = nullptr;
    TPRLabel *PRLabel154 = nullptr;
    TPRLabel *PRLabel155 = nullptr;
    TPRLabel *PRLabel156 = nullptr;
    TPRLabel *PRLabel157 = nullptr;
    TPRLabel *PRLabel158 = nullptr;

private:
    // Writes the document to `file` in one piece, with `subtitle` in the banner; false (and
    // the error shown) when the file could not be written.
    bool writeDocument(const QString &file, const ReportLabels &labels, int pageCount,
                       const QString &subtitle);

    WorkingSet &ws;
    std::array<TPRLabel *, lastReportLabel + 1> labels{};
    ReportPictures pictureSet;
};

// The file name the save dialog proposes: the project's file with ".pdf" in place of its
// extension, or "Unbenannte Berechnung.pdf" (in the interface language) for a project
// without a name.
QString reportFileProposal(const QString &projectFile);

} // namespace quilora
