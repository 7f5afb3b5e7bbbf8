#pragma once

#include <QString>

namespace quilora {

// The program folder `Applicationfolder`, with a trailing separator: the folder of the
// running executable, where the start picture, the empty pictures, the component icons, the
// sketch pictures, the help files and the translated window layouts lie.
QString Applicationfolder();

// Makes Applicationfolder() answer `folder` instead (tests point it at a folder of their
// own); an empty text returns to the executable's folder.
void overrideApplicationfolder(const QString &folder);

} // namespace quilora
