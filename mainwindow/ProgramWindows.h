#pragma once

#include <QList>
#include <QWidget>

#include <memory>

namespace quilora {

// The windows of the main program besides the main window, created once at start-up in a
// fixed order (the product database before the thermal-bridge catalogue, whose lists follow
// the database's) and kept hidden until a command shows them.
class ProgramWindows {
public:
    ProgramWindows();
    ~ProgramWindows();

    // The window of that product name ("Form7", "AusgabeForm", ...), or nullptr.
    QWidget *window(const QString &name) const;
    const QList<QWidget *> &inCreationOrder() const { return windows; }

private:
    QList<QWidget *> windows;
};

} // namespace quilora
