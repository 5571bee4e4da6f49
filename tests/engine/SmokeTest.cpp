/*
 * Checks that the fixture sets up and runs one frame.
 */
#include "tests/support/EngineTest.h"
using testing_support::EngineTest;
TEST_F(EngineTest, Boots) { Step(); }
