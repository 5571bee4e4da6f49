// remote-set, app-services, analytics. (The network command lives with the widget commands.)
#include <ostream>

#include "app/scenario/CommandModules.h"
#include "app/scenario/Scenario.h"
#include "platform/app_services/AppServices.h"
#include "platform/engine/Engine.h"

namespace app {

// The two commands that write pass &error on to the call that does the work and return its result,
// so a failed write stops the scenario with that call's own message.
void RegisterServicesCommands(ScenarioCommands& c) {
    c.Add("remote-set", "remote-set KEY VALUE: set a value in the remote-configuration server file",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              if (a.size() != 2) {
                  error = "remote-set takes a key and a value";
                  return false;
              }
              return app_services::RemoteConfig::SetServerValue(a[0], a[1], &error);
          });
    c.Add("app-services",
          "app-services STATUS: write the dependency status every app-services check reports "
          "into app_services.json (Available, UnavailableMissing, ...)",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              if (a.size() != 1) {
                  error = "app-services takes a dependency status such as UnavailableMissing";
                  return false;
              }
              // The file is written whole with this one field, so anything else it held is gone
              // afterwards. The status is stored as given, without a check against known names, so
              // a misspelt one is not reported here.
              engine::Json knobs = {{"dependencyStatus", a[0]}};
              return engine::DataFolder::WriteTextAtomic(
                  engine::DataFolder::PathOf(app_services::DependencyCheck::kKnobFileName),
                  engine::PrettyJson(knobs) + "\n", &error);
          });
    c.Add("analytics",
          "analytics: print the analytics events recorded so far, one JSON object a line",
          [](ScenarioContext& ctx, const std::vector<std::string>&, std::string&) {
              // A reference to the recorded list, not a copy; printing leaves the events in place,
              // so a second call prints them again.
              const auto& events = app_services::Analytics::events();
              for (const auto& event : events)
                  ctx.out << app_services::Analytics::ToJsonLine(event) << "\n";
              // Printed even when nothing was recorded, so the output then shows "(0 analytics
              // events)" instead of nothing. Arguments to this command are ignored.
              ctx.out << "(" << events.size() << " analytics events)\n";
              return true;
          });
}

}  // namespace app
