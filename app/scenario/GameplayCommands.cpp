// Driving, walking and inspecting the gameplay scene from a scenario:
// axis, key, walkto, moveto, truck, choose, load-scene,
// expect-audio, expect-truck, expect-event.
#include <cmath>
#include <ostream>

#include "app/autoplay/Screen.h"
#include "app/autoplay/Steering.h"
#include "app/scenario/CommandModules.h"
#include "app/scenario/Scenario.h"
#include "content/gameplay/LevelCatalog.h"
#include "game/core/DataManager.h"
#include "game/gameplay/GameManagar.h"
#include "platform/app_services/Analytics.h"
#include "platform/engine/Engine.h"
#include "platform/vehicle/DrivingCommand.h"
#include "platform/vehicle/Walker.h"

namespace app {

using namespace engine;

namespace {

bool Fail(std::string& error, const std::string& text) {
    error = text;
    return false;
}

// A level index the mode has; mode 2 (free road) keeps its level apart, as "seclevel".
bool StoreLevel(int mode, int value, std::string& error) {
    auto& data = _Scripts::DataManager::Instance();
    // Every mode but 2 is measured by mode 1's count and named as mode 1 in the message. With a
    // count of 10, values 0 to 9 pass and 10 gives "mode 1 has levels 0 to 9, not 10".
    int count = content::ContentLevelCounts().of(mode == 2 ? 2 : 1);
    if (value < 0 || value >= count)
        return Fail(error, "mode " + std::to_string(mode == 2 ? 2 : 1) + " has levels 0 to " +
                               std::to_string(count - 1) + ", not " + std::to_string(value));
    if (mode == 2)
        data.SecCurrentLevel(value);
    else
        data.CurrentLevel(value);
    return true;
}

// The stored choices a scenario may set before loading the gameplay scene, as the menu would.
bool StoreChoice(ScenarioContext& ctx, const std::string& name, int value, std::string& error) {
    auto& data = _Scripts::DataManager::Instance();
    if (name == "level") {
        // The level of the mode chosen before it, so a free-road level is not mode 1's.
        int mode = data.CurrentMode();
        if (!StoreLevel(mode, value, error)) return false;
        // The choice lands in another slot than its name says, so the output tells where. After
        // "choose mode 2", "choose level 3" ends in SecCurrentLevel(3), and CurrentLevel is not
        // touched.
        if (mode == 2) ctx.out << "choose: level " << value << " of mode 2, stored as seclevel\n";
        return true;
    }
    // Passes mode 2 whatever mode is stored, so the free-road level can be set before that mode is
    // chosen.
    if (name == "seclevel") return StoreLevel(2, value, error);
    if (name == "mode")
        data.CurrentMode(value);
    else if (name == "weather")
        data.CurrentWeather(value);
    else if (name == "truck")
        data.CurrentPlayer(value);
    else if (name == "driver")
        data.CurrentDriver(value);
    else if (name == "character")
        data.CurrentCharacter(value);
    else if (name == "coins")
        data.Coins(value);
    else
        return Fail(error, "no stored choice named " + name);
    return true;
}

// Fills the one part that `name` selects and leaves the others as the caller had them. An unknown
// name returns false with `c` untouched, which lets the axis command use this call as its check of
// the name. The handbrake is a flag: any value but 0, such as 0.5 or -1, sets it.
bool SetCommandPart(vehicle::DrivingCommand& c, const std::string& name, float value) {
    if (name == "steer")
        c.steer = value;
    else if (name == "throttle")
        c.throttle = value;
    else if (name == "brake")
        c.brake = value;
    else if (name == "handbrake")
        c.handbrake = value != 0;
    else if (name == "walk")
        c.walk = value;
    else if (name == "turn")
        c.turn = value;
    else
        return false;
    return true;
}

// The command is written for each frame, as a player's held control is; it ends with the hold.
void HoldCommand(Session& session, const vehicle::DrivingCommand& command, double seconds) {
    // The hold is counted in whole frames, rounded to the nearest: 0.5 s at 30 frames a second is
    // 15 frames. A hold shorter than half a frame rounds to 0, so nothing is written and no frame
    // is stepped.
    const long frames = std::lround(seconds * session.fps());
    for (long frame = 0; frame < frames && !session.quit(); ++frame) {
        vehicle::DrivingInput::Write(command);
        session.StepFrame();
    }
}

// Steers the walker frame by frame into the nearest trigger tagged `tag`, as a player would
// walk there, until it stands inside it or is out on foot no more (it got in).
bool WalkInto(Session& session, const std::string& tag, const std::string& secondsText,
              float seconds, std::string& error) {
    using namespace app::autoplay;
    // Rounded up, so that a part of a frame still counts as one: 0.1 s in frames of 0.04 s is 2.5,
    // which gives 3. The lround only turns the whole number into a long.
    const long frames = std::lround(std::ceil(seconds / session.frameSeconds()));
    // The loop has no condition because the position is tested before the limit. With 3 frames
    // allowed the walker steps 3 times and is tested 4 times, the last time after its final step.
    // A walker that starts inside the trigger succeeds even with 0 seconds.
    for (long frame = 0;; ++frame) {
        // Looked up again on each pass, as the trigger is below, since a step may take the walker
        // out of the scene or bring it nearer to another trigger with the same tag.
        auto* walker = World::Get().FindFirst<vehicle::Walker>();
        if (!walker) {
            if (frame == 0) return Fail(error, "no walker out on foot");
            break;
        }
        Vector3 at = walker->transform().position();
        Node* target = NearestTrigger(tag, at);
        auto* volume = target ? target->Get<Collider>() : nullptr;
        if (!volume) return Fail(error, "no trigger tagged " + tag + " to walk into");
        // Inside its footprint, as the walker's own volume then meets it.
        WorldVolume v = volume->volume();
        Bounds b = volume->bounds();
        // Height is left out of both tests. An unknown kind compares x and z with the bounds
        // alone; the other kinds are tested at the height of the volume's own centre. With bounds
        // of 2 to 4 in x and 0 to 3 in z, a walker of unknown-kind volume at (3, 9, 1) is inside.
        bool inside = v.kind == WorldVolume::Kind::Unknown
                          ? at.x >= b.min.x && at.x <= b.max.x && at.z >= b.min.z && at.z <= b.max.z
                          : Holds(v, {at.x, v.center.y, at.z});
        if (inside) break;
        if (frame == frames || session.quit())
            return Fail(error,
                        "the walker did not reach a " + tag + " trigger in " + secondsText + " s");
        Apply(SteerToward(walker->transform(), target->transform().position(), kWalkerFullLock));
        session.StepFrame();
    }
    return true;
}

// The parts may each be absent. With no manager or no truck the only line is "truck: none"; with
// no car controller the truck's line lacks speed, gear and engine; with no camera the second line
// is left out.
void PrintTruck(std::ostream& out) {
    auto* gm = trundlo::GameManagar::Instance.get();
    Node* truck = gm ? gm->playertruck.get() : nullptr;
    if (!truck) {
        out << "truck: none\n";
        return;
    }
    Vector3 p = truck->transform().position();
    out << "truck: position " << p.x << " " << p.y << " " << p.z << " heading "
        << truck->transform().anglesDegrees().y;
    if (auto* car = gm->DrivecarController.get())
        out << " speed " << car->speedKmh() << " km/h gear " << vehicle::ToString(car->gear())
            << " engine " << (car->engineRunning ? "on" : "off");
    out << (truck->isActive() ? "" : " (hidden)") << "\n";
    if (auto* cam = gm->drive_Camera.get())
        out << "camera: mode " << static_cast<int>(cam->cameraMode) << " pitch " << cam->TPSPitch
            << " distance " << cam->TPSDistance << " height " << cam->TPSHeight << " minfov "
            << cam->TPSMinimumFOV << (cam->node()->isActive() ? "" : " (hidden)") << "\n";
}

}  // namespace

// What the player does: hold a part of the driving command or a key, walk into a trigger.
static void RegisterPlayerInput(ScenarioCommands& c) {
    c.Add("axis",
          "axis NAME VALUE SECONDS: hold one part of the driving command (steer, throttle, "
          "brake, handbrake, walk, turn) at VALUE for SECONDS, then let go",
          [](ScenarioContext& ctx, const std::vector<std::string>& a, std::string& error) {
              float value = 0, seconds = 0;
              vehicle::DrivingCommand command;
              // The count is tested first because the later tests index the words, and
              // SetCommandPart comes last because it stores the value parsed before it. `command`
              // starts at its defaults, so "axis throttle 1 2" holds throttle 1 for 2 seconds with
              // the other parts left at those defaults.
              if (a.size() != 3 || !ParseFloat(a[1], value) || !ParseSeconds(a[2], seconds) ||
                  !SetCommandPart(command, a[0], value))
                  return Fail(error,
                              "axis takes steer, throttle, brake, handbrake, walk or turn, a value "
                              "and a number of seconds");
              HoldCommand(ctx.session, command, seconds);
              return true;
          });
    c.Add("key", "key NAME SECONDS: hold a key for SECONDS, then release it",
          [](ScenarioContext& ctx, const std::vector<std::string>& a, std::string& error) {
              float seconds = 0;
              if (a.size() != 2 || !ParseSeconds(a[1], seconds))
                  return Fail(error, "key takes a key name and a number of seconds");
              Input::SetKey(a[0], true);
              ctx.session.Run(seconds);
              Input::SetKey(a[0], false);
              return true;
          });
    c.Add("walkto",
          "walkto TAG SECONDS: walk the on-foot character into the nearest trigger tagged TAG, "
          "turning toward it, for at most SECONDS",
          [](ScenarioContext& ctx, const std::vector<std::string>& a, std::string& error) {
              float seconds = 0;
              if (a.size() != 2 || !ParseSeconds(a[1], seconds))
                  return Fail(error, "walkto takes a trigger tag and a number of seconds");
              // The time goes along as text too, so that the error repeats it as written, "5" and
              // not "5.000000".
              return WalkInto(ctx.session, a[0], a[1], seconds, error);
          });
}

// What a script does to the scene and the store: move an object, print the truck, store a choice,
// load a scene.
static void RegisterSceneActions(ScenarioCommands& c) {
    c.Add("moveto",
          "moveto PATH X Y Z [YAW]: put the object at PATH at a world position (with YAW: "
          "turned to that heading in degrees)",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              Vector3 p;
              float yaw = 0;
              // Every number is parsed before the object is looked up, so a bad line moves
              // nothing.
              if ((a.size() != 4 && a.size() != 5) || !ParseFloat(a[1], p.x) ||
                  !ParseFloat(a[2], p.y) || !ParseFloat(a[3], p.z) ||
                  (a.size() == 5 && !ParseFloat(a[4], yaw)))
                  return Fail(error, "moveto takes a path, three numbers and maybe a heading");
              Node* o = World::Get().FindByPath(a[0]);
              if (!o) return Fail(error, "no object at " + a[0]);
              o->transform().SetPosition(p);
              // The count decides, not the yaw, since a yaw of 0 is a valid heading. A given yaw
              // sets the x and z angles to 0; without one the object keeps its rotation.
              if (a.size() == 5)
                  o->transform().SetRotation(engine::Quaternion::FromAngles(0, yaw, 0));
              return true;
          });
    c.Add("truck",
          "truck: print the truck's position, speed and gear and the chase camera's values",
          [](ScenarioContext& ctx, const std::vector<std::string>&, std::string&) {
              PrintTruck(ctx.out);
              return true;
          });
    c.Add("choose",
          "choose NAME VALUE: store a menu choice (mode, level, seclevel, weather, truck, driver, "
          "character, coins); level is the chosen mode's (mode 2's is seclevel)",
          [](ScenarioContext& ctx, const std::vector<std::string>& a, std::string& error) {
              int value = 0;
              if (a.size() != 2 || !ParseInt(a[1], value))
                  return Fail(error, "choose takes a name and a whole number");
              return StoreChoice(ctx, a[0], value, error);
          });
    c.Add("load-scene", "load-scene N: load the scene with build index N at the end of this frame",
          [](ScenarioContext& ctx, const std::vector<std::string>& a, std::string& error) {
              int index = 0;
              if (a.size() != 1 || !ParseInt(a[0], index))
                  return Fail(error, "load-scene takes a build index");
              // This call only queues the load. An index that is refused leaves nothing pending,
              // which is why the test must come before the step that carries the load out.
              World::Get().LoadScene(index);
              if (!World::Get().HasPendingLoad())
                  return Fail(error, "no scene with build index " + a[0]);
              ctx.session.StepFrame();
              return true;
          });
}

// What a script checks: an audio source, the truck and its camera, an analytics event.
static void RegisterGameplayChecks(ScenarioCommands& c) {
    c.Add("expect-audio",
          "expect-audio PATH CLIP playing|stopped: the audio source at PATH has CLIP set and is "
          "playing or not",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              if (a.size() != 3 || (a[2] != "playing" && a[2] != "stopped"))
                  return Fail(error,
                              "expect-audio takes a path, a clip name and playing or stopped");
              Node* o = World::Get().FindByPath(a[0]);
              auto* source = o ? o->Get<AudioSource>() : nullptr;
              if (!source) return Fail(error, "no audio source at " + a[0]);
              // A source with no clip is reported as "(none)", so "expect-audio PATH (none)
              // stopped" checks for one.
              std::string clip = source->clip ? source->clip->name : "(none)";
              std::string state = source->isPlaying() ? "playing" : "stopped";
              if (clip != a[1] || state != a[2])
                  return Fail(error, "the source has " + clip + ", " + state);
              return true;
          });
    c.Add("expect-truck",
          "expect-truck GEAR CAMERA_MODE [PITCH DISTANCE HEIGHT MINFOV]: the truck's gear (D, N, "
          "R) and the chase camera",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              int mode = 0;
              if ((a.size() != 2 && a.size() != 6) || !ParseInt(a[1], mode))
                  return Fail(
                      error,
                      "expect-truck takes a gear, a camera mode and optionally four camera values");
              auto* gm = trundlo::GameManagar::Instance.get();
              auto* car = gm ? gm->DrivecarController.get() : nullptr;
              auto* cam = gm ? gm->drive_Camera.get() : nullptr;
              if (!car || !cam) return Fail(error, "no truck or chase camera");
              if (a[0] != vehicle::ToString(car->gear()))
                  return Fail(error, std::string("gear is ") + vehicle::ToString(car->gear()));
              if (static_cast<int>(cam->cameraMode) != mode)
                  return Fail(
                      error, "camera mode is " + std::to_string(static_cast<int>(cam->cameraMode)));
              if (a.size() == 6) {
                  float want[4] = {};
                  // All four are parsed before any is compared, so a word that is no number is
                  // reported ahead of a mismatch.
                  for (int i = 0; i < 4; ++i)
                      if (!ParseFloat(a[2 + i], want[i]))
                          return Fail(error, "camera values must be numbers");
                  // The values are paired by index, so this order must stay that of PITCH DISTANCE
                  // HEIGHT MINFOV.
                  float have[4] = {cam->TPSPitch, cam->TPSDistance, cam->TPSHeight,
                                   cam->TPSMinimumFOV};
                  // A small difference is allowed: 12.5 accepts 12.50005 and refuses 12.501. The
                  // number in the message counts from 1, so "camera value 3" is the height.
                  for (int i = 0; i < 4; ++i)
                      if (std::fabs(want[i] - have[i]) > 1e-4f)
                          return Fail(error, "camera value " + std::to_string(i + 1) + " is " +
                                                 std::to_string(have[i]));
              }
              return true;
          });
    c.Add("expect-event", "expect-event NAME: an analytics event of that name has been recorded",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              if (a.size() != 1) return Fail(error, "expect-event takes an event name");
              // The whole list is searched, so the event need not be the latest one.
              for (const auto& event : app_services::Analytics::events())
                  if (event.name == a[0]) return true;
              return Fail(error, "no analytics event " + a[0]);
          });
}

// The order of the three calls does not matter, as their command names differ and the registry
// keeps them sorted by name.
void RegisterGameplayCommands(ScenarioCommands& c) {
    RegisterPlayerInput(c);
    RegisterSceneActions(c);
    RegisterGameplayChecks(c);
}

}  // namespace app
