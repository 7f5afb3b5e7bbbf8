// One QApplication for a whole test program, created before the first test runs, with the
// user's data, configuration and cache folders pointed at a temporary folder: Qt's own
// widgets (the file dialog keeps its history) and the program's files never reach the real
// home folder.
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        home_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(home_->isValid());
        for (const char *variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            qputenv(variable, home_->filePath(QString::fromLatin1(variable)).toLocal8Bit());
        static int argc = 1;
        static char name[] = "quilora_tests";
        static char *argv[] = {name, nullptr};
        application_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override
    {
        application_.reset();
        home_.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] const auto *const environment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
