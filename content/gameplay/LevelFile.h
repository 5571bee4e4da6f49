#pragma once
// A level as a designer writes it: one JSON file per level
// (content/levels/mode<M>/level_<NN>.json). Reading a file checks it; every problem is reported
// with the file's path and the field.
#include <optional>
#include <string>
#include <vector>

#include "content/gameplay/TimeOfDay.h"
#include "content/roads/RoadLayout.h"
#include "platform/engine/Math.h"

namespace content {

struct Placement {
    engine::Vector3 position;
    float yaw = 0;  // degrees about the vertical axis
};

// A plain shape of the level (road, building, trailer, arrow), shown or hidden by triggers.
struct LevelObject {
    std::string name;
    std::string shape = "box";  // box, cylinder, sphere, plane
    Placement at;
    engine::Vector3 size{1, 1, 1};
    engine::Color color{0.6f, 0.6f, 0.6f, 1};
    bool active = true;
    bool solid = false;          // a static collider trucks and the walker stand on or hit
    std::string look = "plain";  // plain, water
};

struct TruckPositionSpec {
    std::optional<Placement> truckposition;
    std::vector<std::string> objectOn, objectoff;  // names of objects or triggers of the level
};

struct TriggerSpec {
    std::string name;
    std::string tag;
    Placement at;
    engine::Vector3 size{1, 1, 1};
    std::optional<TruckPositionSpec> truckPosition;
    // Set: the trigger stands beside the driver's door of the level's truck, which places it
    // ("atCabDoor": true in place of a position and yaw); `at` is the first truck's door.
    bool atCabDoor = false;
};

struct CheckpointSpec {
    Placement at;
    engine::Vector3 size{6, 4, 2};
};

struct MidCutSceneSpec {
    std::string name;
    Placement at;
    engine::Vector3 size{6, 4, 2};
    float time = 0;
};

struct FootprintTrailSpec {
    engine::Vector3 from, to;
    int count = 0;
};

struct LevelSpec {
    std::string path;  // where it was read from
    int levelno = 0;
    int coin = 0;
    int musicIndex = 0;
    int cintainerindex = 0;
    engine::Vector3 position;
    Placement characterSpwaner, truckSpwaner;
    // Where the level starts ("start"): without one, a depot round the truck's spawn.
    StartYardSpec start;
    std::optional<float> startCutscneTimer, endCutscneTimer;  // set: the level has that cutscene
    std::vector<LevelObject> objects;
    std::vector<TriggerSpec> triggers;
    std::vector<CheckpointSpec> checkpoints;
    std::vector<MidCutSceneSpec> cutscenes;
    std::vector<FootprintTrailSpec> footprints;
    std::vector<Placement> signs;
    std::vector<RoadSpec> roads;
    std::vector<JunctionSpec> junctions;
    std::vector<SceneryItem> scenery;  // placed one by one
    std::vector<SceneryScatter> scatters;
    std::optional<ParkingBaySpec> parking;
    TimeOfDay timeOfDay = TimeOfDay::Day;  // "timeOfDay": "day" or "night"
};

// What a level may refer to in the scene it plays in.
struct LevelLimits {
    int musicTracks = 1;
    int containerTypes = 1;
    std::vector<std::string> triggerTags;  // the tags the truck and walker react to
};

struct LevelFileResult {
    std::optional<LevelSpec> level;     // set only when the file has no problem
    std::vector<std::string> problems;  // "<path>: <field>: <what>"
    // "<path>: unknown fields ignored: <field>, <field>, ...", or empty: the level plays.
    std::string unknownFields;
    // "<path>: <field>: <what>, <the default taken>": a value read in place of a bad one.
    std::vector<std::string> notes;
};

LevelFileResult ReadLevelFile(const std::string& path, const LevelLimits& limits);
LevelFileResult ReadLevelText(const std::string& path, const std::string& text,
                              const LevelLimits& limits);

}  // namespace content
