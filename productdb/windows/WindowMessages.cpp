#include "WindowMessages.h"

#include "messages/MessageTable.h"

namespace quilora::productdb {

QString messageText(int number)
{
    return QString::fromStdString(textstr[number]);
}

Answer askMessage(int number)
{
    return dialogs().ask(DialogKind::OkCancel, messageText(number));
}

void refuse(int number)
{
    dialogs().showMessage(DialogKind::Warning, messageText(number));
}

bool reportChange(const ChangeResult &result)
{
    switch (result.status) {
    case ChangeStatus::Done:
        return true;
    case ChangeStatus::Protected:
        refuse(RecordProtected);
        return false;
    case ChangeStatus::HasMembers:
        refuse(CatalogueHasMembers);
        return false;
    case ChangeStatus::Failed:
        dialogs().showMessage(DialogKind::Error, result.error);
        return false;
    }
    return false;
}

} // namespace quilora::productdb
