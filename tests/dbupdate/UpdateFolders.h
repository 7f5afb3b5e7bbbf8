#pragma once

#include "dbupdate/UpdatePlaces.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quilora::dbupdate::testing {

// The folders of one update: a data folder, a current folder and a program folder with a
// stand-in main program.
class UpdateFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (QTemporaryDir *dir : {&data_, &current_, &program_})
            ASSERT_TRUE(dir->isValid());
        QFile main(program_.filePath(QStringLiteral("Quilora_1027")));
        ASSERT_TRUE(main.open(QIODevice::WriteOnly));
        places_ = {data_.path(), current_.path(), main.fileName()};
    }

    QTemporaryDir data_, current_, program_;
    UpdatePlaces places_;
};

} // namespace quilora::dbupdate::testing
