#include "ProgramWindows.h"

#include "TForm1.h"
#include "TForm10.h"
#include "TForm12.h"
#include "TForm20.h"

#include "messages/TVersionSprache.h"
#include "platform/Dialogs.h"
#include "productdb/windows/DiagrammProduktformPD.h"
#include "productdb/windows/SelectionTransfers.h"
#include "productdb/windows/TForm16.h"
#include "productdb/windows/TForm17.h"
#include "productdb/windows/TForm18.h"
#include "productdb/windows/TForm7.h"
#include "productdb/windows/TransferLink.h"
#include "reports/TEditForm.h"
#include "reports/TForm13.h"
#include "reports/TForm14.h"

namespace quilora {

namespace {

struct WindowName {
    const char *name;
    const char *caption;
};

// In creation order.
constexpr WindowName programWindows[] = {
    {"Form3", "Information"},
    {"Form4", "Herstellerinfo"},
    {"Form8", "Betriebswärmeleitfähigkeit"},
    {"Form10", "Wärmebrücke Anlage"},
    {"Form9", "Zuschläge regelmäßige Wärmebrücken"},
    {"Form6", "Standardwerte"},
    {"Form12", "Schichtdicke"},
    {"Form13", "Grafik"},
    {"DiagrammProduktformPD", "Wärmeleitfähigkeit"},
    {"Form7", "Datenbank"},
    {"Form15", "Wärmebrückenkatalog"},
    {"Form17", "Medium"},
    {"AusgabeForm", "Editor"},
    {"Form20", "Table A.1 ISO 12241"},
    {"Form21", "Change Log"},
    {"Form14", "PDF"},
    {"Form18", "Mantel"},
    {"Form16", "Klima"},
};

} // namespace

ProgramWindows::ProgramWindows(WorkingSet &ws, TForm1 &form1,
                               const std::optional<productdb::DatabasePlaces> &productPlaces)
    : database(std::make_unique<productdb::ProductDatabase>())
{
    productdb::DiagrammProduktformPD *chart = nullptr;
    for (const WindowName &entry : programWindows) {
        const QString name = QString::fromLatin1(entry.name);
        if (name == QLatin1String("Form7") && productPlaces)
            productdb::openAtStartup(*database, *productPlaces, dialogs(), VersionSprache.Sprache);
        QWidget *window = nullptr;
        if (name == QLatin1String("Form10"))
            window = Form10 = new TForm10(ws, form1);
        else if (name == QLatin1String("Form12"))
            window = form1.Form12 = new TForm12(form1);
        else if (name == QLatin1String("AusgabeForm"))
            window = form1.AusgabeForm = new TEditForm;
        else if (name == QLatin1String("Form13"))
            window = Form13 = new TForm13;
        else if (name == QLatin1String("Form14"))
            window = Form14 = new TForm14;
        else if (name == QLatin1String("DiagrammProduktformPD"))
            window = chart = new productdb::DiagrammProduktformPD;
        else if (name == QLatin1String("Form7"))
            window = Form7 = makeForm7(form1);
        else if (name == QLatin1String("Form20"))
            window = Form20 = new TForm20;
        else if (name == QLatin1String("Form16"))
            window = form1.Form16 = new TForm16(sourceLink(form1));
        else if (name == QLatin1String("Form17"))
            window = form1.Form17 = new TForm17(sourceLink(form1));
        else if (name == QLatin1String("Form18"))
            window = form1.Form18 = new TForm18(sourceLink(form1));
        else
            window = new QWidget(nullptr, Qt::Window);
        window->setObjectName(name);
        window->setWindowTitle(QString::fromUtf8(entry.caption));
        windows.append(window);
    }
    QObject::connect(Form7, &productdb::TForm7::chartRequested, chart,
                     &productdb::DiagrammProduktformPD::DiagrammProduktdarstellungPD);
    Form10->Form20 = Form20;
    form1.Form10 = Form10;
    form1.Form13 = Form13;
    form1.Form14 = Form14;
}

ProgramWindows::~ProgramWindows()
{
    // Selection mode ends with the program, without a refresh of the main window.
    transfers.reset();
    qDeleteAll(windows);
}

productdb::TForm7 *ProgramWindows::makeForm7(TForm1 &form1)
{
    auto *form7 = new productdb::TForm7(database->db());
    transfers = std::make_unique<productdb::SelectionTransfers>(*form7, form1.transferLink());
    // Without an open product database the main window offers no product features.
    if (!database->isOpen())
        return form7;
    productdb::SelectionTransfers *selection = transfers.get();
    form1.openMaterialSelection = [selection](LayerChoice choice) {
        selection->openForMaterial(choice == LayerChoice::NewLayer);
    };
    form1.openDatabaseWindow = [selection] { selection->openForBrowsing(); };
    return form7;
}

SourceDialogLink ProgramWindows::sourceLink(TForm1 &form1) const
{
    SourceDialogLink link = form1.sourceDialogLink();
    // Without an open product database the dialogs offer their direct input only.
    if (database->isOpen() && transfers) {
        productdb::SelectionTransfers *selection = transfers.get();
        link.openDatabaseSelection = [selection](int category, const QString &current) {
            selection->openForSource(category, current);
        };
    }
    return link;
}

QWidget *ProgramWindows::window(const QString &name) const
{
    for (QWidget *window : windows) {
        if (window->objectName() == name)
            return window;
    }
    return nullptr;
}

} // namespace quilora
