#pragma once

class QApplication;

namespace quilora {

// The program after the application object exists: data folder, working set, main window
// and its start-up, the other windows (see WindowsAfterFirstPaint), the message loop. Returns the
// loop's exit code.
int runProgram(QApplication &application);

} // namespace quilora
