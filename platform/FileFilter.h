#pragma once

#include <QString>

namespace quilora {

// Turns a file-dialog filter of the message table ("Datendateien (*.qlp)|*.qlp", pairs of
// description and patterns joined by "|", patterns separated by ";") into Qt's form
// ("Datendateien (*.qlp)", entries joined by ";;"), by the message core's fileDialogFilter.
// A pattern list in brackets at the end of a description is replaced by the entry's own
// patterns, and "*.*" means every file.
QString qtFileFilter(const QString &filter);

// The suffix of the first pattern of one entry of Qt's form ("PNG (*.png)" gives "png");
// empty where the entry names no single suffix ("*.*", "*").
QString filterSuffix(const QString &qtFilterEntry);

} // namespace quilora
