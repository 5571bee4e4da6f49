#pragma once
// What a player sees of the game, read from engine state: the widgets that are up, the labels'
// texts, the full-screen advert or countdown in front of everything, and the trigger volumes
// the world shows (checkpoints, the goal, where to get in).
#include <optional>
#include <string>

#include "platform/engine/Engine.h"

namespace app::autoplay {

// The object at `path` when it is active in the hierarchy (on screen), else nullptr.
engine::Node* Visible(const std::string& path);
// The button at `path` when a press would fire now, else nullptr.
engine::Button* Pressable(const std::string& path);
// The label (or input field) text at `path`; empty when not on screen.
std::string TextAt(const std::string& path);
// The whole number a coin label shows ("450", "450$", "+300"); nothing when it holds none.
std::optional<int> NumberIn(const std::string& text);

// What covers the game so that nothing else can be pressed: a full-screen advert, or the
// advert countdown. Empty when the game is in view.
std::string Cover();

// The nearest active trigger volume with `tag` to `from`, or nullptr.
engine::Node* NearestTrigger(const std::string& tag, engine::Vector3 from);

// One line of what is on the screen, for a stall report: the scene, the panels up on each
// canvas, and the advert.
std::string Describe();

}  // namespace app::autoplay
