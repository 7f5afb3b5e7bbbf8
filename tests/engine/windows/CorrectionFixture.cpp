#include "CorrectionFixture.h"

#include "engine/LayerEditing.h"
#include "messages/Versionspracheauswahl.h"
#include "productdb/windows/PanelRadioGroup.h"

#include <QRadioButton>

namespace quilora::testing {

CorrectionWindowTest::CorrectionWindowTest()
{
    VersionSprache = {};
    VersionSprache.Spracheeinstellung = 1;
    VersionSprache.Sprache = 1;
    VersionSprache.AusgabeSprache = 1;
    Versionspracheauswahl();
    ws->Datensatz.Schichtanzahl = 3;
    ws->Schichtanzahl = 3;
    for (int slot = 1; slot <= 3; ++slot) {
        record(slot) = newLayer(u"Mineralwolle");
        inputs(slot) = record(slot);
    }
}

CorrectionWindowTest::~CorrectionWindowTest()
{
    VersionSprache = {};
}

void CorrectionWindowTest::clickItem(productdb::PanelRadioGroup *group, int item)
{
    const QList<QRadioButton *> items = group->findChildren<QRadioButton *>();
    ASSERT_LT(item, items.size());
    items[item]->click();
}

} // namespace quilora::testing
