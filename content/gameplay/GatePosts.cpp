#include "content/gameplay/GatePosts.h"

namespace content {

using namespace engine;

namespace {

constexpr float kStep = 0.1f;    // metres
constexpr int kMostSteps = 250;  // 25 m: a road wider than that is not crossed by one gate

// Metres from `from` along `way` to the first place off the carriageway; a negative figure when
// there is none within reach.
float EdgeAlong(const RoadNetwork& roads, Vector3 from, Vector3 way) {
    for (int i = 0; i <= kMostSteps; ++i) {
        float metres = static_cast<float>(i) * kStep;
        if (roads.DistanceOffRoad(from + way * metres) > 0) return metres;
    }
    return -1;
}

}  // namespace

GatePlace PlaceGate(const RoadNetwork& roads, const CheckpointSpec& checkpoint) {
    // The checkpoint's own width, where its place tells nothing of the roads.
    GatePlace own{0, checkpoint.size.x + 1.0f};
    const Vector3 at = checkpoint.at.position;
    if (roads.empty() || roads.DistanceOffRoad(at) > 0) return own;
    Vector3 right = Quaternion::FromAngles(0, checkpoint.at.yaw, 0) * Vector3{1, 0, 0};
    float toRight = EdgeAlong(roads, at, right), toLeft = EdgeAlong(roads, at, right * -1.0f);
    if (toRight < 0 || toLeft < 0) return own;
    float rightPost = toRight + kGatePostClearance, leftPost = toLeft + kGatePostClearance;
    return {(rightPost - leftPost) / 2, rightPost + leftPost};
}

}  // namespace content
