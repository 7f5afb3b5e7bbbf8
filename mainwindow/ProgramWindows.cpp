#include "ProgramWindows.h"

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
    {"Form10", "Anlagen-Wärmebrücken"},
    {"Form9", "Zuschläge regelmäßige Wärmebrücken"},
    {"Form6", "Standardwerte"},
    {"Form12", "Schichtdicke"},
    {"Form13", "Grafik"},
    {"DiagrammProduktformPD", "Wärmeleitfähigkeit"},
    {"Form7", "Datenbank"},
    {"Form15", "Wärmebrückenkatalog"},
    {"Form17", "Medium"},
    {"AusgabeForm", "Ausgabe"},
    {"Form20", "Table A.1 ISO 12241"},
    {"Form21", "Change Log"},
    {"Form14", "PDF"},
    {"Form18", "Ummantelung"},
    {"Form16", "Klima"},
};

} // namespace

ProgramWindows::ProgramWindows()
{
    for (const WindowName &entry : programWindows) {
        auto *window = new QWidget(nullptr, Qt::Window);
        window->setObjectName(QString::fromLatin1(entry.name));
        window->setWindowTitle(QString::fromUtf8(entry.caption));
        windows.append(window);
    }
}

ProgramWindows::~ProgramWindows()
{
    qDeleteAll(windows);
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
