#include "PanelFixture.h"

#include "messages/MessageTable.h"
#include "productdb/windows/DetailPanel.h"

namespace quilora::productdb::testing {

PanelDatabase::PanelDatabase()
{
    textstr.set(13, protectedText.toStdString());
    textstr.set(398, noNumberText.toStdString());
    fixture.exec("INSERT INTO Sprache_Produkt VALUES (NULL, 'Wolle', 20, 1, 1001)");
    fixture.exec(
        "INSERT INTO Produktwerte (Produkt_ID, Funktion, K1, K2, K3, K4, K5, K6, K7, K8, K9, sd, "
        "mue, maxtempaussen, maxtempinnen, dinnen, Hersteller, Rohrgeometrie, Wandgeometrie, "
        "Mitteltemp1, Mitteltemp2, Mitteltemp3, Mitteltemp4, Mitteltemp5, Mitteltemp6, Wltf1, "
        "Wltf2, Wltf3, Wltf4, Wltf5, Wltf6, Memo1, Memo2, Memo3, Memo4, Memo5, Memo6, "
        "Dickenanzahl, Dickennummer, Eintragungsplatz, Endplatz, Memoanzahl, Preistyp, "
        "Direkteingabe) VALUES (20, 1, 0.03, 0, 0, 0, 5.5, 6.5, 7.5, 8.5, 9.5, 0, 1, 80, 250, "
        "0, 1, 1, 0, 0, 50, 100, 200, 300, 400, 0.03, 0.034, 0.04, 0.06, 0.07, 0.09, "
        "'Rohrschale', '', 'grau', '', '', '', 3, 2, 7, 9, 2, 4, 0)");
    fixture.exec("INSERT INTO Sprache_Medien VALUES (NULL, 'Sole', 30, 1, '', 1001)");
    fixture.exec("INSERT INTO Medienwerte VALUES (NULL, 30, 0, 1050, 3.8, 0.5, 5, 2)");
    fixture.exec("INSERT INTO Sprache_Mantel VALUES (NULL, 'Blech', 40, 1, '', 1001), "
                 "(NULL, 'Werksblech', 41, 1, '', 1000)");
    fixture.exec("INSERT INTO Mantelwerte VALUES (NULL, 40, 0.2, 5, 5.1), (NULL, 41, 0.1, 4, 4.1)");
    fixture.exec("INSERT INTO Sprache_Aussenklima VALUES (NULL, 'Küste', 50, 1, '', 1001)");
    fixture.exec("INSERT INTO Aussenklimawerte VALUES (NULL, 50, -10, 5, 80)");
    fixture.exec("INSERT INTO Sprache_WB VALUES (NULL, 'Stütze', 60, 1, 'Info', 1001, 0), "
                 "(NULL, 'Support', 60, 2, 'Info', 1001, 0)");
    fixture.exec("INSERT INTO WBwerte VALUES (NULL, 60, 0, 0.1, 0.2, NULL)");
}

std::optional<Row> PanelDatabase::entry(Kind kind, int produktId)
{
    for (const Row &row : lists.entries(kind, 1)) {
        if (row.integer(produktIdColumn) == produktId)
            return row;
    }
    return std::nullopt;
}

PanelWriteResult PanelDatabase::post(DetailPanel &panel, int produktId)
{
    return writeDetailPanel(panel, fixture.db(), entry(panel.kind(), produktId));
}

} // namespace quilora::productdb::testing
