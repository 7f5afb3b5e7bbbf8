#include "TForm21.h"

#include "platform/FormParts.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quilora {

QString releaseHistory()
{
    return QStringLiteral(
        "Release 1.0.2.7\n"
        "\n"
        "First release of Quilora 1.0 for Linux.\n"
        "\n"
        "Calculation after EN ISO 12241 for pipes, walls, rectangular ducts, cylinders,\n"
        "cuboids and spheres:\n"
        "- heat flow and surface temperature, temperature of every layer face\n"
        "- axial temperature drop of a flowing medium (pipe, duct)\n"
        "- temperature drop over time of a standing medium\n"
        "- required insulation thickness for a surface temperature or heat-flow limit\n"
        "- prevention of surface condensation, condensation inside pipes and ducts\n"
        "  carrying air\n"
        "- moisture accumulation by vapour diffusion (VDI, for pipes also AGI Q112)\n"
        "- U-value and R-value, operating costs, CO2 emission, energy demand\n"
        "- saving and payback against the uninsulated component\n"
        "- buried pipe, freezing time of water in a pipe\n"
        "\n"
        "Operating conductivity with the factor F (DIN EN ISO 23993, VDI 2055) and the\n"
        "surcharge for regular thermal bridges; plant thermal bridges of every component.\n"
        "\n"
        "Projects of up to 20 components in the variants Situation and Alternative,\n"
        "saved as compressed project files; project files of the older layouts are read.\n"
        "\n"
        "Product database of insulation materials, media, claddings, outdoor climates and\n"
        "thermal bridges with the user's own records; the update program carries them into\n"
        "a newly delivered database, the backup program keeps a dated copy.\n"
        "\n"
        "Messages and results in nine languages; help in German, English, French and\n"
        "Spanish; update check against the update server.\n");
}

TForm21::TForm21(QWidget *parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    auto *layout = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setPlainText(releaseHistory());
    layout->addWidget(Memo1, 1);
    Button1 = makeButton(this, "Button1", tr("Schließen"));
    layout->addWidget(Button1, 0, Qt::AlignRight);
    connect(Button1, &QPushButton::clicked, this, &TForm21::Button1Click);
    resize(620, 460);
}

void TForm21::Button1Click()
{
    hide();
}

} // namespace quilora
