// clock, slide, type, expect-save, expect-pref, expect-scene: what a scripted menu session needs
// beyond clicks.
#include <cctype>
#include <chrono>
#include <ostream>

#include "app/scenario/CommandModules.h"
#include "app/scenario/Scenario.h"
#include "game/menu/ClaimTime.h"
#include "platform/engine/Engine.h"

namespace app {

using namespace engine;

namespace {

// "+24h", "-90s", "+1d12h", "30m": whole numbers with d, h, m or s, an optional sign in front.
bool ParseClockShift(const std::string& text, std::chrono::seconds& out) {
    // Only the sign is optional, and it is read once for the whole sum, so "-1d12h" goes 36 hours
    // back. A second sign, as in "1d-12h", fails in the loop because no digit follows the "d".
    std::size_t i = 0;
    int sign = 1;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) sign = text[i++] == '-' ? -1 : 1;
    // Empty text or a lone sign has to be refused here, as the loop would not run and the result
    // would be a shift of zero.
    if (i == text.size()) return false;
    long long total = 0;
    while (i < text.size()) {
        long long n = 0;
        std::size_t digits = 0;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
             ++i, ++digits) {
            // Tested before each further digit, so n ends at 10,000,000,009 at most (1,000,000,000
            // * 10 + 9). Even as days that is about 8.6e14 seconds, well within long long.
            if (n > 1'000'000'000) return false;
            n = n * 10 + (text[i] - '0');
        }
        // Each number needs at least one digit and a unit after it, so "h" and "90" both fail. The
        // limit on total is tested before the next part is added, which keeps the sum under 2e15
        // and the arithmetic free of overflow.
        if (digits == 0 || i == text.size() || total > 1'000'000'000'000'000) return false;
        // Units may come in any order and may repeat, as each part is simply added: "+1d12h" gives
        // 86400 + 43200 = 129600 seconds.
        switch (text[i++]) {
            case 'd':
                total += n * 86400;
                break;
            case 'h':
                total += n * 3600;
                break;
            case 'm':
                total += n * 60;
                break;
            case 's':
                total += n;
                break;
            default:
                return false;
        }
    }
    out = std::chrono::seconds{sign * total};
    return true;
}

// Finds the widget a command is about to use, or returns null with the reason in error. It reads
// a[0] without a check, so callers test the argument count first.
template <class T>
T* WidgetAt(const std::vector<std::string>& a, const char* what, std::string& error) {
    Node* o = World::Get().FindByPath(a[0]);
    if (!o) {
        error = "no object at " + a[0];
        return nullptr;
    }
    T* widget = o->Get<T>();
    // This branch needs no return of its own: widget is null here, so the last line hands null to
    // the caller with error set.
    if (!widget)
        error = std::string("the object has no ") + what;
    else if (!widget->isLive() || !widget->interactable) {
        error = std::string("the ") + what + " cannot be used now (inactive or not interactable)";
        return nullptr;
    }
    return widget;
}

// KEY VALUE against the JSON object in `text`: a text value compares without its quotes, any
// other value as written; "none" stands for an absent key.
bool ExpectField(const std::string& text, const std::string& what,
                 const std::vector<std::string>& a, std::string& error) {
    if (a.size() != 2) {
        error = "takes KEY and VALUE";
        return false;
    }
    // Text that cannot be parsed becomes a default Json, so it fails the object test below with
    // the same message as valid JSON of another kind, such as an array.
    Json object = TryParseJson(text).value_or(Json());
    if (!object.is_object()) {
        error = what + " holds no JSON object";
        return false;
    }
    std::string actual = "none";
    // The key is one member name at the top level of the object, not a path into nested values.
    if (object.contains(a[0])) {
        const Json& v = object[a[0]];
        actual = v.is_string() ? v.get<std::string>() : CompactJson(v);
    }
    // Both sides are compared as text, so a number in the script must be written just as
    // CompactJson prints it.
    if (actual != a[1]) {
        error = "expected " + a[0] + " = " + a[1] + " in " + what + ", is " + actual;
        return false;
    }
    return true;
}

}  // namespace

void RegisterMenuCommands(ScenarioCommands& c) {
    c.Add("clock",
          "clock [+|-]N{d|h|m|s}...: move the wall clock (clock +24h, clock +90s); "
          "clock at YYYY-MM-DDTHH:MM:SSZ: pin it there; clock: print it",
          [](ScenarioContext& ctx, const std::vector<std::string>& a, std::string& error) {
              // The forms are told apart by their argument count: none prints, two starting with
              // "at" pin the time, and one is a shift. A lone "at" reaches ParseClockShift, which
              // refuses it because it has no digits.
              if (a.empty()) {
                  ctx.out << trundlo::FormatClaimTime(WallClock::Now()) << "\n";
                  return true;
              }
              if (a.size() == 2 && a[0] == "at") {
                  auto t = trundlo::ParseClaimTime(a[1]);
                  if (!t) {
                      error = "clock at takes a UTC time such as 2026-01-01T10:00:00Z";
                      return false;
                  }
                  WallClock::Set(*t);
                  return true;
              }
              std::chrono::seconds shift{};
              if (a.size() != 1 || !ParseClockShift(a[0], shift)) {
                  error = "clock takes a shift such as +24h, -90s or +1d12h, or at TIME";
                  return false;
              }
              WallClock::Advance(shift);
              return true;
          });
    c.Add("slide", "slide PATH VALUE: drag the slider at PATH to VALUE",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              float value = 0;
              // The count is tested before a[1] is read. The number is parsed before the slider is
              // looked up, so a malformed value is reported first even if the path is wrong too.
              if (a.size() != 2 || !ParseFloat(a[1], value)) {
                  error = "slide takes PATH and a number";
                  return false;
              }
              auto* slider = WidgetAt<Slider>(a, "slider", error);
              if (!slider) return false;
              slider->SetValue(value);
              return true;
          });
    c.Add("type", "type PATH \"TEXT\": type TEXT into the input field at PATH",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              // A text with spaces must be quoted in the script to arrive as one argument; a pair
              // of quotes with nothing between them arrives as an empty word and passes.
              if (a.size() != 2) {
                  error = "type takes PATH and a text";
                  return false;
              }
              auto* field = WidgetAt<InputField>(a, "input field", error);
              if (!field) return false;
              field->Type(a[1]);
              return true;
          });
    c.Add("expect-save",
          "expect-save KEY VALUE: check a field of GameData.json (texts without quotes)",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              // The file is read again on each call, so the check sees what has been written to
              // the data folder, not values the game still holds in memory.
              auto text = DataFolder::ReadText(DataFolder::PathOf("GameData.json"));
              return ExpectField(text ? *text : "", "GameData.json", a, error);
          });
    c.Add("expect-pref", "expect-pref KEY VALUE: check a preference (VALUE none: it is not set)",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              return ExpectField(Prefs::Dump(), "the preferences", a, error);
          });
    c.Add("expect-scene", "expect-scene N: check the active scene's build index",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              int want = 0;
              // ParseInt leaves want alone when it fails, but the command ends here anyway, so the
              // comparison below always has a parsed index.
              if (a.size() != 1 || !ParseInt(a[0], want)) {
                  error = "expect-scene takes a build index";
                  return false;
              }
              int active = World::Get().ActiveSceneIndex();
              if (active != want) {
                  error = "expected scene " + a[0] + ", is " + std::to_string(active);
                  return false;
              }
              return true;
          });
}

}  // namespace app
