#pragma once
// The engine fixture with every app service back at its start state, for the tests of the
// services and of the game parts built on them.
#include "platform/app_services/AppServices.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

class ServicesTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        app_services::ResetAll();
    }
    void TearDown() override {
        app_services::ResetAll();
        EngineTest::TearDown();
    }
};

}  // namespace testing_support
