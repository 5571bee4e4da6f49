// network, tap, expect-button, alert.
#include <map>

#include "app/scenario/CommandModules.h"
#include "app/scenario/Scenario.h"
#include "game/ui/AlertMessage.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/PointerEvents.h"

namespace app {

using namespace engine;

namespace {

// The pin outlasts this command, and Relaunch leaves it in place as well.
bool SetNetwork(const std::vector<std::string>& a, std::string& error) {
    // none, lan and carrier are the services' words for the same states; both are taken.
    static const std::map<std::string, NetworkLink> kPinned = {
        {"offline", NetworkLink::None},      {"none", NetworkLink::None},
        {"wifi", NetworkLink::LocalNetwork}, {"lan", NetworkLink::LocalNetwork},
        {"mobile", NetworkLink::MobileData}, {"carrier", NetworkLink::MobileData}};
    // Handled apart from the table because it removes the pin instead of choosing a state.
    if (a.size() == 1 && a[0] == "auto") {
        Device::UnpinNetwork();
        return true;
    }
    // A wrong number of words is treated like a word that is not found, so both get the same
    // message and a[0] is read only when it is the single word.
    auto it = a.size() == 1 ? kPinned.find(a[0]) : kPinned.end();
    if (it == kPinned.end()) {
        error = "network takes offline (none), wifi (lan), mobile (carrier) or auto";
        return false;
    }
    Device::PinNetwork(it->second);
    return true;
}

bool Tap(const std::vector<std::string>& a, std::string& error) {
    Node* o = a.size() == 1 ? World::Get().FindByPath(a[0]) : nullptr;
    if (!o) {
        error = a.size() == 1 ? "no object at " + a[0] : "tap takes the path of an object";
        return false;
    }
    // An inactive object is refused here, so the click below goes only to something that is live
    // in the scene.
    if (!o->isLive()) {
        error = "the object is inactive";
        return false;
    }
    SendPointerClick(o);  // a tap on something that does not react to it is no error
    return true;
}

bool ShowAlert(const std::vector<std::string>& a, std::string& error) {
    // Fetched anew for each command, since a scene load or a relaunch may have replaced the dialog
    // or left none.
    auto* alert = trundlo::AlertMessage::Instance.get();
    if (!alert) {
        error = "this scene has no alert dialog";
        return false;
    }
    // Each branch tests the count along with the kind, so a known kind with too few words, or an
    // autohide time that ParseSeconds refuses, falls through to the usage message.
    if (a.size() == 3 && a[0] == "plain") {
        alert->ShowAlert(a[1], a[2]);
    } else if (a.size() == 3 && a[0] == "ok") {
        alert->ShowAlert_Ok(a[1], a[2]);
    } else if (a.size() == 3 && a[0] == "yesno") {
        // The answers are only logged, which lets a scenario tap a button of the dialog and then
        // check the choice with expect-log "Alert answered Yes".
        alert->ShowAlert_YesNo(
            a[1], a[2], [] { Log::Info("Alert answered Yes"); },
            [] { Log::Info("Alert answered No"); });
    } else if (float seconds = 0;
               a.size() == 4 && a[0] == "autohide" && ParseSeconds(a[3], seconds)) {
        alert->ShowAlert_AutoHide(a[1], a[2], seconds);
    } else {
        error =
            "alert takes plain|ok|yesno \"TITLE\" \"MESSAGE\", or autohide \"TITLE\" \"MESSAGE\" "
            "SECONDS";
        return false;
    }
    return true;
}

// Whether a player could press the button at PATH now: live and interactable.
bool ExpectButton(const std::vector<std::string>& a, std::string& error) {
    if (a.size() != 2 || (a[1] != "enabled" && a[1] != "disabled")) {
        error = "expect-button takes the path of a button and enabled or disabled";
        return false;
    }
    Node* o = World::Get().FindByPath(a[0]);
    Button* button = o ? o->Get<Button>() : nullptr;
    if (!button) {
        // Tells a wrong path from an object that is there but holds no button.
        error = o ? a[0] + " has no button" : "no object at " + a[0];
        return false;
    }
    // Both conditions must hold for "enabled": a button that is live but not interactable counts
    // as disabled. An inactive one is also just "disabled" and no error, unlike in Tap, so a
    // scenario can expect it.
    std::string actual = button->isLive() && button->interactable ? "enabled" : "disabled";
    if (actual != a[1]) error = "the button is " + actual;
    return actual == a[1];
}

}  // namespace

// These commands act on the engine's shared state and the current scene, so the context goes
// unused and no frame is stepped; a scenario that needs frames to pass after a tap must run them
// with another command.
void RegisterWidgetCommands(ScenarioCommands& c) {
    c.Add("network",
          "network offline|wifi|mobile|auto: pin the network reachability (auto: from the "
          "interfaces)",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              return SetNetwork(a, error);
          });
    c.Add("tap",
          "tap PATH: tap the object at PATH, as a player taps a panel (e.g. to close an alert)",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              return Tap(a, error);
          });
    c.Add("expect-button",
          "expect-button PATH enabled|disabled: check whether a player could press the button",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              return ExpectButton(a, error);
          });
    c.Add(
        "alert",
        "alert plain|ok|yesno \"TITLE\" \"MESSAGE\" | alert autohide \"TITLE\" \"MESSAGE\" SECONDS",
        [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
            return ShowAlert(a, error);
        });
}

}  // namespace app
