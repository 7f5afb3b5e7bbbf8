#include "MainWindowFixture.h"

#include "mainwindow/WindowsAfterFirstPaint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>

#include <functional>
#include <memory>

namespace quilora {
namespace {

// Whether the other windows existed when the main window itself received an event.
class WindowsSeenByMainWindow : public QObject {
public:
    explicit WindowsSeenByMainWindow(const WindowsAfterFirstPaint &deferred) : deferred(deferred) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::Close ||
            event->type() == QEvent::MouseButtonPress)
            made = deferred.windows() != nullptr;
        return false;
    }

    const WindowsAfterFirstPaint &deferred;
    std::optional<bool> made;
};

class WindowsAfterFirstPaintTest : public testing::MainWindowTest {
protected:
    WindowsAfterFirstPaint deferred{*ws, *form, std::nullopt};
};

TEST_F(WindowsAfterFirstPaintTest, TheWindowsAreMadeInTheirOrderOnceTheMainWindowHasPainted)
{
    form->show();
    EXPECT_EQ(deferred.windows(), nullptr);
    QElapsedTimer waited;
    waited.start();
    while (!deferred.windows() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_NE(deferred.windows(), nullptr);
    QStringList names;
    for (const QWidget *window : deferred.windows()->inCreationOrder())
        names << window->objectName();
    EXPECT_EQ(names,
              (QStringList{"Form3", "Form4", "Form8", "Form10", "Form9", "Form6", "Form12",
                           "Form13", "DiagrammProduktformPD", "Form7", "Form15", "Form17",
                           "AusgabeForm", "Form20", "Form21", "Form14", "Form18", "Form16"}));
    // The main window writes into the windows it was given.
    EXPECT_NE(form->Form6, nullptr);
    EXPECT_NE(form->Form14, nullptr);
    EXPECT_NE(form->AusgabeForm, nullptr);
}

// A request that arrives before the first paint finds every window made.
TEST_F(WindowsAfterFirstPaintTest, ARequestBeforeThePaintMakesTheWindowsFirst)
{
    const std::function<std::unique_ptr<QEvent>()> requests[] = {
        [] {
            return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_N, Qt::ControlModifier);
        },
        [] {
            return std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, QPointF(5, 5),
                                                 QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                                                 Qt::NoModifier);
        },
        [] { return std::make_unique<QCloseEvent>(); },
    };
    for (const auto &request : requests) {
        auto ws2 = std::make_unique<WorkingSet>();
        auto form2 = std::make_unique<TForm1>(*ws2);
        WindowsAfterFirstPaint later(*ws2, *form2, std::nullopt);
        WindowsSeenByMainWindow seen(later);
        form2->installEventFilter(&seen);
        const std::unique_ptr<QEvent> event = request();
        // Closing asks nothing of a project that holds nothing.
        QCoreApplication::sendEvent(form2.get(), event.get());
        ASSERT_TRUE(seen.made.has_value()) << event->type();
        EXPECT_TRUE(*seen.made) << event->type();
    }
}

} // namespace
} // namespace quilora
