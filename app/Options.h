#pragma once
// Command-line options of the trundlo executable.
#include <optional>
#include <string>

namespace app {

// The longest run --seconds (and a scenario's wait) asks for: eleven days of game clock.
inline constexpr double kMaxRunSeconds = 1e6;

struct Options {
    bool headless = false;
    double seconds = -1;  // < 0: until the game quits
    int fps = 60;
    std::string dataDir;
    std::string script;
    std::string screenshot;  // render one frame into this PNG file and exit
    int benchFrames = 0;     // > 0: time this many software frames and exit
    std::string physics;     // "real" or "kinematic"; empty: real in the window only
    bool autoplay = false;
    bool help = false;
};

// Parses argv; on a bad option returns nothing and sets `error`.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* Usage();
// Whether trucks and the walker run on real physics: in the window, unless told otherwise.
bool UsesRealPhysics(const Options& o);

}  // namespace app
