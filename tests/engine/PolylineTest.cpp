// A line walked by distance: points between its corners, held at its ends, and the level
// heading about a distance; an empty line or one of a single point answers without failing.
#include <gtest/gtest.h>

#include "platform/engine/Polyline.h"

namespace {

using engine::Polyline;
using engine::Vector3;

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(PolylineTest, WalksByDistanceOnTheGround) {
    // 10 m north (climbing 3 m, which the ground distance leaves out), a doubled point,
    // then 10 m east.
    const Polyline line({{0, 0, 0}, {0, 3, 10}, {0, 3, 10}, {10, 3, 10}});
    EXPECT_FLOAT_EQ(line.length(), 20);
    struct Case {
        float at;
        Vector3 point, heading;
    };
    for (Case c : {Case{-5, {0, 0, 0}, {0, 0, 1}}, Case{0, {0, 0, 0}, {0, 0, 1}},
                   Case{5, {0, 1.5f, 5}, {0, 0, 1}}, Case{15, {5, 3, 10}, {1, 0, 0}},
                   Case{20, {10, 3, 10}, {1, 0, 0}}, Case{30, {10, 3, 10}, {0, 0, 1}}}) {
        SCOPED_TRACE(c.at);
        ExpectNear(line.PointAt(c.at), c.point);
        ExpectNear(line.DirectionAt(c.at), c.heading);
    }
    // At the corner, the heading between the two legs.
    ExpectNear(line.DirectionAt(10), Vector3{1, 0, 1}.Normalized());
}

TEST(PolylineTest, AnEmptyOrSinglePointLineAnswersSafely) {
    const Polyline empty, one({{4, 0, 2}});
    EXPECT_EQ(empty.length(), 0);
    ExpectNear(empty.PointAt(3), {});
    ExpectNear(empty.DirectionAt(3), {0, 0, 1});
    ExpectNear(one.PointAt(3), {4, 0, 2});
    ExpectNear(one.DirectionAt(-3), {0, 0, 1});
}

}  // namespace
