#pragma once
// The menu gestures of a player, as actions: press a button once it can be pressed, type into
// a field, drag a slider, wait for something to show.
#include <string>

#include "app/autoplay/Bot.h"

namespace app::autoplay {

Action Press(const std::string& path);
Action Type(const std::string& path, const std::string& text);
// Drags the slider a little each frame until it holds `value`.
Action Drag(const std::string& path, float value);
Action WaitFor(const std::string& what, std::function<bool(Bot&)> condition);
Action WaitFor(const std::string& path);  // until the object is on screen
// Waits until the coin label at `path` has counted up to `value(bot)`: it then reads "450$".
Action WaitForCount(const std::string& path, std::function<std::optional<int>(Bot&)> value);
// A count-up's last text for `value`.
std::string CountText(int value);

}  // namespace app::autoplay
