#include "content/gameplay/LevelTemplate.h"

#include <algorithm>
#include <cmath>
#include <map>
#include "content/gameplay/CabDoorPlace.h"
#include "content/gameplay/GameplayAssets.h"
#include "content/gameplay/GatePosts.h"
#include "content/gameplay/LevelLayout.h"
#include "content/gameplay/NightLevel.h"
#include "content/kit/SurfaceLook.h"

#include "content/models/MarkerModels.h"
#include "content/models/StreetModels.h"
#include "game/gameplay/CP_Manager.h"
#include "game/gameplay/CutsceneView.h"
#include "game/gameplay/FootprintPathway.h"
#include "game/gameplay/LevelDetail.h"
#include "game/gameplay/LookAtCamera.h"
#include "game/gameplay/MidCutScene.h"
#include "game/gameplay/RouteMarkerLights.h"
#include "game/gameplay/TruckPosition.h"
#include "platform/engine/Engine.h"

namespace content {

using namespace engine;
using trundlo::LevelDetail;

namespace {

Node* Placed(const std::string& name, Node* parent, const Placement& at) {
    Node* o = Node::Create(name, parent);
    o->transform().SetLocalPosition(at.position);
    o->transform().SetLocalRotation(Quaternion::FromAngles(0, at.yaw, 0));
    return o;
}

MeshShape* Shape(Node* o, ShapeKind kind, Vector3 size, Color color, const ShapeLook& look) {
    auto* shape = o->Add<MeshShape>();
    shape->kind = kind;
    shape->size = size;
    shape->color = color;
    shape->look = look;
    return shape;
}

// The match is exact and case-sensitive. A name not in the table, such as "Sphere" with a capital,
// falls back to a box, so the object is still drawn.
ShapeKind KindOf(const std::string& shape) {
    static const std::map<std::string, ShapeKind> kinds{{"box", ShapeKind::Box},
                                                        {"cylinder", ShapeKind::Cylinder},
                                                        {"sphere", ShapeKind::Sphere},
                                                        {"plane", ShapeKind::Plane}};
    auto it = kinds.find(shape);
    return it == kinds.end() ? ShapeKind::Box : it->second;
}

// A volume only the truck or the walker feels: it draws nothing (its marker does).
Node* TriggerVolume(const std::string& name, Node* parent, const Placement& at, Vector3 size,
                    const std::string& tag) {
    Node* o = Placed(name, parent, at);
    o->tag = tag;
    auto* box = o->Add<BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    return o;
}

// A child of the volume on the ground under its centre, `across` metres to its right.
Node* OnGround(Node* volume, const std::string& name, Vector3 size, float across) {
    Node* o = Node::Create(name, volume);
    o->transform().SetLocalPosition({across, -size.y / 2, 0});
    return o;
}

// What a player sees of a trigger: the markers that hide with it are its children.
void AddMarker(Node* volume, const TriggerSpec& spec) {
    const std::string& tag = spec.tag;
    if (tag == "PlayerChange") {
        Node* ring = OnGround(volume, "GetInRing", spec.size, 0);
        auto* pulse = ring->Add<trundlo::MarkerPulse>();
        // Small enough to stand beside a cab door without reaching under the truck.
        pulse->shape = models::AddGroundRing(ring, 0.8f, pulse->bright);
    } else if (tag == "rightSide" || tag == "leftSide") {
        bool right = tag == "rightSide";
        float side = (spec.size.x / 2 + 1.2f) * (right ? 1.0f : -1.0f);
        models::AddTurnSign(OnGround(volume, "TurnSign", spec.size, side), right);
    } else if (tag == "ATT") {
        models::AddGroundArrow(OnGround(volume, "HitchMark", spec.size, 0), 4.5f);
    }
}

// A cutscene's object: its timeline and the camera that films while it is shown.
Node* Cutscene(const std::string& name, Node* parent, float length, Node* level,
               std::vector<Vector3> route, const Placement& view) {
    Node* o = Node::Create(name, parent);
    auto* director = o->Add<Timeline>();
    director->timeline = name;
    director->duration = length;
    director->playOnInit = true;
    Node* eye = Node::Create(name + "Camera", o);
    eye->Add<Camera>()->depth = 10;
    auto* film = eye->Add<trundlo::CutsceneView>();
    film->level = level;
    film->route = std::move(route);
    film->centre = view.position;
    film->lookAlong = Quaternion::FromAngles(0, view.yaw, 0) * Vector3::Forward();
    film->length = length;
    o->Activate(false);
    return o;
}

// The intro's way: from the truck's place past each checkpoint to the goal, on the ground.
std::vector<Vector3> IntroRoute(const LevelSpec& level) {
    std::vector<Vector3> route{level.truckSpwaner.position};
    for (const CheckpointSpec& cp : level.checkpoints) route.push_back(cp.at.position);
    for (const TriggerSpec& t : level.triggers)
        if (t.tag == "CompleteLevel") route.push_back(t.at.position);
    for (Vector3& p : route) p.y = 0;
    return route;
}

Placement GoalView(const LevelSpec& level) {
    for (const TriggerSpec& t : level.triggers)
        if (t.tag == "CompleteLevel") return t.at;
    return level.truckSpwaner;
}

void BuildRoute(Node* content, const LevelSpec& level, std::map<std::string, Node*>& byName) {
    for (const LevelObject& spec : level.objects) {
        Node* o = Placed(spec.name, content, spec.at);
        // A trailer waiting in its yard and a container stack are drawn as such; every other
        // object as its shape. The trailer is painted as the container it brings onto the truck,
        // so the load does not change colour at the hook-up.
        bool box = KindOf(spec.shape) == ShapeKind::Box;
        if (box && spec.name.rfind("Trailer", 0) == 0)
            models::AddTrailerModel(
                o, spec.size,
                ContainerColour(static_cast<std::size_t>(std::max(0, level.cintainerindex))));
        else if (box && spec.name.rfind("Containers", 0) == 0)
            models::AddContainerStack(o, spec.size, spec.color);
        else if (KindOf(spec.shape) == ShapeKind::Plane && spec.name.rfind("Guide", 0) == 0)
            models::AddReversingGuide(o, spec.size, spec.color);
        else
            Shape(o, KindOf(spec.shape), spec.size, spec.color,
                  spec.look == "water" ? looks::kWater : looks::kPlain);
        if (spec.solid) o->Add<BoxCollider>()->size = spec.size;
        o->Activate(spec.active);
        byName[spec.name] = o;
    }
    std::vector<std::pair<const TriggerSpec*, Node*>> triggers;
    for (const TriggerSpec& spec : level.triggers) {
        Node* o = TriggerVolume(spec.name, content, spec.at, spec.size, spec.tag);
        if (spec.atCabDoor) o->Add<CabDoorPlace>()->lift = spec.size.y / 2;
        AddMarker(o, spec);
        if (spec.tag == "CompleteLevel") {
            // The goal's flag stays once the level is complete, so it stands beside the volume.
            Node* flag = Placed(spec.name + "Flag", content, spec.at);
            flag->transform().SetLocalPosition(
                flag->transform().localPosition() +
                flag->transform().localRotation() *
                    Vector3{spec.size.x / 2 + 1.6f, -spec.size.y / 2, 0});
            models::AddGoalFlag(flag);
        }
        byName[spec.name] = o;
        triggers.emplace_back(&spec, o);
    }
    // Show and hide lists may name any object or trigger, so they are filled once all exist.
    for (auto& [spec, o] : triggers) {
        if (!spec->truckPosition) continue;
        auto* place = o->Add<trundlo::TruckPosition>();
        if (spec->truckPosition->truckposition) {
            Node* spot = Placed(spec->name + "Spot", content, *spec->truckPosition->truckposition);
            place->truckposition = spot;
        }
        for (auto& n : spec->truckPosition->objectOn) place->objectOn.emplace_back(byName[n]);
        for (auto& n : spec->truckPosition->objectoff) place->objectoff.emplace_back(byName[n]);
    }
}

trundlo::CP_Manager* BuildCheckpoints(Node* content, const LevelSpec& level,
                                      const RoadNetwork& roads) {
    if (level.checkpoints.empty()) return nullptr;
    Node* chain = Node::Create("Checkpoints", content);
    auto* manager = chain->Add<trundlo::CP_Manager>();
    for (std::size_t i = 0; i < level.checkpoints.size(); ++i) {
        const CheckpointSpec& cp = level.checkpoints[i];
        Node* o =
            TriggerVolume("CheckPoint" + std::to_string(i), chain, cp.at, cp.size, "CheckPoint");
        manager->checkPoints.emplace_back(o);
        // The gate outlives its volume, which hides once passed: it stays, lit.
        // Across the carriageway, its posts clear of it.
        GatePlace place = PlaceGate(roads, cp);
        Node* gate = Placed("Gate" + std::to_string(i), chain, cp.at);
        gate->transform().SetLocalPosition(gate->transform().localPosition() +
                                           gate->transform().localRotation() *
                                               Vector3{place.centre, 0, 0} -
                                           Vector3{0, cp.size.y / 2, 0});
        auto* lamp = gate->Add<trundlo::GateLamp>();
        lamp->checkpoint = o;
        lamp->lamps = models::AddCheckpointGate(gate, place.span);
    }
    return manager;
}

void BuildCutscenesAndGuides(Node* content, const LevelSpec& level) {
    for (const MidCutSceneSpec& spec : level.cutscenes) {
        Node* o = TriggerVolume(spec.name, content, spec.at, spec.size, "");
        auto* cut = o->Add<trundlo::MidCutScene>();
        cut->cutsceneTime = spec.time;
        cut->Cutscene =
            Cutscene(spec.name + "Scene", content, spec.time, content->parent(), {}, spec.at);
        cut->colliderBOx = o;
    }
    for (std::size_t i = 0; i < level.footprints.size(); ++i) {
        const FootprintTrailSpec& trail = level.footprints[i];
        Node* o = Node::Create("Footprints" + std::to_string(i), content);
        // Each print points along the trail, the way the walker is led.
        Vector3 way = trail.to - trail.from;
        float heading = std::atan2(way.x, way.z) * math::kDegreesPerRadian;
        for (int k = 0; k < trail.count; ++k) {
            float t = trail.count > 1 ? static_cast<float>(k) / static_cast<float>(trail.count - 1)
                                      : 0.0f;
            Node* print = Node::Create("Print" + std::to_string(k), o);
            print->transform().SetLocalPosition(Vector3::Lerp(trail.from, trail.to, t));
            print->transform().SetLocalAnglesDegrees({0, heading, 0});
            Shape(print, ShapeKind::Mesh, Vector3::One(), Color::White(), looks::kFootprint)->mesh =
                models::BootPrintsMesh();
        }
        o->Add<trundlo::FootprintPathway>();
    }
    for (std::size_t i = 0; i < level.signs.size(); ++i) {
        Node* o = Placed("Sign" + std::to_string(i), content, level.signs[i]);
        Shape(o, ShapeKind::Plane, {2, 2, 0.1f}, {0.95f, 0.8f, 0.1f, 1}, looks::kPlain);
        o->Add<trundlo::LookAtCamera>();
    }
}

}  // namespace

TemplateRef MakeLevelTemplate(const std::string& name, const LevelSpec& level) {
    // Made on the first copy and shared by the later ones: of the levels read at each scene
    // load, only the one played needs its meshes and scenery.
    auto layout = std::make_shared<std::shared_ptr<const LevelLayout>>();
    auto recipe = [name, level, layout]() -> Node* {
        if (!*layout) *layout = MakeLevelLayout(level);
        Node* root = Node::Create(name);
        auto* detail = root->Add<LevelDetail>();
        detail->levelno = level.levelno;
        detail->coin = level.coin;
        detail->musicIndex = level.musicIndex;
        detail->cintainerindex = level.cintainerindex;
        detail->characterSpwaner = Placed("CharacterSpawn", root, level.characterSpwaner);
        detail->truckSpwaner = Placed("TruckSpawn", root, level.truckSpwaner);
        if (level.startCutscneTimer) {
            detail->startCutScene = Cutscene("StartCutScene", root, *level.startCutscneTimer, root,
                                             IntroRoute(level), level.truckSpwaner);
            detail->startCutscneTimer = *level.startCutscneTimer;
        }
        if (level.endCutscneTimer) {
            detail->endCutScene =
                Cutscene("EndCutScene", root, *level.endCutscneTimer, root, {}, GoalView(level));
            detail->endCutscneTimer = *level.endCutscneTimer;
        }
        // The roads and scenery show from the first frame, so the intro has a level to film;
        // the route's objects and triggers come with the content once the intro is over.
        BuildLevelLayout(Node::Create("Layout", root), *layout);
        Node* content = Node::Create("Content", root);
        std::map<std::string, Node*> byName;
        BuildRoute(content, level, byName);
        detail->cp_manager = BuildCheckpoints(content, level, (*layout)->network);
        BuildCutscenesAndGuides(content, level);
        content->Activate(false);
        detail->levelData = content;
        if (level.timeOfDay == TimeOfDay::Night) AddNight(root);
        return root;
    };
    return std::make_shared<Template>(name, recipe, level.position);
}

}  // namespace content
