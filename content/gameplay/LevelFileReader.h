#pragma once
// Reads fields of a level file's JSON, noting every problem as "<path>: <field>: <what>".
#include <initializer_list>
#include <string>
#include <vector>

#include "content/gameplay/LevelFile.h"
#include "platform/engine/Json.h"
#include "platform/engine/Math.h"

namespace content::levelfile {

using engine::Json;

constexpr float kLongestCutscene = 120;
constexpr int kMostCoins = 100000;
// Bounds each coordinate read by Position, in both directions from zero.
constexpr float kFarthest = 100000;

// Reads fields of one JSON object, noting every problem with the field's full name.
class Reader {
  public:
    // The list is held by reference, so it must outlive the reader; problems noted elsewhere in
    // the same list keep their place and order.
    Reader(std::string path, std::vector<std::string>& problems)
        : path_(std::move(path)), problems_(problems) {}

    // A file past repair would otherwise fill the log with a line for every point of it.
    static constexpr std::size_t kMostProblemLines = 20;

    void Problem(const std::string& field, const std::string& what) {
        if (++noted_ <= kMostProblemLines) problems_.push_back(path_ + ": " + field + ": " + what);
    }
    // Ends the file's list of problems with the count of those left out.
    void Finish() {
        if (noted_ > kMostProblemLines)
            problems_.push_back(path_ + ": \u2026 and " +
                                std::to_string(noted_ - kMostProblemLines) + " more problems");
    }
    bool Clean() const { return noted_ == 0; }

    // `field` is the full name used in the report, `key` the name looked up in `object`. Null
    // means absent, which is a problem only when `required`. A JSON null counts as present, so the
    // caller's type check reports it. The pointer leads into `object` and lasts no longer than it
    // does.
    const Json* Member(const Json& object, const std::string& field, const std::string& key,
                       bool required) {
        auto it = object.find(key);
        if (it == object.end()) {
            if (required) Problem(field, "missing");
            return nullptr;
        }
        return &*it;
    }

    int Int(const Json& object, const std::string& prefix, const std::string& key, int lo, int hi,
            int fallback, bool required = true) {
        std::string field = prefix + key;
        const Json* v = Member(object, field, key, required);
        if (!v) return fallback;
        // 3.0 is refused as well as 3.5, since JSON numbers with a fraction part are not stored as
        // integers.
        if (!v->is_number_integer()) {
            Problem(field, "must be a whole number");
            return fallback;
        }
        // Read wide and compared before narrowing: 5000000000 is reported as out of range instead
        // of wrapping into some valid int.
        auto n = v->get<long long>();
        if (n < lo || n > hi) {
            Problem(field, "out of range " + std::to_string(lo) + ".." + std::to_string(hi) + " (" +
                               std::to_string(n) + ")");
            return fallback;
        }
        return static_cast<int>(n);
    }

    // Gives `lo` for a wrong value, which looks like a real reading; a caller that needs to tell
    // them apart has to watch the problem list, as Number does. With `loOpen` the lower bound
    // itself is refused, so a range of 0 to 1000 takes 0.1 but not 0.
    float Float(const Json& v, const std::string& field, float lo, float hi, bool loOpen = false) {
        if (!v.is_number()) {
            Problem(field, "must be a number");
            return lo;
        }
        auto f = v.get<double>();
        if (f < lo || f > hi || (loOpen && f <= lo)) {
            Problem(field, std::string("out of range ") + (loOpen ? "above " : "") + Num(lo) +
                               ".." + Num(hi) + " (" + Num(f) + ")");
            return lo;
        }
        return static_cast<float>(f);
    }

    // An empty result means absent or already reported, never a text the file really gave, so
    // callers can test empty() to avoid reporting the same field twice.
    std::string String(const Json& object, const std::string& prefix, const std::string& key,
                       bool required) {
        std::string field = prefix + key;
        const Json* v = Member(object, field, key, required);
        if (!v) return {};
        if (!v->is_string() || v->get<std::string>().empty()) {
            Problem(field, "must be a non-empty text");
            return {};
        }
        return v->get<std::string>();
    }

    engine::Vector3 Vec(const Json& v, const std::string& field, float lo, float hi,
                        bool loOpen = false) {
        if (!v.is_array() || v.size() != 3) {
            Problem(field, "must be three numbers [x, y, z]");
            return {};
        }
        // Braces evaluate left to right, so problems come out in x, y, z order, and a bad x does
        // not keep y and z from being checked.
        return {Float(v[0], field + "[0]", lo, hi, loOpen),
                Float(v[1], field + "[1]", lo, hi, loOpen),
                Float(v[2], field + "[2]", lo, hi, loOpen)};
    }

    engine::Vector3 Position(const Json& object, const std::string& prefix, bool required = true) {
        const Json* v = Member(object, prefix + "position", "position", required);
        return v ? Vec(*v, prefix + "position", -kFarthest, kFarthest) : engine::Vector3{};
    }

    // `fallback` covers only an absent size. Each side must be above 0 and at most 1000, so a flat
    // or inverted shape is reported.
    engine::Vector3 Size(const Json& object, const std::string& prefix, engine::Vector3 fallback) {
        const Json* v = Member(object, prefix + "size", "size", false);
        return v ? Vec(*v, prefix + "size", 0, 1000, true) : fallback;
    }

    // The position is required, while a missing yaw stays 0. `prefix` ends in a dot, so
    // "scenery[3]." gives "scenery[3].yaw" in a report.
    Placement Place(const Json& object, const std::string& prefix) {
        Placement p;
        p.position = Position(object, prefix);
        if (const Json* yaw = Member(object, prefix + "yaw", "yaw", false))
            p.yaw = Float(*yaw, prefix + "yaw", -360, 360);
        return p;
    }

    // Every key of `object` must be one of `keys`: a misspelt field is reported, not ignored.
    void OnlyKnown(const Json& object, const std::string& prefix,
                   std::initializer_list<const char*> keys) {
        for (auto& [key, value] : object.items()) {
            bool known = false;
            for (const char* k : keys) known = known || key == k;
            if (!known) Problem(prefix + key, "unknown field");
        }
    }

    // Notes the keys of `object` that are none of `keys`: a misspelt optional field would
    // otherwise be dropped unseen. The level still plays; the file's one warning names them.
    void NoteUnknown(const Json& object, const std::string& prefix,
                     std::initializer_list<const char*> keys) {
        if (!object.is_object()) return;
        for (auto& [key, value] : object.items()) {
            bool known = false;
            for (const char* k : keys) known = known || key == k;
            if (!known) unknown_.push_back(prefix + key);
        }
    }
    const std::vector<std::string>& Unknown() const { return unknown_; }

    // A bad value the level plays on with a default in its place; the file's lines name it.
    void Note(const std::string& field, const std::string& what) {
        notes_.push_back(path_ + ": " + field + ": " + what);
    }
    const std::vector<std::string>& Notes() const { return notes_; }

    bool Bool(const Json& object, const std::string& prefix, const std::string& key,
              bool fallback) {
        const Json* v = Member(object, prefix + key, key, false);
        if (!v) return fallback;
        // Only JSON true and false pass; 1 or "true" is a problem.
        if (!v->is_boolean()) {
            Problem(prefix + key, "must be true or false");
            return fallback;
        }
        return v->get<bool>();
    }

    // An optional number from lo to hi; `fallback` when absent or wrong.
    float Number(const Json& object, const std::string& prefix, const std::string& key, float lo,
                 float hi, float fallback, bool required = false) {
        const Json* v = Member(object, prefix + key, key, required);
        if (!v) return fallback;
        std::size_t before = noted_;
        float f = Float(*v, prefix + key, lo, hi);
        return noted_ == before ? f : fallback;
    }

    // Null covers both absent and not an object, so callers need a single test before reading
    // members.
    const Json* Object(const Json& parent, const std::string& field, const std::string& key,
                       bool required) {
        const Json* v = Member(parent, field, key, required);
        if (v && !v->is_object()) {
            Problem(field, "must be an object");
            return nullptr;
        }
        return v;
    }

    // The key doubles as the reported field name, which fits lists at the top of the file, where
    // there is no prefix.
    const Json* Array(const Json& parent, const std::string& key) {
        const Json* v = Member(parent, key, key, false);
        if (v && !v->is_array()) {
            Problem(key, "must be a list");
            return nullptr;
        }
        return v;
    }

    std::vector<std::string> Names(const Json& object, const std::string& prefix,
                                   const std::string& key) {
        std::vector<std::string> out;
        const Json* v = Member(object, prefix + key, key, false);
        if (!v) return out;
        if (!v->is_array()) {
            Problem(prefix + key, "must be a list of object names");
            return out;
        }
        for (std::size_t i = 0; i < v->size(); ++i) {
            std::string field = prefix + key + "[" + std::to_string(i) + "]";
            if (!(*v)[i].is_string()) {
                Problem(field, "must be an object name");
                // A bad entry is left out but the rest are still read; reports use the index in
                // the file, not the one in `out`.
                continue;
            }
            out.push_back((*v)[i].get<std::string>());
        }
        return out;
    }

  private:
    static std::string Num(double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }
    std::string path_;
    std::vector<std::string>& problems_;
    std::vector<std::string> unknown_;
    std::vector<std::string> notes_;
    std::size_t noted_ = 0;
};

// Refuses a level that is bigger than the game builds in good time (each list's length, the
// points of a road, its length, the pieces its scenery rows scatter), from the file's text
// alone, before anything is read into a level or built. False when it is over a budget.
bool WithinBudgets(Reader& r, const Json& root);
// The triangles the models of the file's objects and placed buildings would be built of,
// reckoned from their sizes as the file gives them (what the reader would refuse counts none).
std::size_t ModelTriangles(const Json& root);
// Reads the roads, junctions, scenery and parking bay of a level.
void ReadRoads(Reader& r, const Json& root, LevelSpec& level);
// Reads where the level starts ("start"), once the truck's spawn is read: a value that is
// missing or cannot be used is noted and takes its default.
void ReadStartYard(Reader& r, const Json& root, LevelSpec& level);
// Checks the layout as a whole: checkpoints and goal on the roads, the goal reachable from the
// truck spawn, no solid scenery on a carriageway, the goal inside its parking bay.
void CheckLayout(Reader& r, const LevelSpec& level);

// Item("roads", 2) gives "roads[2].", with the dot in place so that a field name can be appended
// directly.
inline std::string Item(const std::string& list, std::size_t i) {
    return list + "[" + std::to_string(i) + "].";
}

}  // namespace content::levelfile
