#pragma once

#include "SkippingSettings.h"

#include "mainwindow/ProgramWindows.h"
#include "mainwindow/TForm1.h"
#include "messages/TVersionSprache.h"
#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace quilora::testing {

// Starts the program in a language as a user's settings start it, past the country dialog,
// with its windows made. The translated window layouts lie beside the program.
inline void startInLanguage(int language, WorkingSet &ws, TForm1 &form,
                            std::unique_ptr<ProgramWindows> &windows)
{
    overrideApplicationfolder(QStringLiteral(QUILORA_PROGRAM_FOLDER "/"));
    QDir(apppath()).removeRecursively();
    ASSERT_TRUE(writeSettingsSkippingCountryDialog(language));
    VersionSprache = {};
    form.showCountryDialog = [](TForm11 &) { FAIL() << "the country dialog was shown"; };
    form.Button7Click();
    form.Button5Click();
    windows = std::make_unique<ProgramWindows>(ws, form);
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(VersionSprache.Sprache, language);
}

} // namespace quilora::testing
