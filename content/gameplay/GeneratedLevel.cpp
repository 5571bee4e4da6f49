/*
 * Writes the text of a level file whose size is set by the caller, for the level reader to take
 * like any other. WindingRoad lays out the points first, and the rest is derived from them: the
 * road pieces, the checkpoints, the truck's start and the goal at the last point. Tree rows refer
 * to the road pieces by name, while buildings and crates are set out on grids of their own. The
 * same sizes give the same text, as nothing here is random.
 */
#include "content/gameplay/GeneratedLevel.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Json.h"

namespace content {

namespace {

using engine::Json;

constexpr int kStepsPerRow = 40;  // a row runs 40 steps along x,
constexpr int kStepsPerTurn = 3;  // then 3 steps along z to the next row

Json Point(float x, float z) {
    return Json::array({x, 0, z});
}

// The winding road's points: rows back and forth along x, joined by short legs along z.
std::vector<std::pair<float, float>> WindingRoad(int count, float spacing) {
    std::vector<std::pair<float, float>> points;
    float x = 0, z = 0, direction = 1;
    int step = 0;
    for (int i = 0; i < count; ++i) {
        points.emplace_back(x, z);
        // A full turn is 43 steps: 0 to 39 go along x and 40 to 42 along z. At 25 m spacing, point
        // 40 lies at (1000, 0), point 43 at (1000, 75) and point 44 at (975, 75).
        int inLeg = step % (kStepsPerRow + kStepsPerTurn);
        if (inLeg < kStepsPerRow) {
            x += direction * spacing;
        } else {
            z += spacing;
            // Turned on the last step of the short leg, so the next row runs back the other way.
            if (inLeg == kStepsPerRow + kStepsPerTurn - 1) direction = -direction;
        }
        ++step;
    }
    return points;
}

}  // namespace

std::string GeneratedLevelText(const GeneratedLevelSize& size) {
    // At least two points, so there is a segment to divide and the clamp below has a valid upper
    // bound of 1 or more.
    auto points = WindingRoad(std::max(2, size.points), size.spacing);
    Json roads = Json::array();
    // No more pieces than segments, so each piece has at least two points.
    int pieces = std::clamp(size.roads, 1, static_cast<int>(points.size()) - 1);
    std::size_t per = (points.size() - 1) / static_cast<std::size_t>(pieces);
    for (int r = 0; r < pieces; ++r) {
        std::size_t from = static_cast<std::size_t>(r) * per;
        // The last piece takes the remainder of the division: 400 points in 4 pieces give 99
        // segments to each of the first three and 102 to the last.
        std::size_t to = r + 1 == pieces ? points.size() - 1 : from + per;
        Json line = Json::array();
        // Includes the end point, which is also the next piece's first, so the road has no gaps.
        for (std::size_t i = from; i <= to; ++i)
            line.push_back(Point(points[i].first, points[i].second));
        roads.push_back({{"name", "Road" + std::to_string(r)}, {"width", 8}, {"points", line}});
    }
    Json scenery = Json::array();
    for (int r = 0; r < pieces; ++r)
        scenery.push_back({{"kind", "tree"},
                           {"along", "Road" + std::to_string(r)},
                           {"every", size.scatterEvery},
                           {"offset", 12},
                           {"seed", r + 1}});
    // Placed items stand in the middle between two rows, clear of the legs at their ends.
    float gap = size.spacing * kStepsPerTurn, rowLength = size.spacing * kStepsPerRow;
    // The gaps between rows that get buildings, at least one: 400 points give 400 / 43 - 1 = 8.
    int rows = std::max(1, static_cast<int>(points.size()) / (kStepsPerRow + kStepsPerTurn) - 1);
    // Rounded up so that all items fit: 500 items over 8 gaps make 63 columns.
    int perRow = std::max(1, (size.placedItems + rows - 1) / rows);
    for (int i = 0; i < size.placedItems; ++i) {
        // Items fill one column across all gaps before the next begins. With the defaults, x runs
        // from 100 to about 887 of the 1000 m row, and z from 37.5 to 562.5.
        float x = rowLength * (0.1f + 0.8f * static_cast<float>(i / rows) / perRow);
        float z = gap * (0.5f + static_cast<float>(i % rows));
        scenery.push_back(
            {{"kind", "building"}, {"position", Point(x, z)}, {"size", Json::array({4, 6, 4})}});
    }
    Json checkpoints = Json::array();
    for (int i = 0; i < size.checkpoints; ++i) {
        // Spread evenly by index, and short of the last point, where the goal stands. With 400
        // points and 64 checkpoints, the first is at point 6 and the last at point 392.
        auto [x, z] = points[static_cast<std::size_t>(i + 1) * (points.size() - 1) /
                             static_cast<std::size_t>(size.checkpoints + 1)];
        checkpoints.push_back({{"position", Json::array({x, 2, z})}});
    }
    Json objects = Json::array();
    // Rows of 100 crates, 3 m apart, start at z = -300 and go further down, away from the road,
    // whose z is never below 0 with a positive spacing. Crate 250 stands at (150, 0, -306).
    for (int i = 0; i < size.objects; ++i)
        objects.push_back({{"name", "Crate" + std::to_string(i)},
                           {"position", Json::array({static_cast<float>(i % 100) * 3, 0,
                                                     -300 - static_cast<float>(i / 100) * 3})}});
    auto [endX, endZ] = points.back();
    // GetIn gives no position because the reader refuses one beside atCabDoor, and Goal carries
    // the CompleteLevel tag without which a level is refused.
    Json level = {
        {"levelno", 1},
        {"coin", 100},
        {"musicIndex", 0},
        {"cintainerindex", 0},
        {"characterSpwaner", {{"position", Json::array({0, 0, -6})}}},
        {"truckSpwaner", {{"position", Point(points[0].first, points[0].second)}, {"yaw", 90}}},
        {"roads", roads},
        {"scenery", scenery},
        {"objects", objects},
        {"triggers", Json::array({{{"name", "GetIn"},
                                   {"tag", "PlayerChange"},
                                   {"atCabDoor", true},
                                   {"size", Json::array({1.8, 2, 2.4})}},
                                  {{"name", "Goal"},
                                   {"tag", "CompleteLevel"},
                                   {"position", Json::array({endX, 2, endZ})},
                                   {"size", Json::array({4, 4, 1})}}})},
        {"checkpoints", checkpoints},
    };
    return engine::PrettyJson(level);
}

}  // namespace content
