/*
 * Turns the defaults and the optional JSON file into the knobs on the runtime, and decides from
 * them whether a load fills. Loading resets each group of knobs, lays the file's values over them
 * section by section, then seeds the random state of each format. A bad value costs only its own
 * knob or entry, while a file that cannot be read or parsed leaves all the defaults. The accessors
 * hand out the live knobs, so a change shows in the next call that reads them.
 */
#include "platform/ads_sdk/SimulatedNetwork.h"

#include <string>

#include "platform/ads_sdk/SdkRuntime.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"

namespace ads {

namespace {

using engine::Json;

// The value indexes the runtime's five-element arrays without a bounds check, so a new format
// needs those arrays enlarged too.
std::size_t Slot(AdFormat format) {
    return static_cast<std::size_t>(format);
}

// Reads the knobs of one section; a value of the wrong type or out of range is reported and
// the knob keeps what it had.
class KnobReader {
  public:
    // `where` is the prefix put before the key in warnings and must bring its own trailing dot:
    // "formats.interstitial.paid." with the key "micros" is reported as
    // formats.interstitial.paid.micros. The top level passes an empty prefix.
    KnobReader(const Json& section, std::string where)
        : section_(section), where_(std::move(where)) {}

    void Seconds(const char* key, double& knob) const {
        const Json* v = Find(key);
        if (!v) return;
        if (!v->is_number() || v->get<double>() < 0)
            return Reject(key, "a number of seconds, 0 or more");
        knob = v->get<double>();
    }
    void Bool(const char* key, bool& knob) const {
        const Json* v = Find(key);
        if (!v) return;
        if (!v->is_boolean()) return Reject(key, "true or false");
        knob = v->get<bool>();
    }
    void Text(const char* key, std::string& knob) const {
        const Json* v = Find(key);
        if (!v) return;
        if (!v->is_string()) return Reject(key, "a text");
        knob = v->get<std::string>();
    }
    void Seed(const char* key, uint32_t& knob) const {
        const Json* v = Find(key);
        if (!v) return;
        // Only a number written as a non-negative integer passes; 7 is taken, while -1 and 7.5 are
        // refused.
        if (!v->is_number_unsigned()) return Reject(key, "a whole number, 0 or more");
        knob = static_cast<uint32_t>(v->get<uint64_t>());
    }
    void Micros(const char* key, int64_t& knob) const {
        const Json* v = Find(key);
        if (!v) return;
        if (!v->is_number_integer() || v->get<int64_t>() < 0)
            return Reject(key, "a whole number of micros, 0 or more");
        knob = v->get<int64_t>();
    }
    void Fill(const char* key, FormatKnobs& knobs) const {
        const Json* v = Find(key);
        if (!v) return;
        if (v->is_string() && *v == "always") {
            knobs.fill = FillMode::Always;
        } else if (v->is_string() && *v == "never") {
            knobs.fill = FillMode::Never;
        } else if (v->is_number() && v->get<double>() >= 0 && v->get<double>() <= 1) {
            // Both ends are allowed: 0 behaves like "never" and 1 like "always", except that each
            // load still advances the draw. The two words leave `probability` untouched.
            knobs.fill = FillMode::Probability;
            knobs.probability = v->get<double>();
        } else {
            Reject(key, "\"always\", \"never\" or a probability from 0 to 1");
        }
    }
    // Returns nullptr both for a missing section and for one that is not an object, so callers
    // need a single test; only the second case is reported.
    const Json* Section(const char* key) const {
        const Json* v = Find(key);
        if (v && !v->is_object()) {
            Reject(key, "an object");
            return nullptr;
        }
        return v;
    }
    const std::string& where() const { return where_; }

  private:
    // A missing key is silent, because every knob is optional. An explicit null is found, and then
    // refused by the callers as a wrong type.
    const Json* Find(const char* key) const {
        auto it = section_.find(key);
        return it == section_.end() ? nullptr : &*it;
    }
    void Reject(const char* key, const char* expected) const {
        engine::Log::Warning(std::string(SimulatedAdNetwork::kFileName) + ": " + where_ + key +
                             " must be " + expected + "; the default is kept");
    }
    // Held by reference, so a reader must not outlive the parsed document; the readers here are
    // locals used while it exists.
    const Json& section_;
    std::string where_;
};

void ReadFormat(const Json& section, const std::string& where, FormatKnobs& knobs) {
    KnobReader r(section, where);
    r.Fill("fill", knobs);
    r.Seed("seed", knobs.seed);
    r.Seconds("latency", knobs.latencySeconds);
    r.Text("error", knobs.errorText);
    if (const Json* paid = r.Section("paid")) {
        KnobReader p(*paid, where + "paid.");
        p.Micros("micros", knobs.paidMicros);
        p.Text("currency", knobs.currency);
    }
}

void ReadInit(const Json& section, InitKnobs& knobs) {
    KnobReader r(section, "initialize.");
    r.Seconds("latency", knobs.latencySeconds);
    r.Bool("status", knobs.status);
    if (const Json* adapters = r.Section("adapters")) {
        // A list in the file replaces the default adapters instead of adding to them, so an empty
        // object leaves no adapters at all.
        knobs.adapters.clear();
        for (auto& [name, state] : adapters->items()) {
            if (state == "ready" || state == "not_ready") {
                knobs.adapters.emplace_back(
                    name, state == "ready" ? AdapterState::Ready : AdapterState::NotReady);
            } else {
                engine::Log::Warning(
                    std::string(SimulatedAdNetwork::kFileName) + ": initialize.adapters." + name +
                    " must be \"ready\" or \"not_ready\"; the adapter is left out");
            }
        }
    }
}

void ReadConsent(const Json& section, ConsentKnobs& knobs) {
    KnobReader r(section, "consent.");
    r.Bool("formRequired", knobs.formRequired);
    r.Bool("granted", knobs.granted);
    r.Seconds("latency", knobs.latencySeconds);
    r.Text("updateError", knobs.updateError);
    r.Text("formError", knobs.formError);
}

void ApplyFile(detail::Runtime& rt, const Json& root) {
    if (!root.is_object()) {
        engine::Log::Warning(std::string(SimulatedAdNetwork::kFileName) +
                             " must hold one JSON object; the network's defaults are used");
        return;
    }
    KnobReader top(root, "");
    if (const Json* init = top.Section("initialize")) ReadInit(*init, rt.init);
    if (const Json* consent = top.Section("consent")) ReadConsent(*consent, rt.consent);
    if (const Json* formats = top.Section("formats")) {
        for (auto& [key, section] : formats->items()) {
            auto format = FormatFromKey(key);
            // Skips just this entry; the remaining formats are still read.
            if (!format || !section.is_object()) {
                engine::Log::Warning(
                    std::string(SimulatedAdNetwork::kFileName) + ": formats." + key +
                    " is not a known format with an object of knobs; it is skipped");
                continue;
            }
            ReadFormat(section, "formats." + key + ".", rt.formats[Slot(*format)]);
        }
    }
}

}  // namespace

namespace detail {

// Touches only the knobs and the draws. The consent status, banners and other state of the runtime
// survive a reload.
void LoadNetworkKnobs(Runtime& rt) {
    rt.formats.fill(FormatKnobs{});
    rt.consent = ConsentKnobs{};
    rt.init = InitKnobs{};
    std::string path = engine::DataFolder::PathOf(SimulatedAdNetwork::kFileName);
    if (engine::DataFolder::Exists(path)) {
        std::string error;
        auto text = engine::DataFolder::ReadText(path, &error);
        if (!text) {
            engine::Log::Warning("Could not read " + path + " (" + error +
                                 "); the network's defaults are used");
        } else {
            try {
                ApplyFile(rt, engine::ParseJson(*text));
            } catch (const Json::exception& e) {
                engine::Log::Warning(path + " does not parse (" + e.what() +
                                     "); the network's defaults are used");
                // An exception may come after some sections have been applied, so everything is
                // reset again rather than left half overridden.
                rt.formats.fill(FormatKnobs{});
                rt.consent = ConsentKnobs{};
                rt.init = InitKnobs{};
            }
        }
    }
    // Must come last, once the file has had its say on the seeds. It also means that each load of
    // the knobs restarts the sequences from their beginning.
    for (std::size_t i = 0; i < rt.formats.size(); ++i) rt.draws[i] = rt.formats[i].seed;
}

}  // namespace detail

// The reference belongs to the current runtime. Fetch it again after a world reset, since the next
// runtime has its own knobs.
FormatKnobs& SimulatedAdNetwork::Format(AdFormat format) {
    return detail::EnsureRuntime().formats[Slot(format)];
}
ConsentKnobs& SimulatedAdNetwork::Consent() {
    return detail::EnsureRuntime().consent;
}
InitKnobs& SimulatedAdNetwork::Init() {
    return detail::EnsureRuntime().init;
}

// Changes the rule but not the random state, so a sequence already under way goes on from where it
// was. The probability is stored unchecked and matters only in Probability mode.
void SimulatedAdNetwork::SetFill(AdFormat format, FillMode mode, double probability) {
    FormatKnobs& knobs = Format(format);
    knobs.fill = mode;
    knobs.probability = probability;
}

void SimulatedAdNetwork::Reload() {
    detail::LoadNetworkKnobs(detail::EnsureRuntime());
}

// Only Probability mode advances the state, so loads made under Always or Never do not shift later
// draws. Each format has its own state, and loads of one do not disturb another.
bool SimulatedAdNetwork::Fills(AdFormat format) {
    detail::Runtime& rt = detail::EnsureRuntime();
    const FormatKnobs& knobs = rt.formats[Slot(format)];
    switch (knobs.fill) {
        case FillMode::Always:
            return true;
        case FillMode::Never:
            return false;
        case FillMode::Probability:
            break;
    }
    // xorshift32: the same seed gives the same fills on every machine.
    uint32_t& x = rt.draws[Slot(format)];
    // Zero would stay zero through every shift and xor, so a seed of 0 is swapped for a fixed
    // non-zero start.
    if (x == 0) x = 0x9E3779B9u;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    // Dividing by 2^32 maps the state to a fraction below 1, so probability 1 fills each time and
    // 0 does not fill. From seed 1 the steps give 8193, 8193 and 270369, a fraction of about
    // 0.00006, which fills at a probability of 0.25.
    return static_cast<double>(x) / 4294967296.0 < knobs.probability;
}

}  // namespace ads
