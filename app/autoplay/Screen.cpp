/*
 * Answers questions about the current screen by looking the world up afresh on each call, so no
 * node is cached between frames. Path lookups go through Visible, which turns a missing or
 * inactive object into nullptr for the button, text and countdown checks built on it. Describe
 * joins the scene, the live panels and the result of Cover into one line of text.
 */
#include "app/autoplay/Screen.h"

#include <charconv>
#include <limits>

#include "platform/ads_sdk/AdDisplay.h"

namespace app::autoplay {

using namespace engine;

namespace {

// The advert countdown of the ad facade: the game waits behind it with its clock stopped.
constexpr const char* kCountdownPanel = "AdsController/AdsCanvas/TimerPanel";

}  // namespace

Node* Visible(const std::string& path) {
    Node* o = World::Get().FindByPath(path);
    return o && o->isLive() ? o : nullptr;
}

Button* Pressable(const std::string& path) {
    Node* o = Visible(path);
    auto* button = o ? o->Get<Button>() : nullptr;
    return button && button->IsPressable() ? button : nullptr;
}

std::string TextAt(const std::string& path) {
    Node* o = Visible(path);
    if (!o) return {};
    // The node's own label wins, then its input field, then a label found below it, so the path of
    // a button can yield its caption.
    if (auto* t = o->Get<Text>()) return t->text;
    if (auto* f = o->Get<InputField>()) return f->text;
    if (auto* t = o->FindInChildren<Text>()) return t->text;
    return {};
}

std::optional<int> NumberIn(const std::string& text) {
    std::size_t start = text.find_first_of("0123456789");
    if (start == std::string::npos) return std::nullopt;
    int value = 0;
    // Parsing starts at the first digit and stops at the next non-digit: "+300" gives 300 and
    // "450$" gives 450. A number too large for int gives nothing.
    if (std::from_chars(text.data() + start, text.data() + text.size(), value).ec != std::errc())
        return std::nullopt;
    return value;
}

std::string Cover() {
    if (auto shown = ads::AdDisplay::Shown()) return std::string(ads::FormatKey(shown->format));
    if (Visible(kCountdownPanel)) return "advert countdown";
    return {};
}

Node* NearestTrigger(const std::string& tag, Vector3 from) {
    Node* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (Collider* c : World::Get().FindAll<Collider>()) {
        if (!c->isTrigger || !c->node()->HasTag(tag)) continue;
        float d = Vector3::Distance(c->transform().position(), from);
        // Distance is measured to the collider's position, not its surface; on a tie the first one
        // found stays.
        if (d < bestDistance) {
            bestDistance = d;
            best = c->node();
        }
    }
    return best;
}

std::string Describe() {
    std::string s = "scene " + std::to_string(World::Get().ActiveSceneIndex()) + " " +
                    World::Get().ActiveSceneName() + "; up:";
    bool any = false;
    for (Node* root : World::Get().Roots()) {
        // Only live roots that carry a Canvas count, and only their direct children are listed as
        // panels.
        if (!root->isLive() || !root->Get<Canvas>()) continue;
        for (Node* panel : root->children()) {
            if (!panel->isLive()) continue;
            s += " " + root->name + "/" + panel->name;
            any = true;
        }
    }
    if (!any) s += " no panel";
    std::string cover = Cover();
    s += "; advert: " + (cover.empty() ? std::string("none") : cover);
    return s;
}

}  // namespace app::autoplay
