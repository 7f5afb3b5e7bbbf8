#pragma once

#include <QString>

namespace quilora {

// The data folder `apppath`: the user's data location (which honours XDG_DATA_HOME) plus
// "u.tal/Quilora 1.0/", always with a trailing separator. The settings, options, product
// database, work and report files live there.
QString apppath();

// The data folder below a given data location. An empty location (the lookup failed) gives
// "/u.tal/Quilora 1.0/", a folder from the root, as the lookup's failure always did.
QString dataFolderBelow(const QString &dataLocation);

// Creates the data folder with its parents when it is missing; false when that fails.
bool ensureDataFolder(const QString &folder);

} // namespace quilora
