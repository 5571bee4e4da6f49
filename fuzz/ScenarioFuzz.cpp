// Scenario text: every line is split and its command looked up; the commands that need no
// running scene (the clock, stored choices, checks of the save and the preferences, the
// network, remote values, the ad network's knobs and fill, the app-services status) are run.
// Commands that step frames are not, since a valid `wait` may ask for days of game clock.
#include <filesystem>
#include <set>
#include <sstream>

#include "app/Session.h"
#include "app/scenario/Scenario.h"
#include "fuzz/FuzzSupport.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/WallClock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::set<std::string> runnable = {
        "clock",        "choose",      "expect-save", "expect-pref",  "expect-scene",
        "network",      "remote-set",  "prefs",       "save",         "analytics",
        "expect-event", "ads-network", "ads-fill",    "app-services", "quit"};
    fuzz::DataFolder();
    // Each input starts without the files the commands write, or they grow run by run.
    for (const char* file : {"remote_config.json", "ads_network.json", "app_services.json"})
        std::filesystem::remove(engine::DataFolder::PathOf(file));
    static app::Session session;
    std::ostringstream out;
    app::ScenarioContext ctx{session, out};
    std::istringstream in{std::string(fuzz::Text(data, size))};
    std::string line;
    std::vector<std::string> words;
    while (std::getline(in, line)) {
        if (!app::SplitWords(line, words) || words.empty()) continue;
        const app::CommandFn* cmd = app::AllCommands().Find(words[0]);
        if (!cmd || !runnable.count(words[0])) continue;
        std::string error;
        std::vector<std::string> args(words.begin() + 1, words.end());
        (void)(*cmd)(ctx, args, error);
        for (const std::string& w : args) {
            float f = 0;
            int i = 0;
            (void)app::ParseFloat(w, f);
            (void)app::ParseInt(w, i);
            (void)app::ParseSeconds(w, f);
        }
    }
    auto now = engine::WallClock::Now();
    if (now < engine::WallClock::Earliest() || now > engine::WallClock::Latest()) __builtin_trap();
    engine::WallClock::Reset();
    return 0;
}
