#include "app/web/DeviceTilt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace web {
namespace {

// The sensor's reading for a phone held with its screen at `screenAngle`, turned `roll`
// degrees clockwise as the player sees it, tipped back so part of gravity is off the screen.
void Reading(int screenAngle, double roll, double& gx, double& gy) {
    const double g = 9.81 * 0.7;  // the rest points into the screen
    // Up, measured clockwise from the device's y: the phone turned to landscape (counter-
    // clockwise for 90) swings it one way, a clockwise roll the other.
    double up = (screenAngle - roll) * std::numbers::pi / 180;
    gx = g * std::sin(up);
    gy = g * std::cos(up);
}

TEST(DeviceTilt, TurningThePhoneLikeAWheelSteersInEveryScreenTurn) {
    struct Case {
        int angle;
        double roll;
        float want;
    };
    const Case cases[] = {
        {0, 0, 0},       {90, 0, 0},    {270, 0, 0},     {90, 15, 0.5f}, {90, -15, -0.5f},
        {270, 15, 0.5f}, {0, 15, 0.5f}, {180, 15, 0.5f}, {90, 60, 1},    {270, -80, -1},
    };
    for (const Case& c : cases) {
        double gx = 0, gy = 0;
        Reading(c.angle, c.roll, gx, gy);
        EXPECT_NEAR(TiltFromGravity(gx, gy, c.angle), c.want, 0.02)
            << "screen at " << c.angle << ", roll " << c.roll;
    }
}

TEST(DeviceTilt, AFlatPhoneOrABrokenReadingIsNoTilt) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(TiltFromGravity(0.5, 0.5, 90), 0);  // gravity into the screen: lying on a table
    EXPECT_EQ(TiltFromGravity(nan, 5, 90), 0);
    EXPECT_EQ(TiltFromGravity(5, std::numeric_limits<double>::infinity(), 90), 0);
}

// What a browser without the sensor sends (null values read as 0, missing ones as NaN) is no
// reading, so it cannot take the steering's tilt from the pointer; a phone in any pose is one.
TEST(DeviceTilt, OnlyAReadingThatFeelsGravityIsTheSensors) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double x, y, z;
        bool reading;
    };
    const Case cases[] = {
        {"no sensor: nulls", 0, 0, 0, false},
        {"no sensor: missing values", nan, nan, nan, false},
        {"one value missing", -1, 6, nan, false},
        {"noise about nothing", 0.2, -0.3, 0.1, false},
        {"lying flat on a table", 0.1, 0.2, 9.8, true},
        {"held up, rolled a little", -1, 6, 7, true},
        {"held upright", 0, 9.8, 0, true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsGravityReading(c.x, c.y, c.z), c.reading) << c.what;
}

}  // namespace
}  // namespace web
