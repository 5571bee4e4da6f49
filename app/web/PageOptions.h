#pragma once
// What the page's address asks for (`?autoplay`, `?physics=real|kinematic`, `?bench=trees&k=K`,
// `?msaa=0|1`). Read strictly: a
// name the page does not know, or a value where none is taken or fits, is reported and ignored,
// so a mistyped address plays normally rather than doing something unasked.
#include <string>
#include <string_view>
#include <vector>

namespace web {

inline constexpr int kMostBenchCopies = 1000;

struct PageOptions {
    bool autoplay = false;
    std::string physics;                // "real" or "kinematic"; empty: real unless autoplay
    std::string bench;                  // "trees": the renderer's benchmark scene, not the game
    int benchCopies = 0;                // its trees, 0 .. kMostBenchCopies
    int multisampling = -1;             // 0 off, 1 on; -1: as the device affords it
    std::vector<std::string> warnings;  // one line each, for the log
};

// As on the desktop: the bot's session is written for the kinematic driving model.
bool UsesRealPhysics(const PageOptions& o);

// `query` is the address's search part, with or without the leading '?'.
PageOptions ParsePageOptions(std::string_view query);

}  // namespace web
