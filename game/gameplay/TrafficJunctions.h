#pragma once
// Who may be in a junction box. Lanes of one road run side by side through it and share it;
// a car from a crossing road waits at the box's edge until it is clear of them, and cars that
// wait are let in in the order they came up to the edge (then by their number), so the same
// steps always give the same traffic.
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

namespace trundlo {

struct JunctionBox {
    engine::Vector3 centre;
    float radius = 8;
};

// Where a lane runs through a box, in metres along the lane.
struct JunctionCrossing {
    int box = 0;
    float enter = 0, leave = 0;
};

class TrafficJunctions {
  public:
    static constexpr float kNoLimit = 1e9f;

    // `points` and `at` (metres along to each point) of every lane, with the road of each.
    void Build(const std::vector<JunctionBox>& boxes,
               const std::vector<std::vector<engine::Vector3>>& points,
               const std::vector<std::vector<float>>& at, const std::vector<int>& roads);
    void Reset(std::size_t cars);
    void NextStep() { ++tick_; }

    // Metres the car's front may still go before it must stop at a box's edge; claims the
    // box ahead once it is near and free. `half`: half the car's length.
    float Room(int car, int lane, float along, float half, float speed, float brake);
    // Metres the car may back before its rear would come into a box it has left.
    float BackRoom(int car, int lane, float along, float half) const;
    // Gives up the boxes the car has left behind.
    void Release(int car, int lane, float along, float half);
    // For a car put down at `along`: holds just the boxes it stands in there; false (and
    // nothing changed) when one of them is not free for it.
    bool PutDown(int car, int lane, float along, float half);
    // Whether a car there would stand in (or within `margin` of) a box.
    bool Inside(int lane, float along, float half, float margin) const;

    const std::vector<JunctionCrossing>& crossings(int lane) const {
        return crossings_[static_cast<std::size_t>(lane)];
    }
    bool Holds(int car, int box) const;

  private:
    struct CarState {
        int lane = -1;
        std::vector<int> holds;
        int waitingFor = -1;
        std::int64_t since = 0;
    };
    bool Free(int box, int car) const;
    void Claim(int car, int box);

    std::vector<JunctionBox> boxes_;
    std::vector<std::vector<JunctionCrossing>> crossings_;
    std::vector<int> roads_;
    std::vector<CarState> cars_;
    std::int64_t tick_ = 0;
};

}  // namespace trundlo
