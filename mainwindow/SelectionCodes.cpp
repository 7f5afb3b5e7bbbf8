#include "SelectionCodes.h"

#include "engine/TDatensatz.h"

#include <QComboBox>

namespace quilora {

int positionOfText(const QStringList &entries, const QString &text, int last)
{
    int found = 0;
    for (int position = 0; position <= last; ++position) {
        const QString entry = position < entries.size() ? entries[position] : QString();
        if (entry == text)
            found = position;
    }
    return found;
}

int listPosition(const QComboBox *list, int last)
{
    if (list->currentIndex() >= 0)
        return list->currentIndex();
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return positionOfText(entries, list->currentText(), last);
}

std::int32_t verlegungscode(int position, std::int32_t geometrie, bool wallHeatFlowUpward)
{
    const bool pipe = geometrie == GeoRohr;
    switch (position) {
    case 1:
        return 2;
    case 2:
        return pipe ? 6 : 7;
    case 3:
        return 3;
    case 4:
        return 1;
    case 5:
        return 4;
    case 6:
        return pipe ? 7 : 8;
    default:
        return geometrie == GeoWand && wallHeatFlowUpward ? 6 : 5;
    }
}

} // namespace quilora
