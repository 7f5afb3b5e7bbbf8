// Whether the results on screen still belong to the inputs shown: results of other inputs
// stay readable, but greyed and with a line in the status field, until the next run.

#include "TForm1.h"

#include "engine/WorkingSet.h"
#include "messages/MessageTable.h"
#include "reports/TForm13.h"
#include "reports/TForm14.h"

#include <QGraphicsColorizeEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace quilora {

namespace {

void greyPicture(QLabel *picture, bool grey)
{
    if (!grey) {
        picture->setGraphicsEffect(nullptr);
        return;
    }
    if (picture->graphicsEffect())
        return;
    auto *effect = new QGraphicsColorizeEffect(picture);
    effect->setColor(Qt::gray);
    picture->setGraphicsEffect(effect);
}

// Called after every keystroke: a widget whose style is what it should be is left alone,
// since setting a style sheet makes Qt polish it again.
void setStyleSheetIfChanged(QWidget *widget, const QString &style)
{
    if (widget->styleSheet() != style)
        widget->setStyleSheet(style);
}

} // namespace

QString TForm1::listingStyle()
{
    return QStringLiteral("color: blue;");
}

QList<QLineEdit *> TForm1::resultFields() const
{
    return {Edit16, Edit17, Edit18, Edit19, Edit32, Edit43, Edit44, Edit45};
}

bool TForm1::resultsShown() const
{
    if (!Memo2->document()->isEmpty())
        return true;
    for (const QLineEdit *field : resultFields()) {
        if (!field->text().isEmpty())
            return true;
    }
    return false;
}

bool TForm1::resultsStale() const
{
    return resultsShown() && !ws.ergebnisseAktuell();
}

void TForm1::showResultsState()
{
    const bool stale = resultsStale();
    const QString grey = QStringLiteral("color: gray;");
    for (QLineEdit *field : resultFields())
        setStyleSheetIfChanged(field, stale ? grey : QString());
    setStyleSheetIfChanged(Memo2, stale ? grey : listingStyle());
    greyPicture(Image1, stale);
    if (Form13)
        greyPicture(Form13->Image1, stale);
    const QString line = QString::fromStdString(textstr[staleResultsMessage]);
    if (stale)
        Edit65->setText(line);
    else if (Edit65->text() == line)
        Edit65->clear();
}

void TForm1::inputsMayHaveChanged()
{
    // Told while a handler is still at work: the look follows once it is done, once for
    // all the changes it made.
    if (resultsStatePending)
        return;
    resultsStatePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            resultsStatePending = false;
            showResultsState();
        },
        Qt::QueuedConnection);
}

} // namespace quilora
