#pragma once

#include "messages/ProgramNames.h"

#include <QString>

namespace quilora {

// The program's own names of a component as the windows show them: in the interface
// language of the settings record VersionSprache.

// The name of message slot `slot`.
QString programNameText(int slot);
// A stored name as the windows show it (see shownName).
QString shownNameText(NameField field, const QString &stored);
// What a record keeps of a field's shown text (see keptName).
QString keptNameText(NameField field, const QString &shown, const QString &stored);

} // namespace quilora
