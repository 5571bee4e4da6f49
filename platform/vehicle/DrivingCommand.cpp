/*
 * Folds the commands of several input sources into one per frame. Write clamps a source's values
 * and merges them into the record being built, while Current reads the one in force; both go
 * through a single function-local static.
 */
#include "platform/vehicle/DrivingCommand.h"

#include <cmath>

#include "platform/engine/FrameLatched.h"

namespace vehicle {

namespace {

float Within(float v, float lo, float hi) {
    // NaN fails both comparisons below, so without this test it would come out unchanged.
    if (std::isnan(v)) return 0;
    return v < lo ? lo : v > hi ? hi : v;
}

// Magnitude decides and the sign survives: -0.4 against 0.3 gives -0.4.
float Stronger(float a, float b) {
    return std::fabs(b) > std::fabs(a) ? b : a;
}

engine::FrameLatched<DrivingCommand>& Board() {
    static engine::FrameLatched<DrivingCommand> board;
    return board;
}

}  // namespace

DrivingCommand DrivingCommand::Clamped() const {
    return {Within(steer, -1, 1), Within(throttle, 0, 1), Within(brake, 0, 1), handbrake,
            Within(walk, -1, 1),  Within(turn, -1, 1)};
}

DrivingCommand DrivingCommand::MergedWith(const DrivingCommand& o) const {
    return {Stronger(steer, o.steer), Stronger(throttle, o.throttle), Stronger(brake, o.brake),
            handbrake || o.handbrake, Stronger(walk, o.walk),         Stronger(turn, o.turn)};
}

void DrivingInput::Write(const DrivingCommand& command) {
    DrivingCommand& next = Board().Writing();
    next = next.MergedWith(command.Clamped());
}

const DrivingCommand& DrivingInput::Current() {
    return Board().Current();
}

}  // namespace vehicle
