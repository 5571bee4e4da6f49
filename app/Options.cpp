#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <string_view>

#include "content/ads/AdTestPanel.h"

namespace app {

const char* Usage() {
    return "usage: trundlo [--headless] [--seconds S] [--fps F] [--data-dir DIR] [--script FILE]\n"
           "               [--screenshot FILE.png] [--bench-frames N] [--physics real|kinematic]\n"
           "               [--autoplay] [--ad-test-panel] [--level-map MODE LEVEL FILE.png]\n"
           "  (default)       play in a 1280x720 window; with no display, runs headless\n"
           "  --headless      run without a window on a stepped clock, as fast as the CPU allows\n"
           "  --seconds S     stop after S seconds of game clock (default: until the game quits)\n"
           "  --fps F         frames per second of the stepped clock (default 60)\n"
           "  --data-dir DIR  where the save, preferences and logs live\n"
           "  --script FILE   run a scenario, one command a line\n"
           "  --screenshot F  after the script (or --seconds), render a frame with no display into "
           "F\n"
           "  --bench-frames N  render N frames at 1280x720 in software and print frame-time "
           "percentiles\n"
           "  --screen WxH[@D]  the screen those two draw: W x H pixels, D pixels per dp "
           "(default 1280x720@1)\n"
           "  --physics P     real (Bullet: sprung wheels, trucks can tip) or kinematic (the "
           "simple\n"
           "                  driving model); default real in the window, kinematic otherwise\n"
           "  --autoplay      a bot plays a first run to level 0's win (on a fresh data folder)\n"
           "  --ad-test-panel open the advert test panel with the main menu (for operators)\n"
           "  --level-map MODE LEVEL FILE.png  draw a shipped level from above into a PNG\n";
}

namespace {

// "2400x1080" or "2532x1170@3".
bool ParseScreen(std::string_view text, Options& o) {
    auto whole = [](std::string_view t, int& out) {
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
        return ec == std::errc() && p == t.data() + t.size() && out >= 16 && out <= 8192;
    };
    std::size_t x = text.find('x'), at = text.find('@');
    if (x == std::string_view::npos) return false;
    std::string_view w = text.substr(0, x),
                     h = text.substr(x + 1, at == text.npos ? at : at - x - 1);
    int width = 0, height = 0;
    double density = 1;
    if (!whole(w, width) || !whole(h, height)) return false;
    if (at != std::string_view::npos) {
        std::string_view d = text.substr(at + 1);
        auto [p, ec] = std::from_chars(d.data(), d.data() + d.size(), density);
        if (ec != std::errc() || p != d.data() + d.size() || !(density >= 0.5 && density <= 8))
            return false;
    }
    o.screenWidth = width;
    o.screenHeight = height;
    o.screenDensity = static_cast<float>(density);
    return true;
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    // Finite numbers only: nan compares false with every bound, inf never ends a run.
    auto number = [&](std::string_view text, double& out) {
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && p == text.data() + text.size() && std::isfinite(out);
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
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
            content::OpenAdTestPanelAtLaunch();
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--seconds") {
            auto v = value();
            if (!v) return std::nullopt;
            if (!number(*v, o.seconds) || o.seconds < 0 || o.seconds > kMaxRunSeconds) {
                error =
                    "--seconds takes a number of seconds from 0 to 1000000, not " + std::string(*v);
                return std::nullopt;
            }
        } else if (a == "--fps") {
            auto v = value();
            if (!v) return std::nullopt;
            double fps = 0;
            if (!number(*v, fps) || fps < 1 || fps > 1000) {
                error = "--fps takes a number from 1 to 1000, not " + std::string(*v);
                return std::nullopt;
            }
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
            if (v->empty()) {
                error = "--screenshot needs a file name";
                return std::nullopt;
            }
            o.screenshot = *v;
        } else if (a == "--bench-frames") {
            auto v = value();
            if (!v) return std::nullopt;
            double n = 0;
            if (!number(*v, n) || n < 1 || n > 1000000 || n != static_cast<int>(n)) {
                error =
                    "--bench-frames takes a whole number from 1 to 1000000, not " + std::string(*v);
                return std::nullopt;
            }
            o.benchFrames = static_cast<int>(n);
        } else if (a == "--screen") {
            auto v = value();
            if (!v || !ParseScreen(*v, o)) {
                if (v)
                    error =
                        "--screen takes WxH or WxH@D (16 to 8192 pixels, D from 0.5 to 8), "
                        "not " +
                        std::string(*v);
                return std::nullopt;
            }
        } else if (a == "--physics") {
            auto v = value();
            if (!v) return std::nullopt;
            if (*v != "real" && *v != "kinematic") {
                error = "--physics takes real or kinematic, not " + std::string(*v);
                return std::nullopt;
            }
            o.physics = *v;
        } else if (a == "--level-map") {
            levelmap::LevelMapRequest map;
            double mode = 0, level = 0;
            auto m = value();
            auto l = m ? value() : std::nullopt;
            auto f = l ? value() : std::nullopt;
            if (!f) return std::nullopt;
            // The range before the whole-number check: casting a huge value to int is undefined.
            if (!number(*m, mode) || !number(*l, level) || (mode != 1 && mode != 2) || level < 0 ||
                level > 100000 || level != std::floor(level) || !f->ends_with(".png")) {
                error = "--level-map takes a mode (1 or 2), a level number and a .png file";
                return std::nullopt;
            }
            map.mode = static_cast<int>(mode);
            map.level = static_cast<int>(level);
            map.file = *f;
            o.levelMap = map;
        } else {
            error = "unknown option " + std::string(a);
            return std::nullopt;
        }
    }
    return o;
}

bool UsesRealPhysics(const Options& o) {
    if (!o.physics.empty()) return o.physics == "real";
    return !o.headless && !o.autoplay && o.screenshot.empty() && o.benchFrames == 0;
}

std::optional<Options> OptionsToRun(int argc, char** argv, int& exitCode) {
    std::string error;
    auto options = ParseOptions(argc, argv, error);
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
    return options;
}

}  // namespace app
