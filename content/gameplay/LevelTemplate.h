#pragma once
// Turns a checked level file into a level template: a recipe that builds the level's tree with
// its LevelDetail on the root, its content hidden until the intro ends.
#include "content/gameplay/LevelFile.h"
#include "platform/engine/Template.h"

namespace content {

engine::TemplateRef MakeLevelTemplate(const std::string& name, const LevelSpec& level);

}  // namespace content
