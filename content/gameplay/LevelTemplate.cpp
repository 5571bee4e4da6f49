#include "content/gameplay/LevelTemplate.h"

#include <map>
#include "content/gameplay/LevelLayout.h"
#include "content/kit/SurfaceLook.h"

#include "game/gameplay/CP_Manager.h"
#include "game/gameplay/FootprintPathway.h"
#include "game/gameplay/LevelDetail.h"
#include "game/gameplay/LookAtCamera.h"
#include "game/gameplay/MidCutScene.h"
#include "game/gameplay/TruckPosition.h"
#include "platform/engine/Engine.h"

namespace content {

using namespace engine;
using trundlo::LevelDetail;

namespace {

Node* Placed(const std::string& name, Node* parent, const Placement& at) {
    Node* o = Node::Create(name, parent);
    o->transform().localPosition = at.position;
    o->transform().localRotation = Quaternion::Euler(0, at.yaw, 0);
    return o;
}

MeshShape* Shape(Node* o, ShapeKind kind, Vector3 size, Color color, const std::string& material) {
    auto* shape = o->Add<MeshShape>();
    shape->kind = kind;
    shape->size = size;
    shape->color = color;
    SetMaterial(*shape, material);
    return shape;
}

ShapeKind KindOf(const std::string& shape) {
    static const std::map<std::string, ShapeKind> kinds{{"box", ShapeKind::Box},
                                                        {"cylinder", ShapeKind::Cylinder},
                                                        {"sphere", ShapeKind::Sphere},
                                                        {"plane", ShapeKind::Plane}};
    auto it = kinds.find(shape);
    return it == kinds.end() ? ShapeKind::Box : it->second;
}

Node* TriggerVolume(const std::string& name, Node* parent, const Placement& at, Vector3 size,
                    const std::string& tag, Color color) {
    Node* o = Placed(name, parent, at);
    o->tag = tag;
    auto* box = o->Add<BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    Shape(o, ShapeKind::Box, size, color, "trigger");
    return o;
}

Node* Cutscene(const std::string& name, Node* parent, float length) {
    Node* o = Node::Create(name, parent);
    auto* director = o->Add<Timeline>();
    director->timeline = name;
    director->duration = length;
    director->playOnInit = true;
    o->Activate(false);
    return o;
}

void BuildRoute(Node* content, const LevelSpec& level, std::map<std::string, Node*>& byName) {
    for (const LevelObject& spec : level.objects) {
        Node* o = Placed(spec.name, content, spec.at);
        Shape(o, KindOf(spec.shape), spec.size, spec.color, spec.name);
        if (spec.solid) o->Add<BoxCollider>()->size = spec.size;
        o->Activate(spec.active);
        byName[spec.name] = o;
    }
    std::vector<std::pair<const TriggerSpec*, Node*>> triggers;
    for (const TriggerSpec& spec : level.triggers) {
        Node* o = TriggerVolume(spec.name, content, spec.at, spec.size, spec.tag,
                                {1, 0.85f, 0.1f, 0.35f});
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

trundlo::CP_Manager* BuildCheckpoints(Node* content, const LevelSpec& level) {
    if (level.checkpoints.empty()) return nullptr;
    Node* chain = Node::Create("Checkpoints", content);
    auto* manager = chain->Add<trundlo::CP_Manager>();
    for (std::size_t i = 0; i < level.checkpoints.size(); ++i) {
        const CheckpointSpec& cp = level.checkpoints[i];
        Node* o = TriggerVolume("CheckPoint" + std::to_string(i), chain, cp.at, cp.size,
                                "CheckPoint", {0.1f, 0.9f, 0.3f, 0.5f});
        manager->checkPoints.emplace_back(o);
    }
    return manager;
}

void BuildCutscenesAndGuides(Node* content, const LevelSpec& level) {
    for (const MidCutSceneSpec& spec : level.cutscenes) {
        Node* o =
            TriggerVolume(spec.name, content, spec.at, spec.size, "", {0.6f, 0.3f, 0.9f, 0.3f});
        auto* cut = o->Add<trundlo::MidCutScene>();
        cut->cutsceneTime = spec.time;
        cut->Cutscene = Cutscene(spec.name + "Scene", content, spec.time);
        cut->colliderBOx = o;
    }
    for (std::size_t i = 0; i < level.footprints.size(); ++i) {
        const FootprintTrailSpec& trail = level.footprints[i];
        Node* o = Node::Create("Footprints" + std::to_string(i), content);
        for (int k = 0; k < trail.count; ++k) {
            float t = trail.count > 1 ? static_cast<float>(k) / static_cast<float>(trail.count - 1)
                                      : 0.0f;
            Node* print = Node::Create("Print" + std::to_string(k), o);
            print->transform().localPosition = Vector3::Lerp(trail.from, trail.to, t);
            Shape(print, ShapeKind::Plane, {0.4f, 0.01f, 0.6f}, Color::White(), "footprint");
        }
        o->Add<trundlo::FootprintPathway>();
    }
    for (std::size_t i = 0; i < level.signs.size(); ++i) {
        Node* o = Placed("Sign" + std::to_string(i), content, level.signs[i]);
        Shape(o, ShapeKind::Plane, {2, 2, 0.1f}, {0.95f, 0.8f, 0.1f, 1}, "sign");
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
            detail->startCutScene = Cutscene("StartCutScene", root, *level.startCutscneTimer);
            detail->startCutscneTimer = *level.startCutscneTimer;
        }
        if (level.endCutscneTimer) {
            detail->endCutScene = Cutscene("EndCutScene", root, *level.endCutscneTimer);
            detail->endCutscneTimer = *level.endCutscneTimer;
        }
        Node* content = Node::Create("Content", root);
        std::map<std::string, Node*> byName;
        BuildLevelLayout(content, *layout);
        BuildRoute(content, level, byName);
        detail->cp_manager = BuildCheckpoints(content, level);
        BuildCutscenesAndGuides(content, level);
        content->Activate(false);
        detail->levelData = content;
        return root;
    };
    return std::make_shared<Template>(name, recipe, level.position);
}

}  // namespace content
