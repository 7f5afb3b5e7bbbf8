#pragma once

#include "engine/WorkingSet.h"
#include "mainwindow/TForm1.h"

#include <gtest/gtest.h>

#include <memory>

namespace quilora::testing {

// A main window over a fresh working set, never shown on screen.
class MainWindowTest : public ::testing::Test {
protected:
    std::unique_ptr<WorkingSet> ws = std::make_unique<WorkingSet>();
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>(*ws);
};

} // namespace quilora::testing
