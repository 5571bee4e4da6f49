#pragma once
// What the page's address asks for (`?autoplay`, `?physics=real|kinematic`). Read strictly: a
// name the page does not know, or a value where none is taken or fits, is reported and ignored,
// so a mistyped address plays normally rather than doing something unasked.
#include <string>
#include <string_view>
#include <vector>

namespace web {

struct PageOptions {
    bool autoplay = false;
    std::string physics;                // "real" or "kinematic"; empty: real unless autoplay
    std::vector<std::string> warnings;  // one line each, for the log
};

// As on the desktop: the bot's session is written for the kinematic driving model.
bool UsesRealPhysics(const PageOptions& o);

// `query` is the address's search part, with or without the leading '?'.
PageOptions ParsePageOptions(std::string_view query);

}  // namespace web
