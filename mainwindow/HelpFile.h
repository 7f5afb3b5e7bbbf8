#pragma once

#include <QString>

namespace quilora {

// The help pages of an interface language in the program folder: German, French and
// Spanish have their own, the English ones serve English, Dutch, UK English, Italian,
// Finnish and Japanese; any other code has none (an empty name).
QString helpFileName(int Sprache);

} // namespace quilora
