// The main program as a user on a laptop meets it, under a real X server with a window
// manager and a desktop panel (see screen_fit.sh, which starts them): `screen_fit_walk
// <language code> <program folder> <scratch folder> [<screen_grab>]`. It starts the program
// through its own start path in that interface language, start picture first, makes a pipe
// with two layers and its results, saves it, begins a new project and opens the saved one, and
// opens the database window from the menu, from "New layer" (twice, the second time after a
// take-over) and for the cladding, and the drawing window. Each window, framed as the window
// manager frames it, must lie wholly inside the work area the window manager leaves beside the
// panel, and nothing in it may scroll or be cut, the layer names included. Ends with 0 when
// everything fits, 1 with the faults on stderr.

#include "mainwindow/ProgramStart.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/ScriptedDialogs.h"
#include "tests/mainwindow/SkippingSettings.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace quilora {
namespace {

// What the X server and the window manager say about the screen and a window.
class XFacts {
public:
    XFacts() : x(xcb_connect(nullptr, nullptr))
    {
        if (!xcb_connection_has_error(x))
            root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    }
    ~XFacts() { xcb_disconnect(x); }
    XFacts(const XFacts &) = delete;
    XFacts &operator=(const XFacts &) = delete;

    // The first desktop's work area (_NET_WORKAREA): the screen less the panels' struts.
    std::optional<QRect> workArea() const
    {
        const std::vector<std::uint32_t> area = cardinals(root, "_NET_WORKAREA");
        if (area.size() < 4)
            return std::nullopt;
        return QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]));
    }

    // The window with the frame the window manager put around it (_NET_FRAME_EXTENTS), in
    // screen coordinates; none while the window manager has not framed it yet.
    std::optional<QRect> frame(WId id) const
    {
        const auto window = static_cast<xcb_window_t>(id);
        const std::vector<std::uint32_t> extents = cardinals(window, "_NET_FRAME_EXTENTS");
        if (extents.size() < 4)
            return std::nullopt;
        auto *geometry = xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr);
        auto *origin = xcb_translate_coordinates_reply(
            x, xcb_translate_coordinates(x, window, root, 0, 0), nullptr);
        std::optional<QRect> framed;
        if (geometry && origin)
            framed = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height)
                         .marginsAdded(QMargins(int(extents[0]), int(extents[2]), int(extents[1]),
                                                int(extents[3])));
        std::free(geometry);
        std::free(origin);
        return framed;
    }

private:
    std::vector<std::uint32_t> cardinals(xcb_window_t window, const char *name) const
    {
        auto *atom = xcb_intern_atom_reply(
            x, xcb_intern_atom(x, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
        std::vector<std::uint32_t> values;
        if (atom && atom->atom != XCB_ATOM_NONE) {
            auto *property = xcb_get_property_reply(
                x, xcb_get_property(x, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 64), nullptr);
            if (property && property->format == 32) {
                const auto *data =
                    static_cast<const std::uint32_t *>(xcb_get_property_value(property));
                values.assign(data, data + xcb_get_property_value_length(property) / 4);
            }
            std::free(property);
        }
        std::free(atom);
        return values;
    }

    xcb_connection_t *x;
    xcb_window_t root = 0;
};

QString shown(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QWidget *topLevel(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name))
            return window;
    return nullptr;
}

template <class Child = QWidget> Child *part(QWidget *window, const char *name)
{
    return window ? window->findChild<Child *>(QLatin1String(name)) : nullptr;
}

class Walk {
public:
    Walk(QString language, QString scratch, QString screenGrab)
        : language(std::move(language)), scratch(std::move(scratch)),
          screenGrab(std::move(screenGrab))
    {
    }

    int faults = 0;

    void run()
    {
        const std::optional<QRect> area = facts.workArea();
        if (!area) {
            fault(QStringLiteral("the window manager gives no work area"));
            return;
        }
        workArea = *area;
        std::printf("%s: work area %s\n", qPrintable(language), qPrintable(shown(workArea)));

        QWidget *form1 = nullptr;
        if (!QTest::qWaitFor([&] { return (form1 = topLevel("Form1")) != nullptr; }, 20000)) {
            fault(QStringLiteral("the main window never came"));
            return;
        }
        if (!fits(form1, QStringLiteral("main window with the start picture")))
            return;
        grab(QStringLiteral("1-start"));

        // The start picture leads to the input screen; a new pipe gets a layer from the
        // database window that "New layer" opens in selection mode.
        QTest::mouseClick(part(form1, "Image3"), Qt::LeftButton);
        click(part<QAbstractButton>(form1, "BitBtn15"), "new pipe");
        click(part<QAbstractButton>(form1, "Button11"), "New layer");
        QWidget *form7 = topLevel("Form7");
        if (!fits(form7, QStringLiteral("database window from \"New layer\"")))
            return;
        grab(QStringLiteral("2-database-new-layer"));
        click(part<QAbstractButton>(form7, "Button13"), "taking the material over");
        // Cladding, medium (with its temperature) and climate (with the ambient temperature)
        // from the database through their source dialogs.
        const struct {
            const char *source, *dialog, *transfer, *shown;
        } sources[] = {{"Button15", "Form18", "Button10", "database window for the cladding"},
                       {"Button16", "Form17", "Button11", nullptr},
                       {"Button17", "Form16", "Button12", nullptr}};
        for (const auto &source : sources) {
            click(part<QAbstractButton>(form1, source.source), source.source);
            click(part<QAbstractButton>(topLevel(source.dialog), "BitBtn1"), source.dialog);
            // A user clicks in the database window once it is on the screen; hiding it again
            // before the window manager has taken it in is no step a user can take.
            const QString shownFrom =
                QString::fromLatin1(source.shown ? source.shown : source.dialog);
            if (source.shown ? !fits(form7, shownFrom) : !settledFrame(form7, shownFrom))
                return;
            click(part<QAbstractButton>(form7, source.transfer), source.transfer);
        }
        // A second layer, the database window opened again after a take-over.
        click(part<QAbstractButton>(form1, "Button11"), "New layer a second time");
        if (!fits(form7, QStringLiteral("database window from \"New layer\" a second time")))
            return;
        grab(QStringLiteral("2-database-second-layer"));
        click(part<QAbstractButton>(form7, "Button13"), "taking the second material over");
        click(part<QAbstractButton>(form1, "Button1"), "calculation");
        if (!haveResults(form1, "after the calculation"))
            return;

        // Saved, a new project, and the saved one opened again, as a user opens a project.
        const QString project = QDir(scratch).filePath(QStringLiteral("pipe.qlp"));
        {
            ScriptedDialogs scripted;
            ScopedDialogs scope{scripted};
            scripted.queueFileName(project);
            trigger(form1, "Speichernunter1");
            trigger(form1, "ffnen1");
            scripted.queueFileName(project);
            trigger(form1, "Oeffnen");
            if (scripted.unanswered() != 0)
                fault(QStringLiteral("an unexpected box came up while saving and opening"));
        }
        click(part<QAbstractButton>(form1, "Button1"), "calculation of the opened pipe");
        if (!haveResults(form1, "in the opened project"))
            return;
        if (!fits(form1, QStringLiteral("main window with a pipe's results")))
            return;
        wholeNumbers(form1);
        wholeLayerNames(form1);
        grab(QStringLiteral("3-pipe-results"));

        trigger(form1, "Datenbank1");
        if (!fits(form7, QStringLiteral("database window from the menu")))
            return;
        grab(QStringLiteral("4-database-menu"));
        click(part<QAbstractButton>(form7, "Button2"), "closing the database window");

        QTest::mouseClick(part(form1, "Image1"), Qt::LeftButton);
        QWidget *form13 = topLevel("Form13");
        if (!fits(form13, QStringLiteral("drawing window")))
            return;
        grab(QStringLiteral("5-drawing"));
        click(part<QAbstractButton>(form13, "Button1"), "closing the drawing window");
    }

private:
    void fault(const QString &text)
    {
        ++faults;
        std::fprintf(stderr, "%s: %s\n", qPrintable(language), qPrintable(text));
    }

    void click(QAbstractButton *button, const char *what)
    {
        if (!button || !button->isVisible() || !button->isEnabled()) {
            fault(QStringLiteral("no button to click for %1").arg(QLatin1String(what)));
            return;
        }
        button->click();
        QCoreApplication::processEvents();
    }

    void trigger(QWidget *window, const char *action)
    {
        if (auto *entry = part<QAction>(window, action))
            entry->trigger();
        else
            fault(QStringLiteral("no menu entry %1").arg(QLatin1String(action)));
        QCoreApplication::processEvents();
    }

    bool haveResults(QWidget *form1, const char *when)
    {
        const auto *flow = part<QLineEdit>(form1, "Edit16");
        if (flow && !flow->text().trimmed().isEmpty())
            return true;
        fault(QStringLiteral("no heat flow shown %1").arg(QLatin1String(when)));
        return false;
    }

    // Waits until the window manager has framed the shown window and left it in place, as a
    // user sees it before clicking in it; its frame, or none when it never settled.
    std::optional<QRect> settledFrame(QWidget *window, const QString &what)
    {
        std::optional<QRect> frame;
        int steady = 0;
        const bool settled = QTest::qWaitFor(
            [&] {
                if (!window || !window->isVisible() || !window->windowHandle() ||
                    !window->windowHandle()->isExposed())
                    return false;
                const std::optional<QRect> now = facts.frame(window->winId());
                steady = now && now == frame ? steady + 1 : 0;
                frame = now;
                return steady >= 6;
            },
            15000);
        if (settled)
            return frame;
        const bool visible = window && window->isVisible();
        const bool exposed =
            visible && window->windowHandle() && window->windowHandle()->isExposed();
        fault(QStringLiteral("%1: not framed and settled on the screen in time (visible %2, "
                             "exposed %3, frame %4)")
                  .arg(what, visible ? QStringLiteral("yes") : QStringLiteral("no"),
                       exposed ? QStringLiteral("yes") : QStringLiteral("no"),
                       frame ? shown(*frame) : QStringLiteral("none")));
        return std::nullopt;
    }

    // Checks the settled frame of a shown window against the work area and the window's
    // content against its room.
    bool fits(QWidget *window, const QString &what)
    {
        const std::optional<QRect> frame = settledFrame(window, what);
        if (!frame)
            return false;
        std::printf("%s: %s: frame %s\n", qPrintable(language), qPrintable(what),
                    qPrintable(shown(*frame)));
        if (!workArea.contains(*frame))
            fault(QStringLiteral("%1: its frame %2 leaves the work area %3")
                      .arg(what, shown(*frame), shown(workArea)));
        for (const QScrollArea *scroller : window->findChildren<QScrollArea *>()) {
            if (!scroller->isVisibleTo(window))
                continue;
            if (scroller->horizontalScrollBar()->isVisible() ||
                scroller->verticalScrollBar()->isVisible())
                fault(
                    QStringLiteral("%1: %2 shows a scroll bar").arg(what, scroller->objectName()));
        }
        // Nothing sticks out of the window: what the window manager cannot show is cut.
        for (const QWidget *child : window->findChildren<QWidget *>()) {
            if (!child->isVisibleTo(window) || child->isWindow())
                continue;
            const QRect placed(child->mapTo(window, QPoint(0, 0)), child->size());
            if (!window->rect().contains(placed))
                fault(QStringLiteral("%1: %2 \"%3\" at %4 is cut by the window's edge %5")
                          .arg(what, QString::fromLatin1(child->metaObject()->className()),
                               child->objectName(), shown(placed), shown(window->rect())));
        }
        return true;
    }

    // Every number field shows its whole value: results, inputs and the values taken over
    // from the database.
    void wholeNumbers(QWidget *form1)
    {
        for (const QLineEdit *field : form1->findChildren<QLineEdit *>()) {
            if (!field->isVisibleTo(form1) || field->text().isEmpty() ||
                !(field->alignment() & Qt::AlignRight))
                continue;
            const int room = field->contentsRect().width() - 4;
            const int needs = field->fontMetrics().horizontalAdvance(field->text());
            if (needs > room)
                fault(QStringLiteral("number field %1 cuts \"%2\" (%3 px in %4)")
                          .arg(field->objectName(), field->text())
                          .arg(needs)
                          .arg(room));
        }
    }

    // Every layer name is read whole in the layer table's name column, wrapped where it is
    // longer than the column is wide: its row is as high as its lines. Every value is read
    // whole in its column.
    void wholeLayerNames(QWidget *form1)
    {
        const auto *names = part<QListWidget>(form1, "ListBox1");
        if (!names || names->count() == 0) {
            fault(QStringLiteral("no layers listed"));
            return;
        }
        // The style draws an item's text inside a focus frame's margin on either side.
        const int margins =
            2 * (names->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, names) + 1);
        for (int row = 0; row < names->count(); ++row) {
            const QString name = names->item(row)->text();
            const QRect item = names->visualItemRect(names->item(row));
            const int room = std::min(item.right(), names->viewport()->width() - 1) -
                             std::max(item.left(), 0) + 1 - margins;
            const QRect needs =
                names->fontMetrics().boundingRect(QRect(0, 0, std::max(1, room), QWIDGETSIZE_MAX),
                                                  Qt::TextWordWrap | Qt::TextWrapAnywhere, name);
            if (needs.width() > room || needs.height() > item.height())
                fault(QStringLiteral("the layer table cuts the name \"%1\" (%2 x %3 px in %4 x %5)")
                          .arg(name)
                          .arg(needs.width())
                          .arg(needs.height())
                          .arg(room)
                          .arg(item.height()));
        }
        // Each value of the Δλ, F and thickness columns stands whole in its column.
        for (const char *column : {"ListBox3", "ListBox4", "ListBox2"}) {
            const auto *values = part<QListWidget>(form1, column);
            if (!values)
                continue;
            for (int row = 0; row < values->count(); ++row) {
                const QString value = values->item(row)->text();
                const QRect item = values->visualItemRect(values->item(row));
                const int room = std::min(item.right(), values->viewport()->width() - 1) -
                                 std::max(item.left(), 0) + 1 - margins;
                if (values->fontMetrics().horizontalAdvance(value) > room)
                    fault(QStringLiteral("the layer table cuts the value \"%1\" of %2 (%3 px)")
                              .arg(value, QString::fromLatin1(column))
                              .arg(room));
            }
        }
    }

    void grab(const QString &step)
    {
        if (screenGrab.isEmpty())
            return;
        const QString file =
            QDir(scratch).filePath(QStringLiteral("screen-%1-%2.png").arg(language, step));
        if (QProcess::execute(screenGrab, {file}) != 0)
            fault(QStringLiteral("no screenshot %1").arg(file));
    }

    QString language;
    QString scratch;
    QString screenGrab;
    XFacts facts;
    QRect workArea;
};

} // namespace
} // namespace quilora

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: screen_fit_walk <language code> <program folder> "
                             "<scratch folder> [<screen_grab>]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    const QString language = QString::fromLocal8Bit(argv[1]);
    quilora::overrideApplicationfolder(QString::fromLocal8Bit(argv[2]));
    if (!quilora::testing::writeSettingsSkippingCountryDialog(language.toInt())) {
        std::fprintf(stderr, "cannot write the settings into the data folder\n");
        return 1;
    }
    quilora::Walk walk(language, QString::fromLocal8Bit(argv[3]),
                       argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString());
    QTimer::singleShot(0, &application, [&] {
        walk.run();
        QCoreApplication::exit(walk.faults == 0 ? 0 : 1);
    });
    const int status = quilora::runProgram(application);
    return walk.faults == 0 ? status : 1;
}
