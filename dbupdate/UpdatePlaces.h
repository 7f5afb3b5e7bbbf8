#pragma once

#include "productdb/DatabaseOpening.h"

#include <QString>

namespace quilora::dbupdate {

// The files the update program works on.
struct UpdatePlaces {
    QString dataFolder;    // apppath, where the product database and the new one lie
    QString currentFolder; // the working folder the program was started in
    QString mainProgram;   // the main program's executable, beside the update program's own

    // "u.talTechnik.mdb" of the current folder when a file of that name is there, else that
    // of the data folder.
    QString oldDatabase() const;
    bool oldDatabaseInCurrentFolder() const;
    QString productDatabase() const; // "u.talTechnik.mdb" of the data folder
    QString newDatabase() const;     // "u.talTechniknew.mdb" of the data folder
};

using productdb::newDatabaseFile;
inline constexpr char mainProgramFile[] = "Quilora_1027";

} // namespace quilora::dbupdate
