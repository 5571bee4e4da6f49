#include "content/gameplay/LevelTemplate.h"

#include <map>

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

GameObject* Placed(const std::string& name, GameObject* parent, const Placement& at) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().localPosition = at.position;
    o->transform().localRotation = Quaternion::Euler(0, at.yaw, 0);
    return o;
}

MeshShape* Shape(GameObject* o, ShapeKind kind, Vector3 size, Color color,
                 const std::string& material) {
    auto* shape = o->AddComponent<MeshShape>();
    shape->kind = kind;
    shape->size = size;
    shape->color = color;
    shape->material = material;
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

GameObject* TriggerVolume(const std::string& name, GameObject* parent, const Placement& at,
                          Vector3 size, const std::string& tag, Color color) {
    GameObject* o = Placed(name, parent, at);
    o->tag = tag;
    auto* box = o->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    Shape(o, ShapeKind::Box, size, color, "trigger");
    return o;
}

GameObject* Cutscene(const std::string& name, GameObject* parent, float length) {
    GameObject* o = GameObject::Create(name, parent);
    auto* director = o->AddComponent<PlayableDirector>();
    director->timeline = name;
    director->duration = length;
    director->playOnAwake = true;
    o->SetActive(false);
    return o;
}

void BuildRoute(GameObject* content, const LevelSpec& level,
                std::map<std::string, GameObject*>& byName) {
    for (const LevelObject& spec : level.objects) {
        GameObject* o = Placed(spec.name, content, spec.at);
        Shape(o, KindOf(spec.shape), spec.size, spec.color, spec.name);
        o->SetActive(spec.active);
        byName[spec.name] = o;
    }
    std::vector<std::pair<const TriggerSpec*, GameObject*>> triggers;
    for (const TriggerSpec& spec : level.triggers) {
        GameObject* o = TriggerVolume(spec.name, content, spec.at, spec.size, spec.tag,
                                      {1, 0.85f, 0.1f, 0.35f});
        byName[spec.name] = o;
        triggers.emplace_back(&spec, o);
    }
    // Show and hide lists may name any object or trigger, so they are filled once all exist.
    for (auto& [spec, o] : triggers) {
        if (!spec->truckPosition) continue;
        auto* place = o->AddComponent<trundlo::TruckPosition>();
        if (spec->truckPosition->truckposition) {
            GameObject* spot =
                Placed(spec->name + "Spot", content, *spec->truckPosition->truckposition);
            place->truckposition = spot;
        }
        for (auto& n : spec->truckPosition->objectOn) place->objectOn.emplace_back(byName[n]);
        for (auto& n : spec->truckPosition->objectoff) place->objectoff.emplace_back(byName[n]);
    }
}

trundlo::CP_Manager* BuildCheckpoints(GameObject* content, const LevelSpec& level) {
    if (level.checkpoints.empty()) return nullptr;
    GameObject* chain = GameObject::Create("Checkpoints", content);
    auto* manager = chain->AddComponent<trundlo::CP_Manager>();
    for (std::size_t i = 0; i < level.checkpoints.size(); ++i) {
        const CheckpointSpec& cp = level.checkpoints[i];
        GameObject* o = TriggerVolume("CheckPoint" + std::to_string(i), chain, cp.at, cp.size,
                                      "CheckPoint", {0.1f, 0.9f, 0.3f, 0.5f});
        manager->checkPoints.emplace_back(o);
    }
    return manager;
}

void BuildCutscenesAndGuides(GameObject* content, const LevelSpec& level) {
    for (const MidCutSceneSpec& spec : level.cutscenes) {
        GameObject* o = TriggerVolume(spec.name, content, spec.at, spec.size, "Untagged",
                                      {0.6f, 0.3f, 0.9f, 0.3f});
        auto* cut = o->AddComponent<trundlo::MidCutScene>();
        cut->cutsceneTime = spec.time;
        cut->Cutscene = Cutscene(spec.name + "Scene", content, spec.time);
        cut->colliderBOx = o;
    }
    for (std::size_t i = 0; i < level.footprints.size(); ++i) {
        const FootprintTrailSpec& trail = level.footprints[i];
        GameObject* o = GameObject::Create("Footprints" + std::to_string(i), content);
        for (int k = 0; k < trail.count; ++k) {
            float t = trail.count > 1 ? static_cast<float>(k) / static_cast<float>(trail.count - 1)
                                      : 0.0f;
            GameObject* print = GameObject::Create("Print" + std::to_string(k), o);
            print->transform().localPosition = Vector3::Lerp(trail.from, trail.to, t);
            Shape(print, ShapeKind::Plane, {0.4f, 0.01f, 0.6f}, Color::White(), "footprint");
        }
        o->AddComponent<trundlo::FootprintPathway>();
    }
    for (std::size_t i = 0; i < level.signs.size(); ++i) {
        GameObject* o = Placed("Sign" + std::to_string(i), content, level.signs[i]);
        Shape(o, ShapeKind::Plane, {2, 2, 0.1f}, {0.95f, 0.8f, 0.1f, 1}, "sign");
        o->AddComponent<trundlo::LookAtCamera>();
    }
}

}  // namespace

PrefabRef MakeLevelTemplate(const std::string& name, const LevelSpec& level) {
    auto recipe = [name, level]() -> GameObject* {
        GameObject* root = GameObject::Create(name);
        auto* detail = root->AddComponent<LevelDetail>();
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
        GameObject* content = GameObject::Create("Content", root);
        std::map<std::string, GameObject*> byName;
        BuildRoute(content, level, byName);
        detail->cp_manager = BuildCheckpoints(content, level);
        BuildCutscenesAndGuides(content, level);
        content->SetActive(false);
        detail->levelData = content;
        return root;
    };
    return std::make_shared<Prefab>(name, recipe, level.position);
}

}  // namespace content
