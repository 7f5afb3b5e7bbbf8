#include "FileFilter.h"

#include "messages/FileDialogFilter.h"

namespace quilora {

QString qtFileFilter(const QString &filter)
{
    return QString::fromStdString(fileDialogFilter(filter.toStdString()));
}

} // namespace quilora
