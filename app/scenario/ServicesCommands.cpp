// remote-set, network, analytics.
#include <ostream>

#include "app/scenario/CommandModules.h"
#include "app/scenario/Scenario.h"
#include "platform/app_services/AppServices.h"
#include "platform/engine/Engine.h"

namespace app {

using engine::NetworkReachability;

namespace {

bool ParseReachability(const std::string& word, NetworkReachability& out) {
    if (word == "none")
        out = NetworkReachability::NotReachable;
    else if (word == "carrier")
        out = NetworkReachability::ReachableViaCarrierDataNetwork;
    else if (word == "lan")
        out = NetworkReachability::ReachableViaLocalAreaNetwork;
    else
        return false;
    return true;
}

}  // namespace

void RegisterServicesCommands(ScenarioCommands& c) {
    c.Add("remote-set", "remote-set KEY VALUE: set a value in the remote-configuration server file",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              if (a.size() != 2) {
                  error = "remote-set takes a key and a value";
                  return false;
              }
              return app_services::RemoteConfig::SetServerValue(a[0], a[1], &error);
          });
    c.Add("network", "network none|carrier|lan: set the device's network reachability",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              NetworkReachability reachability{};
              if (a.size() != 1 || !ParseReachability(a[0], reachability)) {
                  error = "network takes none, carrier or lan";
                  return false;
              }
              engine::Application::SetInternetReachability(reachability);
              return true;
          });
    c.Add("analytics",
          "analytics: print the analytics events recorded so far, one JSON object a line",
          [](ScenarioContext& ctx, const std::vector<std::string>&, std::string&) {
              const auto& events = app_services::Analytics::events();
              for (const auto& event : events)
                  ctx.out << app_services::Analytics::ToJsonLine(event) << "\n";
              ctx.out << "(" << events.size() << " analytics events)\n";
              return true;
          });
}

}  // namespace app
