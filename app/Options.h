#pragma once
// Command-line options of the trundlo executable.
#include <optional>
#include <string>

#include "app/levelmap/LevelMap.h"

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
    // The screen a screenshot or a frame bench draws: pixels and pixels per dp.
    int screenWidth = 1280, screenHeight = 720;
    float screenDensity = 1;
    std::string physics;  // "real" or "kinematic"; empty: real in the window only
    bool autoplay = false;
    bool adTestPanel = false;  // the ad test panel opens with the main menu
    std::optional<levelmap::LevelMapRequest> levelMap;  // draw this level's map and exit
    bool help = false;
};

// Parses argv; on a bad option returns nothing and sets `error`. --ad-test-panel is handed to
// the content as it is parsed, so every front end that parses the options opens the panel.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
// Parses argv for an executable's main: on a bad option prints the error and usage and sets
// `exitCode` to 2; for --help prints the usage and sets 0. Returns options only to run with.
std::optional<Options> OptionsToRun(int argc, char** argv, int& exitCode);
const char* Usage();
// Whether trucks and the walker run on real physics: in the window, unless told otherwise.
bool UsesRealPhysics(const Options& o);

}  // namespace app
