#pragma once

#include <QString>

namespace quilora {

// The help file of an interface language: German, English (also for Dutch), French and
// Spanish have their own; every other language keeps the default English one.
QString helpFileName(int Sprache);

} // namespace quilora
