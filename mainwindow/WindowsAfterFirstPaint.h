#pragma once

#include "ProgramWindows.h"

#include <QObject>

#include <optional>

namespace quilora {

struct WorkingSet;
class TForm1;

// The program's other windows, made right after the main window's first paint: the user sees
// the main window without waiting for the hidden windows and the product database behind
// them. They are still made in their fixed order before the program handles any input: a
// key, click or close request that arrives before them makes them first, at once. (The
// paint is watched on the main window itself, so that what watches it for the whole
// application sees it first.)
class WindowsAfterFirstPaint : public QObject {
public:
    WindowsAfterFirstPaint(WorkingSet &ws, TForm1 &form1,
                           std::optional<productdb::DatabasePlaces> productPlaces);

    // Makes the windows now unless they are made.
    void make();
    // The windows once made, else nullptr.
    const ProgramWindows *windows() const { return windows_ ? &*windows_ : nullptr; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Queues the making when the main window paints.
    class PaintWatch : public QObject {
    public:
        explicit PaintWatch(WindowsAfterFirstPaint &owner) : owner(owner) {}

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override;

    private:
        WindowsAfterFirstPaint &owner;
    };

    WorkingSet &ws;
    TForm1 &form1;
    std::optional<productdb::DatabasePlaces> productPlaces;
    PaintWatch paintWatch{*this};
    bool making_ = false; // from the first call of make on
    std::optional<ProgramWindows> windows_;
};

} // namespace quilora
