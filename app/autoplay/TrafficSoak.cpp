#include "app/autoplay/TrafficSoak.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "app/autoplay/RouteActions.h"
#include "app/autoplay/Screen.h"
#include "app/autoplay/Stages.h"
#include "app/autoplay/Steering.h"
#include "content/gameplay/LevelTraffic.h"
#include "game/core/DataManager.h"
#include "game/core/LevelChoice.h"
#include "game/gameplay/GameManagar.h"
#include "platform/engine/Engine.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/SolidBodies.h"

namespace app::autoplay {

using engine::GroundBox;
using engine::Vector3;

namespace {

constexpr int kGameplayScene = 2;
const std::string kDrive = "GameplayCanvas/DriveCanvas/";
constexpr std::size_t kMostFaults = 8;
// The truck is out of the traffic's way this far from every lane; standing there this long,
// every car must have moved.
constexpr float kOutOfTheWay = 12;
constexpr double kStillFor = 40;
// A car's box reaches a little beyond the solid box the truck is stopped by.
constexpr float kSolidMargin = 0.15f;

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A small seeded generator of its own, so a seed drives the same on every standard library.
class Dice {
  public:
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    float Between(float lo, float hi) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return lo + (hi - lo) * static_cast<float>(state_ % 1000000u) / 1000000.0f;
    }
    int Below(int n) {
        return std::min(n - 1, static_cast<int>(Between(0, static_cast<float>(n))));
    }

  private:
    std::uint32_t state_;
};

// What the driver does for a while: the kind of manoeuvre and how long it keeps at it.
struct Manoeuvre {
    enum Kind { Drive, Stop, Crawl, Reverse, TurnAbout, StandAcross, LeaveRoad } kind = Drive;
    float throttle = 1, steer = 0;
    double until = 0;
    Vector3 target;  // where StandAcross and LeaveRoad head for
    bool arrived = false;
};

float DistanceToLanes(const trundlo::TrafficFlow& flow, Vector3 p) {
    float best = 1e30f;
    for (const trundlo::TrafficLane& lane : flow.lanes())
        for (Vector3 q : lane.points) best = std::min(best, std::hypot(q.x - p.x, q.z - p.z));
    return best;
}

class SoakDriver {
  public:
    SoakDriver(std::uint32_t seed, const trundlo::TrafficFlow& flow) : dice_(seed), flow_(flow) {}

    Controls Step(vehicle::CarController& car, double now) {
        if (now >= m_.until) Choose(car, now);
        const engine::Transform& t = car.transform();
        switch (m_.kind) {
            case Manoeuvre::Stop:
                return {0, -1};
            case Manoeuvre::Drive:
            case Manoeuvre::Crawl:
            case Manoeuvre::Reverse:
            case Manoeuvre::TurnAbout:
                return {m_.steer, m_.throttle};
            case Manoeuvre::StandAcross:
            case Manoeuvre::LeaveRoad: {
                Vector3 at = t.position();
                if (!m_.arrived && std::hypot(at.x - m_.target.x, at.z - m_.target.z) < 4)
                    m_.arrived = true;
                if (m_.arrived) {
                    // Across the lane: turned hard while it still rolls, then stood.
                    if (m_.kind == Manoeuvre::StandAcross && std::fabs(car.speed) > 0.5f)
                        return {1, -0.4f};
                    return {0, -1};
                }
                Controls c = SteerToward(t, m_.target, 25);
                c.vertical = std::fabs(car.speed) > 7 ? 0.0f : 0.6f;
                return c;
            }
        }
        return {};
    }
    bool standingAside() const { return m_.kind == Manoeuvre::LeaveRoad && m_.arrived; }

  private:
    void Choose(vehicle::CarController& car, double now) {
        car.ChangeGear(0);
        m_ = {};
        m_.kind = static_cast<Manoeuvre::Kind>(dice_.Below(7));
        m_.steer = dice_.Between(-0.3f, 0.3f);
        switch (m_.kind) {
            case Manoeuvre::Drive:
                m_.throttle = dice_.Below(2) ? 1.0f : dice_.Between(0.3f, 0.8f);
                m_.until = now + dice_.Between(2, 10);
                break;
            case Manoeuvre::Stop:
                m_.until = now + dice_.Between(0, 20);
                break;
            case Manoeuvre::Crawl:
                m_.throttle = dice_.Between(0.05f, 0.2f);
                m_.until = now + dice_.Between(3, 15);
                break;
            case Manoeuvre::Reverse:
                car.ChangeGear(2);
                m_.throttle = dice_.Between(0.2f, 0.7f);
                m_.until = now + dice_.Between(1, 6);
                break;
            case Manoeuvre::TurnAbout:
                m_.steer = dice_.Below(2) ? 1.0f : -1.0f;
                m_.throttle = 0.5f;
                m_.until = now + dice_.Between(4, 9);
                break;
            case Manoeuvre::StandAcross:
            case Manoeuvre::LeaveRoad: {
                // A point on a lane near the truck (a junction's middle is one too), or one
                // well off the road beside it.
                Vector3 at = car.transform().position();
                m_.target = at;
                const auto& lanes = flow_.lanes();
                if (!lanes.empty()) {
                    const auto& lane = lanes[static_cast<std::size_t>(
                        dice_.Below(static_cast<int>(lanes.size())))];
                    float best = 1e30f;
                    for (Vector3 q : lane.points) {
                        float d = std::hypot(q.x - at.x, q.z - at.z);
                        if (d < best) {
                            best = d;
                            m_.target = q;
                        }
                    }
                }
                // Or the middle of the nearest junction, where lanes of two roads cross; or
                // by where a lane comes onto the road, where a car backing off from the truck
                // runs out of lane.
                const int where = dice_.Below(3);
                if (m_.kind == Manoeuvre::StandAcross && where == 1) {
                    float best = 1e30f;
                    for (int lane = 0; lane < static_cast<int>(lanes.size()); ++lane)
                        for (const auto& c : flow_.junctions().crossings(lane)) {
                            Vector3 q = flow_.PointAt(lane, (c.enter + c.leave) / 2);
                            float d = std::hypot(q.x - at.x, q.z - at.z);
                            if (d < best) {
                                best = d;
                                m_.target = q;
                            }
                        }
                }
                if (m_.kind == Manoeuvre::StandAcross && where == 2 && !lanes.empty())
                    m_.target = flow_.PointAt(dice_.Below(static_cast<int>(lanes.size())),
                                              dice_.Between(10, 30));
                if (m_.kind == Manoeuvre::LeaveRoad) {
                    Vector3 f = car.transform().forward();
                    Vector3 side =
                        Vector3{f.z, 0, -f.x}.Normalized() * (dice_.Below(2) ? 1.f : -1.f);
                    m_.target = at + side * 35;
                }
                m_.until = now + dice_.Between(30, 60);
                break;
            }
        }
    }

    Dice dice_;
    const trundlo::TrafficFlow& flow_;
    Manoeuvre m_;
};

// The stages up to the moment the traffic drives: get in, start, drive to the trailer.
bool LevelHasTrailer() {
    for (engine::Collider* c : engine::World::Get().FindAll<engine::Collider>(true))
        if (c->isTrigger && c->node()->HasTag("ATT")) return true;
    return false;
}

std::vector<Stage> ToTheTraffic(bool& coupled) {
    std::vector<Stage> stages = LevelRunStages();
    stages.pop_back();  // not to the goal: to the trailer
    Action drive = DriveRoute("GameplayCanvas/WinPanel");
    stages.push_back({"couple a trailer",
                      400,
                      {{"drive the route until the traffic comes on", [drive, &coupled](Bot& bot) {
                            auto* traffic = engine::World::Get().FindFirst<content::LevelTraffic>();
                            coupled = LevelHasTrailer();
                            if (traffic && traffic->isLive()) return true;
                            // No trailer on this level: the traffic is switched on here, as a
                            // coupling would.
                            auto* gm = trundlo::GameManagar::Instance.get();
                            if (!coupled && gm && gm->trafficSpawner) {
                                gm->trafficSpawner->Activate(true);
                                return false;
                            }
                            return drive.step(bot);
                        }}}});
    return stages;
}

std::string Describe(std::size_t index, const trundlo::TrafficCar& c, float before,
                     const trundlo::TrafficFlow& flow) {
    char text[160];
    std::snprintf(text, sizeof text, "car %zu (lane %d, %.2f to %.2f m of %.1f, %.1f m/s%s)", index,
                  c.lane, before, c.along, flow.LaneLength(c.lane), c.speed,
                  c.backing ? ", backing" : "");
    return text;
}

class Checks {
  public:
    explicit Checks(SoakReport& report) : report_(report) {}

    void Fault(double now, const std::string& what) {
        if (report_.faults.size() < kMostFaults) {
            char at[32];
            std::snprintf(at, sizeof at, "%.2f s: ", now);
            report_.faults.push_back(at + what);
        }
    }

    void Before(const trundlo::TrafficFlow& flow) {
        before_.clear();
        bodies_.clear();
        for (const auto& c : flow.cars()) {
            before_.push_back(c.along);
            bodies_.push_back(c.body());
        }
    }

    void After(const trundlo::TrafficFlow& flow, const GroundBox& truck, bool outOfTheWay,
               double now) {
        const auto& cars = flow.cars();
        if (moved_.size() != cars.size()) moved_.assign(cars.size(), now);
        for (std::size_t i = 0; i < cars.size(); ++i) {
            const auto& c = cars[i];
            const bool moving = i < before_.size() && std::fabs(c.along - before_[i]) > 1e-4f;
            if (moving || !outOfTheWay) moved_[i] = now;
            if (now - moved_[i] > kStillFor) {
                Fault(now, "car " + std::to_string(i) + " stood " +
                               std::to_string(static_cast<int>(kStillFor)) +
                               " s with the truck out of the way");
                moved_[i] = now;
            }
            // Into the truck: deeper in by its own move (backing out of it is no fault).
            const GroundBox body = c.body();
            const float gap = body.Gap(truck);
            if (moving && gap < -kSolidMargin && gap < bodies_[i].Gap(truck) - 1e-3f)
                Fault(now, Describe(i, c, before_[i], flow) + " drove into the truck, " +
                               std::to_string(-gap) + " m deep");
            for (std::size_t j = 0; j < i; ++j) {
                if (std::fabs(c.position.x - cars[j].position.x) > 6 ||
                    std::fabs(c.position.z - cars[j].position.z) > 6)
                    continue;
                if (body.Overlaps(cars[j].body()))
                    Fault(now, "cars " + std::to_string(j) + " and " + std::to_string(i) +
                                   " in one place");
            }
        }
    }

  private:
    SoakReport& report_;
    std::vector<float> before_;
    std::vector<GroundBox> bodies_;
    std::vector<double> moved_;  // when each car last moved, or last had the truck in its way
};

}  // namespace

SoakReport SoakTraffic(Bot& bot, int mode, int level, std::uint32_t seed, double seconds,
                       std::ostream& out) {
    SoakReport report;
    _Scripts::ChooseLevel(_Scripts::DataManager::Instance(), mode, level);
    engine::World::Get().LoadScene(kGameplayScene);
    bot.session.StepFrame();
    bot.now = engine::Time::RealTime();
    if (!PlayStages(bot, ToTheTraffic(report.coupled), out)) {
        report.faults.push_back("never reached the traffic");
        return report;
    }
    auto* traffic = engine::World::Get().FindFirst<content::LevelTraffic>();
    auto* car = engine::World::Get().FindFirst<vehicle::CarController>();
    auto* box = car ? car->node()->Get<engine::BoxCollider>() : nullptr;
    if (!traffic || !traffic->isLive() || !car || !box) {
        report.faults.push_back("no traffic or no truck");
        return report;
    }
    // The goal taken away, so that the drive among the traffic never ends the level.
    for (engine::Collider* c : engine::World::Get().FindAll<engine::Collider>())
        if (c->isTrigger && c->node()->HasTag("CompleteLevel")) c->node()->Activate(false);
    const trundlo::TrafficFlow& flow = traffic->flow();
    report.cars = flow.cars().size();
    report.lanes = flow.lanes().size();
    SoakDriver driver(seed, flow);
    Checks checks(report);
    const double start = engine::Time::GameTime();
    float aside = 0;
    for (long frame = 0; engine::Time::GameTime() - start < seconds; ++frame) {
        const double now = engine::Time::GameTime() - start;
        // Under an advert nothing is written, so the truck is let go of.
        if (!bot.adverts.Busy(bot.now, "traffic soak")) Apply(driver.Step(*car, now));
        checks.Before(flow);
        const double cpu = CpuSeconds();
        bot.session.StepFrame();
        report.worstStepCpu = std::max(report.worstStepCpu, CpuSeconds() - cpu);
        report.worstWork = std::max(report.worstWork, flow.lastStepWork());
        bot.now = engine::Time::RealTime();
        const engine::Transform& t = car->transform();
        // A truck put away (a cutscene's) is in nobody's way.
        const bool shown = car->node()->isActive();
        const GroundBox truck = shown ? vehicle::FootprintAt(*box, t.position(), t.rotation())
                                      : GroundBox{{1e6f, 0, 1e6f}, {0, 0, 1}, 0, 0};
        // Whether the truck stands clear of every lane, looked at twice a second.
        if (frame % 30 == 0) aside = DistanceToLanes(flow, t.position()) - truck.halfLength;
        const bool outOfTheWay = !shown || (driver.standingAside() && aside > kOutOfTheWay);
        if (outOfTheWay) report.outOfTheWay += bot.session.frameSeconds();
        checks.After(flow, truck, outOfTheWay, now);
        if (bot.session.quit()) {
            report.faults.push_back("the game quit");
            break;
        }
        report.driven = now;
    }
    return report;
}

}  // namespace app::autoplay
