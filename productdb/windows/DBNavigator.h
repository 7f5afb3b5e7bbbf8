#pragma once

#include <QWidget>

#include <array>

class QToolButton;

namespace quilora::productdb {

// The buttons of a list's navigator bar, numbered as the window's handlers receive them.
enum class NavigatorButton {
    First = 0,
    Prior = 1,
    Next = 2,
    Last = 3,
    Insert = 4,
    Delete = 5,
    Edit = 6,
    Post = 7,
    Cancel = 8,
    Refresh = 9,
};

// A navigator bar above a list. It does nothing by itself: every button press is reported
// with its button, and the window does the rest. Cancel and Refresh exist but are not shown.
class DBNavigator : public QWidget {
    Q_OBJECT
public:
    explicit DBNavigator(const QString &name, QWidget *parent = nullptr);

    QToolButton *button(NavigatorButton which) const;

signals:
    void clicked(quilora::productdb::NavigatorButton button);

private:
    std::array<QToolButton *, 10> buttons_{};
};

} // namespace quilora::productdb
