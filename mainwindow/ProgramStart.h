#pragma once

class QApplication;

namespace quilora {

// How runProgram ends once its message loop has ended.
enum class ProgramEnd {
    // Returns the loop's exit code with every window, the project and the product database
    // released, for callers that go on (tests, benchmarks).
    Return,
    // As the program ends: the process ends at once with the loop's exit code, the product
    // database closed and the standard streams written out; the windows, Qt's fonts,
    // threads and window-system connection and the memory are left to the system, which
    // takes them back at once. Where the program holds the clipboard, it returns as Return
    // does, since the ordinary end of the application object hands the clipboard's content
    // over to the desktop.
    AtOnce,
};

// The program after the application object exists: data folder, working set, main window
// and its start-up, the other windows (see WindowsAfterFirstPaint), the message loop.
int runProgram(QApplication &application, ProgramEnd end = ProgramEnd::Return);

} // namespace quilora
