/*
 * Checks how PadFromStandardGamepad turns lists of axis and button values into steering, throttle,
 * brake and handbrake. One table of cases drives it, in which short or empty lists, out-of-range
 * numbers and NaN must still give a usable pad.
 */
#include "app/web/GamepadMap.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace web {
namespace {

struct Case {
    const char* what;
    std::vector<double> axes, buttons;
    frontend::PadState want;
};

TEST(GamepadMap, ReadsTheStandardLayoutAsTheDesktopReadsItsController) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Button 6 is the brake and button 7 the throttle, while the expected pad lists throttle
    // first: 0.25 and 0.75 here become 0.75f, 0.25f there.
    std::vector<double> triggers{1, 0, 0, 0, 0, 0, 0.25, 0.75};
    const Case cases[] = {
        {"nothing held", {0, 0, 0, 0}, std::vector<double>(17, 0), {}},
        {"stick, triggers and A", {-0.6, 0.9}, triggers, {-0.6f, 0.75f, 0.25f, true}},
        {"a resting stick's drift is no steering", {0.1}, {}, {}},
        {"out of range is clamped", {-3}, {0, 0, 0, 0, 0, 0, -1, 2}, {-1, 1, 0, false}},
        {"no axes or buttons at all", {}, {}, {}},
        {"a broken reading is nothing", {nan}, {nan, 0, 0, 0, 0, 0, nan, nan}, {}},
    };
    for (const Case& c : cases) {
        frontend::PadState pad = PadFromStandardGamepad(c.axes, c.buttons);
        EXPECT_FLOAT_EQ(pad.steer, c.want.steer) << c.what;
        EXPECT_FLOAT_EQ(pad.throttle, c.want.throttle) << c.what;
        EXPECT_FLOAT_EQ(pad.brake, c.want.brake) << c.what;
        EXPECT_EQ(pad.handbrake, c.want.handbrake) << c.what;
    }
}

}  // namespace
}  // namespace web
