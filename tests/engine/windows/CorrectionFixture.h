#pragma once

#include "engine/WorkingSet.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace quilora::productdb {
class PanelRadioGroup;
}

namespace quilora::testing {

// A component with three layers, the message table in German, and what the correction
// windows hand on: the rows and texts taken over and the notices.
class CorrectionWindowTest : public ::testing::Test {
protected:
    CorrectionWindowTest();
    ~CorrectionWindowTest() override;

    // A click on item `item` of a radio group, as the user makes it.
    static void clickItem(productdb::PanelRadioGroup *group, int item);

    // Both copies of layer `slot` (1..3).
    Daemmstoff &record(int slot) { return ws->Datensatz.Schicht[slot]; }
    Daemmstoff &inputs(int slot) { return ws->Schicht[slot]; }

    std::unique_ptr<WorkingSet> ws = std::make_unique<WorkingSet>();
    struct Taken {
        int row;
        QString text;
    };
    std::vector<Taken> taken;
    std::vector<std::string> notices;
};

} // namespace quilora::testing
