// relaunch, expect-log: a second launch of the app on the same data folder, and the log
// lines of the current launch.
#include "app/scenario/CommandModules.h"
#include "app/scenario/Scenario.h"
#include "game/ads/admob/AdmobManager.h"
#include "game/core/DataManager.h"
#include "game/menu/MainMenuManager.h"
#include "platform/app_services/AppServices.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"

namespace app {

namespace {

// What a new process starts without: the scenes and everything they held, the services'
// state, and the game's few statics. The data folder, the wall clock and a pinned network
// stay, as they belong to the device.
void Relaunch(ScenarioContext& ctx) {
    engine::World::Reset();
    tween::KillAll();
    app_services::ResetAll();
    trundlo::MainMenuManager::Isprofile = false;
    trundlo::AdmobManager::DictUpdated = false;
    ctx.log.Clear();
    const std::string dataDir = engine::DataFolder::Path();
    ctx.session.Boot(dataDir, ctx.session.fps());
}

bool ParseCount(const std::string& text, int& out) {
    float n = 0;
    if (!ParseFloat(text, n) || n < 0 || n != static_cast<float>(static_cast<int>(n))) return false;
    out = static_cast<int>(n);
    return true;
}

}  // namespace

void RegisterLaunchCommands(ScenarioCommands& c) {
    c.Add("relaunch", "relaunch: quit the app and launch it again on the same data folder",
          [](ScenarioContext& ctx, const std::vector<std::string>& a, std::string& error) {
              if (!a.empty()) {
                  error = "relaunch takes nothing";
                  return false;
              }
              Relaunch(ctx);
              return true;
          });
    c.Add("expect-log",
          "expect-log \"TEXT\" [N]: check that TEXT is in a log line of this launch (N: in "
          "exactly N lines)",
          [](ScenarioContext& ctx, const std::vector<std::string>& a, std::string& error) {
              int wanted = -1;
              if (a.empty() || a.size() > 2 || (a.size() == 2 && !ParseCount(a[1], wanted))) {
                  error = "expect-log takes a text and, optionally, a count";
                  return false;
              }
              int count = ctx.log.Count(a[0]);
              bool ok = wanted < 0 ? count > 0 : count == wanted;
              if (!ok) error = "\"" + a[0] + "\" is in " + std::to_string(count) + " log lines";
              return ok;
          });
}

}  // namespace app
