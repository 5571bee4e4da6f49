#pragma once
// Command-line options of the trundlo executable.
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    double seconds = -1;  // < 0: until the game quits
    int fps = 60;
    std::string dataDir;
    std::string script;
    bool autoplay = false;
    bool help = false;
};

// Parses argv; on a bad option returns nothing and sets `error`.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* Usage();

}  // namespace app
