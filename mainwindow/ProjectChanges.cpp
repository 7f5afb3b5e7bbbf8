// Whether the project changed since it was last saved, opened or begun, and the question
// that keeps a changed project from being dropped unsaved.

#include "TForm1.h"

#include "engine/ProjectArray.h"
#include "engine/ProjectImage.h"
#include "engine/WorkingSet.h"
#include "platform/Dialogs.h"

#include <QFileInfo>
#include <QTreeWidget>

#include <cstring>
#include <functional>
#include <span>
#include <string_view>

namespace quilora {

namespace {

// A fingerprint of everything a project file holds: the whole project array.
std::size_t fingerprint(const TDatavariants &project)
{
    const std::span<const std::byte> image = projectImage(project);
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char *>(image.data()), image.size()));
}

} // namespace

bool TForm1::projectChanged()
{
    // The window's inputs reach the project array only when they are stored; without a
    // component there is nothing to store.
    if (TreeView1->topLevelItemCount() > 0)
        Datensatzablegen();
    if (savedProjectFingerprint)
        return fingerprint(*ws.Datavariantsdataset) != *savedProjectFingerprint;
    // A project as begun has changed when it is no longer an empty one. Comparing bytes
    // stops at the first difference, and an untouched project shares its pages with the
    // empty project's image.
    const ProjectArray empty = emptyProjectArray();
    return std::memcmp(ws.Datavariantsdataset.get(), empty.get(), sizeof(TDatavariants)) != 0;
}

void TForm1::markProjectUnchanged()
{
    if (TreeView1->topLevelItemCount() > 0)
        Datensatzablegen();
    savedProjectFingerprint = fingerprint(*ws.Datavariantsdataset);
}

void TForm1::markProjectBegun()
{
    savedProjectFingerprint.reset();
}

bool TForm1::changesSettled()
{
    if (!projectChanged())
        return true;
    const QString question = tr("Das Projekt „%1“ wurde geändert.\nSollen die Änderungen "
                                "gespeichert werden?")
                                 .arg(QFileInfo(PathName).fileName());
    switch (dialogs().ask(DialogKind::SaveDiscardCancel, question)) {
    case Answer::Save:
        return saveProject();
    case Answer::Discard:
        return true;
    default:
        return false;
    }
}

} // namespace quilora
