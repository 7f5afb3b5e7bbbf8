#pragma once

// The value row the benchmarks give each material they make: a mineral-wool pipe section
// with a polynomial conductivity through four support points, as the factory data has them.

#include "productdb/Transaction.h"

#include <QString>

namespace quilora::bench {

inline void insertPipeSectionValues(productdb::Transaction &transaction, int produktId)
{
    transaction.exec(
        QStringLiteral(
            "INSERT INTO Produktwerte (Produkt_ID, Funktion, K1, K2, K3, K4, sd, mue, "
            "maxtempaussen, maxtempinnen, dinnen, Hersteller, Rohrgeometrie, Wandgeometrie, "
            "Mitteltemp1, Mitteltemp2, Mitteltemp3, Mitteltemp4, Wltf1, Wltf2, Wltf3, Wltf4, "
            "Memo1, Memo2, Direkteingabe) VALUES (?, 1, 0.033, 1.2e-4, 4e-7, 1e-9, 0, 1, 100, "
            "250, 0, 1, 1, 0, 10, 50, 100, 200, 0.034, 0.039, 0.046, 0.066, 'Rohrschale', "
            "'Mineralwolle', 0)"),
        {produktId});
}

} // namespace quilora::bench
