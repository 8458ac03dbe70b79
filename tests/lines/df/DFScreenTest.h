// What the tests of the direct-fired airflow, controls and housing screens share: the option screens'
// fixture, with the direct-fired copy of the screen frame.
#pragma once

#include "support/OptionScreenTest.h"

namespace tolvern::test {

class DFScreenTest : public OptionScreenTest {
protected:
    using OptionScreenTest::OptionScreenTest;
    void expectDirectFiredFrame() { expectLineFrame("DF", 1); }
};

} // namespace tolvern::test
