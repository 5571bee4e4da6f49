#pragma once
// The record on the root of each level template. Its references point into the template's
// own tree, so in the copy made for a run they point to the copy's parts.
#include "platform/engine/Engine.h"

namespace trundlo {

class CP_Manager;

class LevelDetail : public engine::Component {
  public:
    engine::Ref<engine::Node> levelData;  // inactive until the intro ends
    engine::Ref<engine::Node> characterSpwaner;
    engine::Ref<engine::Node> truckSpwaner;
    engine::Ref<engine::Node> startCutScene;  // may be empty
    float startCutscneTimer = 0;
    engine::Ref<engine::Node> endCutScene;  // may be empty
    float endCutscneTimer = 0;
    int cintainerindex = 0;
    int coin = 0;
    int musicIndex = 0;
    engine::Ref<CP_Manager> cp_manager;  // may be empty
    int levelno = 0;

    std::string TypeName() const override { return "LevelDetail"; }
};

}  // namespace trundlo
