/*
 * Turns the command line into an Options value, or into an error text and an exit code. Parsing is
 * one pass from left to right that stops at the first bad argument, and a repeated option with a
 * value overwrites the earlier one. Numbers go through one strict parser and then a range check of
 * their own; a value out of range is refused, not clamped. A main uses the wrapper that prints for
 * it, while a caller with its own way of reporting can take the error text from the parser.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <string_view>

#include "content/ads/AdTestPanel.h"

namespace app {

// Plain text that nothing ties to the parser: the option names matched in ParseOptions and
// defaults such as 60 frames per second are repeated here by hand, so change both together.
const char* Usage() {
    return "usage: trundlo [--headless] [--seconds S] [--fps F] [--data-dir DIR] [--script FILE]\n"
           "               [--screenshot FILE.png] [--screen WxH@D] [--bench-frames N]\n"
           "               [--physics real|kinematic]\n"
           "               [--autoplay] [--ad-test-panel] [--level-map MODE LEVEL FILE.png]\n"
           "  (default)       play in a 1280x720 window; with no display, runs headless\n"
           "  --headless      run without a window on a stepped clock, as fast as the CPU allows\n"
           "  --seconds S     stop after S seconds of game clock (default: until the game quits)\n"
           "  --fps F         frames per second of the stepped clock (default 60)\n"
           "  --data-dir DIR  where the save, preferences and logs live\n"
           "  --script FILE   run a scenario, one command a line\n"
           "  --screenshot F  after the script (or --seconds), render a frame with no display into "
           "F\n"
           "  --bench-frames N  render N frames in software and print frame-time percentiles\n"
           "  --screen WxH@D  the screen those two draw: W x H dp at D pixels a dp (default "
           "1280x720@1)\n"
           "  --physics P     real (Bullet: sprung wheels, trucks can tip) or kinematic (the "
           "simple\n"
           "                  driving model); default real in the window, kinematic otherwise\n"
           "  --autoplay      a bot plays a first run to level 0's win (on a fresh data folder)\n"
           "  --ad-test-panel open the advert test panel with the main menu (for operators)\n"
           "  --level-map MODE LEVEL FILE.png  draw a shipped level from above into a PNG\n";
}

// Finite numbers only: nan compares false with every bound, inf never ends a run.
static bool FiniteNumber(std::string_view text, double& out) {
    // from_chars stops at the first character that does not fit, so the end pointer must reach the
    // end of the text: "5s" reads as 5 and is refused for the "s" left over. Empty text, a leading
    // space and a leading plus sign fail too. `out` may have been written even when the result is
    // false, so drop it then.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && std::isfinite(out);
}

// The level map's request: a mode (1 or 2), a level number and a .png file.
static std::optional<levelmap::LevelMapRequest> ParseLevelMap(std::string_view m,
                                                              std::string_view l,
                                                              std::string_view f,
                                                              std::string& error) {
    levelmap::LevelMapRequest map;
    // Read as doubles so that a fraction is seen and refused instead of cut off: level "1.5"
    // fails, while "1e2" is accepted as level 100.
    double mode = 0, level = 0;
    // The range before the whole-number check: casting a huge value to int is undefined.
    if (!FiniteNumber(m, mode) || !FiniteNumber(l, level) || (mode != 1 && mode != 2) ||
        level < 0 || level > 100000 || level != std::floor(level) || !f.ends_with(".png")) {
        error = "--level-map takes a mode (1 or 2), a level number and a .png file";
        return std::nullopt;
    }
    map.mode = static_cast<int>(mode);
    map.level = static_cast<int>(level);
    map.file = f;
    return map;
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Takes the next argument whatever it looks like and moves the loop's `i` past it, so it
        // is not read again as an option. `--seconds --fps` therefore fails because "--fps" is not
        // a number.
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--ad-test-panel") {
            o.adTestPanel = true;
            // Takes effect at once, so it has already happened when a later argument makes the
            // parse fail.
            content::OpenAdTestPanelAtLaunch();
        } else if (a == "--help" || a == "-h") {
            // Only a flag: parsing goes on, and a bad option after --help still ends in an error.
            o.help = true;
        } else if (a == "--seconds") {
            auto v = value();
            if (!v) return std::nullopt;
            // Zero is a valid length. Negative values are refused because the default of -1 stands
            // for no limit.
            if (!FiniteNumber(*v, o.seconds) || o.seconds < 0 || o.seconds > kMaxRunSeconds) {
                error =
                    "--seconds takes a number of seconds from 0 to 1000000, not " + std::string(*v);
                return std::nullopt;
            }
        } else if (a == "--fps") {
            auto v = value();
            if (!v) return std::nullopt;
            double fps = 0;
            if (!FiniteNumber(*v, fps) || fps < 1 || fps > 1000) {
                error = "--fps takes a number from 1 to 1000, not " + std::string(*v);
                return std::nullopt;
            }
            // A fraction is cut off, so 59.94 becomes 59. The lower bound of 1 keeps the result
            // from being 0, which a frame length of 1 / fps could not take.
            o.fps = static_cast<int>(fps);
        } else if (a == "--data-dir") {
            auto v = value();
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (a == "--script") {
            auto v = value();
            if (!v) return std::nullopt;
            o.script = *v;
        } else if (a == "--screenshot") {
            auto v = value();
            if (!v) return std::nullopt;
            // An empty name would read as no screenshot asked for, which is how UsesRealPhysics
            // tests it.
            if (v->empty()) {
                error = "--screenshot needs a file name";
                return std::nullopt;
            }
            o.screenshot = *v;
        } else if (a == "--screen") {
            auto v = value();
            if (!v) return std::nullopt;
            std::string_view text = *v;
            // In "800x600@2" `x` is 3 and `at` is 7, so the height is the 7 - 3 - 1 = 3 characters
            // after the x. Without an '@' the height runs to the end and `d` stays 1. An '@'
            // before the 'x' makes the width fail first, so the subtraction is not reached.
            std::size_t x = text.find('x'), at = text.find('@');
            double w = 0, h = 0, d = 1;
            bool ok = x != std::string_view::npos && FiniteNumber(text.substr(0, x), w) &&
                      FiniteNumber(
                          text.substr(x + 1, at == std::string_view::npos ? at : at - x - 1), h) &&
                      (at == std::string_view::npos || FiniteNumber(text.substr(at + 1), d));
            // The upper limit is on pixels, not dp: a width of 3000 passes at density 2 (6000) and
            // fails at 3 (9000).
            if (!ok || w < 64 || h < 64 || d < 0.5 || d > 4 || w * d > 8192 || h * d > 8192) {
                error = "--screen takes WxH or WxH@D (64 dp or more, D from 0.5 to 4), not " +
                        std::string(text);
                return std::nullopt;
            }
            o.screenW = static_cast<int>(w);
            o.screenH = static_cast<int>(h);
            o.screenDensity = static_cast<float>(d);
        } else if (a == "--bench-frames") {
            auto v = value();
            if (!v) return std::nullopt;
            double n = 0;
            // The range tests come first so that the cast only sees values an int can hold; 2.5
            // casts to 2 and is refused as not whole.
            if (!FiniteNumber(*v, n) || n < 1 || n > 1000000 || n != static_cast<int>(n)) {
                error =
                    "--bench-frames takes a whole number from 1 to 1000000, not " + std::string(*v);
                return std::nullopt;
            }
            o.benchFrames = static_cast<int>(n);
        } else if (a == "--physics") {
            auto v = value();
            if (!v) return std::nullopt;
            if (*v != "real" && *v != "kinematic") {
                error = "--physics takes real or kinematic, not " + std::string(*v);
                return std::nullopt;
            }
            o.physics = *v;
        } else if (a == "--level-map") {
            auto m = value();
            // Each value is fetched only if the one before it was there, so `f` holding a value
            // means `m` and `l` do too.
            auto l = m ? value() : std::nullopt;
            auto f = l ? value() : std::nullopt;
            if (!f) return std::nullopt;
            o.levelMap = ParseLevelMap(*m, *l, *f, error);
            if (!o.levelMap) return std::nullopt;
        } else {
            error = "unknown option " + std::string(a);
            return std::nullopt;
        }
    }
    return o;
}

bool UsesRealPhysics(const Options& o) {
    // An explicit choice wins over the mode: `--headless --physics real` gives true.
    if (!o.physics.empty()) return o.physics == "real";
    return !o.headless && !o.autoplay && o.screenshot.empty() && o.benchFrames == 0;
}

std::optional<Options> OptionsToRun(int argc, char** argv, int& exitCode) {
    std::string error;
    auto options = ParseOptions(argc, argv, error);
    // Errors go to cerr and requested help to cout, so help can be piped without mixing the two.
    if (!options) {
        std::cerr << "trundlo: " << error << "\n" << Usage();
        exitCode = 2;
        return std::nullopt;
    }
    if (options->help) {
        std::cout << Usage();
        exitCode = 0;
        return std::nullopt;
    }
    // `exitCode` is left untouched on this path; it means something only when nothing is returned.
    return options;
}

}  // namespace app
