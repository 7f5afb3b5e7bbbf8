#include "ComponentImageList.h"

#include "LazyIcon.h"
#include "PictureNames.h"

namespace quilora {

namespace {

QPixmap iconPicture(int typeIndex, bool selected, const QString &programFolder)
{
    return QPixmap(programFolder + QString::fromStdString(componentIconFile(typeIndex, selected)));
}

} // namespace

QList<QPixmap> componentImageList(const QString &programFolder)
{
    QList<QPixmap> list;
    for (bool selected : {true, false}) {
        for (int type = 0; type < static_cast<int>(componentTypeKeys.size()); ++type)
            list << iconPicture(type, selected, programFolder);
    }
    return list;
}

QIcon componentIcon(int typeIndex, const QString &programFolder)
{
    // The buttons and nodes that show it wait behind the start screen.
    return lazyIcon([typeIndex, programFolder] {
        QIcon icon(iconPicture(typeIndex, false, programFolder));
        icon.addPixmap(iconPicture(typeIndex, true, programFolder), QIcon::Selected);
        return icon;
    });
}

} // namespace quilora
