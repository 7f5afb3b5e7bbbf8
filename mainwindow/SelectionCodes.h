#pragma once

#include <QStringList>

#include <cstdint>

class QComboBox;

namespace quilora {

// The position of the entry whose text equals `text`, searched over positions 0..last; a
// position past the end of the list reads as the empty text. The last equal entry wins;
// with none the position is 0.
int positionOfText(const QStringList &entries, const QString &text, int last);

// The chosen position of a selection list: its current entry; with none chosen, the
// position of the text it shows as positionOfText finds it. Deriving the position from the
// entry, not from its text, keeps lists with equal texts, or texts of another language,
// at the entry the user or a button chose.
int listPosition(const QComboBox *list, int last);

// The laying code of a position in the laying list: indoor horizontal 5 (a wall with heat
// flowing upward 6), indoor vertical 2, outdoor horizontal 6 for a pipe and 7 otherwise,
// outdoor vertical 3, the approximations 1 (vertical) and 4 (horizontal), a freely given
// outer coefficient 7 for a pipe and 8 otherwise.
std::int32_t verlegungscode(int position, std::int32_t geometrie, bool wallHeatFlowUpward);

} // namespace quilora
