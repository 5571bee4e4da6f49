#pragma once
// A level file made to measure: one winding road cut into several, scenery rows along it, and
// as many placed items, checkpoints and objects as asked. Its default is the largest level the
// budgets allow, which the benchmark builds, the tests push past each budget and the fuzzer
// starts from.
#include <string>

namespace content {

struct GeneratedLevelSize {
    int points = 400;        // of the winding road, all its pieces together
    int roads = 1;           // pieces the road is cut into, each ending where the next begins
    float spacing = 25;      // metres between points: 399 × 25 = 9,975 m of road
    float scatterEvery = 5;  // a tree row down both sides: 2 × (9,975 / 5 + 1) = 3,992 pieces
    int placedItems = 500;
    int checkpoints = 64;
    int objects = 1000;
};

std::string GeneratedLevelText(const GeneratedLevelSize& size = {});

}  // namespace content
