#include "ProgramWindows.h"

#include "PdfReport.h"

#include "TForm1.h"
#include "TForm12.h"
#include "TForm21.h"
#include "TForm3.h"
#include "TForm6.h"

#include "engine/ThermalBridgeCatalogue.h"
#include "engine/windows/TForm10.h"
#include "engine/windows/TForm15.h"
#include "engine/windows/TForm20.h"
#include "engine/windows/TForm8.h"
#include "engine/windows/TForm9.h"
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

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>

namespace quilora {

namespace {

// The PDF report window, reading the main window's values and sketch when it fills its pages.
TForm14 *makeForm14(WorkingSet &ws, const TForm1 &form1)
{
    auto *form14 = new TForm14(ws);
    form14->windowValues = [&form1] { return reportWindowValues(form1); };
    form14->sketchPicture = [&form1] { return form1.sketchSmall.toImage(); };
    return form14;
}

// The main window's fields that the thermal-bridge windows read and fill.
MainWindowFields mainWindowFields(TForm1 &form1)
{
    return {[&form1] { return form1.Edit34->text(); },
            [&form1](const QString &text) { form1.Edit34->setText(text); },
            [&form1] { return form1.Edit39->text(); },
            [&form1](const QString &text) { form1.Edit39->setText(text); },
            [&form1](const std::string &text) { form1.Schichterror(text); },
            [&form1] { return form1.Edit10->text(); },
            [&form1](const QString &text) { form1.Edit10->setText(text); }};
}

struct WindowName {
    const char *name;
    const char *caption;
};

// In creation order; the titles are translated under the window set's name.
constexpr WindowName programWindows[] = {
    {"Form3", QT_TRANSLATE_NOOP("quilora::ProgramWindows", "Information")},
    {"Form4", QT_TRANSLATE_NOOP("quilora::ProgramWindows", "Herstellerinfo")},
    {"Form8", QT_TRANSLATE_NOOP("quilora::ProgramWindows", "Betriebswärmeleitfähigkeit F")},
    {"Form10", QT_TRANSLATE_NOOP("quilora::ProgramWindows", "Wärmebrücke Anlage")},
    {"Form9", QT_TRANSLATE_NOOP("quilora::ProgramWindows", "Betriebswärmeleitfähigkeit Zuschläge")},
    {"Form6", QT_TRANSLATE_NOOP("quilora::ProgramWindows", "Standardwerte")},
    {"Form12", QT_TRANSLATE_NOOP("quilora::ProgramWindows", "Schichtdicke")},
    {"Form13", QT_TRANSLATE_NOOP("quilora::ProgramWindows", "Grafik")},
    {"DiagrammProduktformPD", QT_TRANSLATE_NOOP("quilora::ProgramWindows", "Wärmeleitfähigkeit")},
    {"Form7", QT_TRANSLATE_NOOP("quilora::ProgramWindows", "Datenbank")},
    {"Form15", QT_TRANSLATE_NOOP("quilora::ProgramWindows", "Datenbank")},
    {"Form17", QT_TRANSLATE_NOOP("quilora::ProgramWindows", "Medium")},
    {"AusgabeForm", QT_TRANSLATE_NOOP("quilora::ProgramWindows", "Editor")},
    {"Form20", QT_TRANSLATE_NOOP("quilora::ProgramWindows", "Tabelle A.1 ISO 12241")},
    {"Form21", QT_TRANSLATE_NOOP("quilora::ProgramWindows", "Änderungsprotokoll")},
    {"Form14", QT_TRANSLATE_NOOP("quilora::ProgramWindows", "PDF")},
    {"Form18", QT_TRANSLATE_NOOP("quilora::ProgramWindows", "Mantel")},
    {"Form16", QT_TRANSLATE_NOOP("quilora::ProgramWindows", "Klima")},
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
        if (name == QLatin1String("Form8"))
            window = Form8 = new TForm8(ws);
        else if (name == QLatin1String("Form9"))
            window = Form9 = new TForm9(ws);
        else if (name == QLatin1String("Form10"))
            window = Form10 = new TForm10(ws);
        else if (name == QLatin1String("Form6"))
            window = form1.Form6 = new TForm6(ws, form1);
        else if (name == QLatin1String("Form12"))
            window = form1.Form12 = new TForm12(form1);
        else if (name == QLatin1String("AusgabeForm"))
            window = form1.AusgabeForm = new TEditForm;
        else if (name == QLatin1String("Form13"))
            window = Form13 = new TForm13;
        else if (name == QLatin1String("Form14"))
            window = Form14 = makeForm14(ws, form1);
        else if (name == QLatin1String("DiagrammProduktformPD"))
            window = chart = new productdb::DiagrammProduktformPD;
        else if (name == QLatin1String("Form7"))
            window = Form7 = makeForm7(form1);
        else if (name == QLatin1String("Form3"))
            window = form1.Form3 = new TForm3;
        else if (name == QLatin1String("Form21"))
            window = form1.Form21 = new TForm21;
        else if (name == QLatin1String("Form15"))
            window = Form15 = makeForm15(ws, form1);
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
        window->setWindowTitle(
            QCoreApplication::translate("quilora::ProgramWindows", entry.caption));
        windows.append(window);
    }
    QObject::connect(Form7, &productdb::TForm7::chartRequested, chart,
                     &productdb::DiagrammProduktformPD::DiagrammProduktdarstellungPD);
    Form10->Form20 = Form20;
    Form10->mainWindow = mainWindowFields(form1);
    if (database->isOpen()) {
        TForm15 *catalogue = Form15;
        Form9->openCatalogue = [catalogue] { catalogue->openFor(WBRegelmaessig); };
        Form10->openCatalogue = [catalogue](const QString &areaOrLength) {
            catalogue->presetAreaOrLength(areaOrLength);
            catalogue->openFor(WBAnlage);
        };
    }
    TForm10 *plantDialog = Form10;
    Form15->plantRowChosen = [plantDialog](int row, const QString &name, const QString &value,
                                           const QString &count) {
        plantDialog->setCatalogueRow(row, name, value, count);
    };
    TForm9 *surchargeDialog = Form9;
    Form15->regularLayer = [surchargeDialog] { return surchargeDialog->catalogueLayer(); };
    Form15->regularRowChosen = [surchargeDialog](int row, const QString &name, const QString &value,
                                                 const QString &count) {
        surchargeDialog->setCatalogueRow(row, name, value, count);
    };
    connectCorrectionWindows(form1);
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

TForm15 *ProgramWindows::makeForm15(WorkingSet &ws, TForm1 &form1)
{
    auto *form15 = new TForm15(ws, Form7->sharedLists(productdb::Kind::ThermalBridges));
    form15->mainWindow = mainWindowFields(form1);
    return form15;
}

void ProgramWindows::connectCorrectionWindows(TForm1 &form1)
{
    form1.prefillFactorWindow = [this](LayerChoice choice, bool show) {
        Form8->fillForLayer(choice == LayerChoice::NewLayer);
        if (show)
            Form8->showWindow();
    };
    form1.prefillSurchargeWindow = [this](LayerChoice choice, bool show) {
        Form9->fillForLayer(choice == LayerChoice::NewLayer);
        if (show)
            Form9->showWindow();
    };
    Form8->factorTaken = [this, &form1](int row, const QString &text) {
        showCorrection(form1.ListBox4, "Edit33", row, text);
    };
    Form9->surchargeTaken = [this, &form1](int row, const QString &text) {
        showCorrection(form1.ListBox3, "Edit57", row, text);
    };
    const auto notice = [&form1](const std::string &text) { form1.Schichterror(text); };
    Form8->Schichterror = notice;
    Form9->Schichterror = notice;
    QObject::connect(Form7, &productdb::TForm7::factorWindowRequested, Form8,
                     [this] { openForMaterialLayer(Form8); });
    QObject::connect(Form7, &productdb::TForm7::surchargeWindowRequested, Form9,
                     [this] { openForMaterialLayer(Form9); });
}

template <class Window> void ProgramWindows::openForMaterialLayer(Window *window)
{
    const std::optional<int> row = transfers->materialRow();
    if (!row)
        return;
    // The window was filled for this layer when the selection opened, new layers included;
    // it is filled again only when it has worked on another layer since, or the layers have
    // moved under it.
    if (window->layerRow() != *row)
        window->fillForRow(*row, false);
    window->showWindow();
}

void ProgramWindows::showCorrection(QListWidget *list, const char *fieldName, int row,
                                    const QString &text)
{
    if (QListWidgetItem *item = list->item(row))
        item->setText(text);
    if (transfers->materialRow() == row) {
        if (auto *field = Form7->findChild<QLineEdit *>(QString::fromLatin1(fieldName)))
            field->setText(text);
    }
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
