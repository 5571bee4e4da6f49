/*
 * Fills a MenuData from seven JSON files, one reader to a file. A reader opens a DataFile, which
 * loads and parses in its constructor, then asks it for fields; a value is checked before it
 * replaces what the record already holds, so a failure leaves the default standing and a warning
 * in the log. Lists are built aside and swapped in whole, and a bad entry in one keeps its
 * position. The readers write separate fields, so none depends on another having run.
 */
#include "content/menu/MenuData.h"

#include <limits>

#include "platform/engine/DataFolder.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"

namespace content {

using engine::Json;

namespace {

// One data file: reports each problem with the file's path and the field's name.
class DataFile {
  public:
    // Each failure leaves json_ as something other than an object, which is the one thing ok()
    // tests. Callers must check ok() before reading fields.
    DataFile(const std::string& folder, const std::string& name) : path_(folder + "/" + name) {
        std::string error;
        auto text = engine::DataFolder::ReadText(path_, &error);
        if (!text) {
            Problem("", "cannot be read (" + error + "); using defaults");
            return;
        }
        try {
            json_ = engine::ParseJson(*text);
        } catch (const std::exception& e) {
            Problem("", std::string("is not valid JSON (") + e.what() + "); using defaults");
            return;
        }
        if (!json_.is_object()) {
            Problem("", "does not hold a JSON object; using defaults");
            // Drops a root that parsed but is a list or a bare value, so every failed load ends
            // with the same empty value.
            json_ = Json();
        }
    }

    bool ok() const { return json_.is_object(); }
    // The value at `field`, or nullptr (reported) when absent.
    const Json* Field(const Json& in, const std::string& field, const std::string& where) {
        // The object test guards at(), which throws on other kinds. A list entry that is a bare
        // number is thus reported as lacking the field.
        if (!in.is_object() || !in.contains(field)) {
            Problem(where + field, "is missing; using its default");
            return nullptr;
        }
        // Points into json_, so it is valid only while this DataFile lives.
        return &in.at(field);
    }
    const Json& root() const { return json_; }

    // An empty `field` means the problem is with the file as a whole, and the field part of the
    // message is left out.
    void Problem(const std::string& field, const std::string& what) const {
        engine::Log::Warning("Menu data " + path_ +
                             (field.empty() ? "" : ": field \"" + field + "\"") + " " + what);
    }

    // Checks the JSON kind against T before converting, and leaves `out` alone on failure. A null
    // `value` fails silently because Field has already reported it.
    template <class T>
    bool Read(const Json* value, const std::string& field, T& out) {
        if (!value) return false;
        // T picks one test at compile time. A float takes 12 as well as 12.5, but an integer
        // refuses 12.0. Integers are compared as long long, so 3000000000 is refused for an
        // int32_t instead of wrapping.
        bool fits = false;
        if constexpr (std::is_same_v<T, std::string>)
            fits = value->is_string();
        else if constexpr (std::is_same_v<T, bool>)
            fits = value->is_boolean();
        else if constexpr (std::is_floating_point_v<T>)
            fits = value->is_number();
        else
            fits = value->is_number_integer() &&
                   value->get<long long>() >= std::numeric_limits<T>::min() &&
                   value->get<long long>() <= std::numeric_limits<T>::max();
        if (!fits) {
            Problem(field, "has a value of the wrong type or range; using its default");
            return false;
        }
        out = value->get<T>();
        return true;
    }
    // `key` of the object `in`, whose path is `where`, into `out`; false (reported) when absent
    // or unreadable, leaving `out` as it was.
    template <class T>
    bool Get(const Json& in, const std::string& where, const std::string& key, T& out) {
        // `where` brings its own trailing dot: "trucks[2]." and "price" are reported as
        // "trucks[2].price".
        return Read(Field(in, key, where), where + key, out);
    }
    // The top-level list `field`, or nullptr (reported) when it is missing, not a list, or empty.
    const Json* List(const std::string& field) {
        const Json* list = Field(json_, field, "");
        // An empty list is refused too, so a list taken from a file has at least one entry.
        if (list && (!list->is_array() || list->empty())) {
            Problem(field, "is not a list with entries; using its default");
            return nullptr;
        }
        return list;
    }
    // A list of texts; the default is kept when the list is missing, not a list, or empty.
    void ReadNames(const std::string& field, std::vector<std::string>& out) {
        const Json* list = List(field);
        if (!list) return;
        std::vector<std::string> names;
        for (std::size_t i = 0; i < list->size(); ++i) {
            // The fallback name is set first and Read overwrites it only on success. For drivers
            // ["A", 5, "B"] the result is "A", "drivers 1", "B", so later entries don't shift.
            std::string name = field + " " + std::to_string(i);
            Read(&(*list)[i], field + "[" + std::to_string(i) + "]", name);
            names.push_back(name);
        }
        out = names;
    }

  private:
    std::string path_;
    Json json_;
};

// The shape of `entry`, whose path is `where`: each field that is missing or wrong keeps the
// default's value, with one line naming it.
models::TruckShape ReadShape(DataFile& file, const Json& entry, const std::string& where) {
    // Starts as the default shape, so the early returns below hand back a complete one.
    models::TruckShape shape;
    const Json* given = file.Field(entry, "shape", where);
    if (!given) return shape;
    if (!given->is_object()) {
        file.Problem(where + "shape", "is not an object; using the default shape");
        return shape;
    }
    const std::string at = where + "shape.";
    file.Get(*given, at, "longNose", shape.longNose);
    file.Get(*given, at, "fairing", shape.fairing);
    file.Get(*given, at, "stacks", shape.stacks);
    // A second default shape is needed because Get has already overwritten the field in `shape` by
    // the time its range is checked.
    models::TruckShape fallback;
    // Both limits are allowed values. When Get fails the range test is skipped, so a field gets
    // one warning, not two.
    auto within = [&](const char* key, auto& value, auto lo, auto hi, auto keep) {
        if (file.Get(*given, at, key, value) && (value < lo || value > hi)) {
            file.Problem(at + key, "is out of range; using its default");
            value = keep;
        }
    };
    within("cabHeight", shape.cabHeight, models::kCabHeightMin, models::kCabHeightMax,
           fallback.cabHeight);
    within("rearAxles", shape.rearAxles, models::kRearAxlesMin, models::kRearAxlesMax,
           fallback.rearAxles);
    within("length", shape.length, models::kChassisLengthMin, models::kChassisLengthMax,
           fallback.length);
    return shape;
}

// Three numbers from 0 to 1 (red, green, blue), or the default with one line.
void ReadPaint(DataFile& file, const Json& entry, const std::string& where, engine::Color& out) {
    const Json* paint = file.Field(entry, "paint", where);
    if (!paint) return;
    // `fits` is also the loop's condition, so nothing is indexed unless this is a list of exactly
    // three.
    bool fits = paint->is_array() && paint->size() == 3;
    for (std::size_t k = 0; fits && k < 3; ++k)
        fits = (*paint)[k].is_number() && (*paint)[k].get<float>() >= 0 &&
               (*paint)[k].get<float>() <= 1;
    if (!fits) {
        file.Problem(where + "paint", "is not three numbers from 0 to 1; using its default");
        return;
    }
    // Written only once all three numbers have passed, so a colour is never half replaced. Alpha
    // is fixed at 1.
    out = {(*paint)[0].get<float>(), (*paint)[1].get<float>(), (*paint)[2].get<float>(), 1};
}

}  // namespace

// Leaves d.trucks as it was unless the file holds a usable list; then the whole list is replaced,
// not merged.
void ReadTrucksFile(const std::string& folder, MenuData& d) {
    DataFile file(folder, "trucks.json");
    if (!file.ok()) return;
    const Json* list = file.List("trucks");
    if (!list) return;
    std::vector<TruckEntry> trucks;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        std::string where = "trucks[" + std::to_string(i) + "].";
        // Defaults follow the position: an entry 2 with no fields becomes "Truck 2" with sprite
        // "truck_2".
        TruckEntry t{"Truck " + std::to_string(i), 0, "truck_" + std::to_string(i)};
        file.Get(entry, where, "name", t.name);
        file.Get(entry, where, "sprite", t.sprite);
        // A truck keeps its place even when its price is unreadable, since the unlocks are
        // stored by position; it then cannot be bought with coins, only unlocked by advert.
        if (!file.Get(entry, where, "price", t.price) || t.price < 0) {
            // A price that could not be read is still 0 here and was reported by Get, so only a
            // negative one needs this line.
            if (t.price < 0) file.Problem(where + "price", "is negative");
            t.price = std::numeric_limits<int32_t>::max();
        }
        // Must follow the check above: if truck 0's price was unreadable it has just been set to
        // the maximum, and this brings it back to 0.
        if (i == 0 && t.price != 0) {
            file.Problem(where + "price", "must be 0: truck 0 is always free");
            t.price = 0;
        }
        t.shape = ReadShape(file, entry, where);
        ReadPaint(file, entry, where, t.paint);
        // Kept because Get overwrites topSpeed before the value can be judged.
        const float speed = t.topSpeed;
        if (file.Get(entry, where, "topSpeed", t.topSpeed) && !(t.topSpeed > 0)) {
            file.Problem(where + "topSpeed", "must be above 0; using its default");
            t.topSpeed = speed;
        }
        trucks.push_back(t);
    }
    d.trucks = trucks;
}

namespace {

// The two lists stand apart: a bad "drivers" doesn't stop "characters" from being read.
void ReadCrew(const std::string& folder, MenuData& d) {
    DataFile file(folder, "crew.json");
    if (!file.ok()) return;
    file.ReadNames("drivers", d.drivers);
    file.ReadNames("characters", d.characters);
}

// `mode`.count of levels.json into `count`, when it is there and at least 1.
void ReadLevelCount(DataFile& file, const Json& mode, const std::string& name, int& count) {
    // Read into a copy, so a count of 0 or less never reaches `count` and the warning can name the
    // value that stays.
    int given = count;
    if (!file.Get(mode, name + ".", "count", given)) return;
    if (given < 1)
        file.Problem(name + ".count", "must be at least 1; using " + std::to_string(count));
    else
        count = given;
}

}  // namespace

void ReadLevelsFile(const std::string& folder, MenuData& d) {
    DataFile file(folder, "levels.json");
    if (!file.ok()) return;
    // Read before mode1, whose absence ends the function early.
    if (const Json* mode2 = file.Field(file.root(), "mode2", ""))
        ReadLevelCount(file, *mode2, "mode2", d.secondLevelCount);
    const Json* mode1 = file.Field(file.root(), "mode1", "");
    if (!mode1) return;
    ReadLevelCount(file, *mode1, "mode1", d.levelCount);
    // Each sprite name falls back on its own, so one bad field costs only that picture.
    file.Get(*mode1, "mode1.", "lockSprite", d.levelLockSprite);
    file.Get(*mode1, "mode1.", "completeSprite", d.levelCompleteSprite);
    file.Get(*mode1, "mode1.", "playSprite", d.levelPlaySprite);
}

namespace {

void ReadRewards(const std::string& folder, MenuData& d) {
    DataFile file(folder, "daily_rewards.json");
    if (!file.ok()) return;
    const Json* days = file.List("days");
    if (!days) return;
    std::vector<int32_t> coins;
    for (std::size_t i = 0; i < days->size(); ++i) {
        std::string where = "days[" + std::to_string(i) + "].";
        // Set afresh for each day and kept when the field is absent or unreadable. Coins of 50,
        // "x" and 200 give 50, 100 and 200, so the days after a bad one keep their place.
        int32_t amount = 100;
        if (file.Get((*days)[i], where, "coins", amount) && amount < 0) {
            file.Problem(where + "coins", "is negative; using 100");
            amount = 100;
        }
        coins.push_back(amount);
    }
    // The length of this list is the number of days; the daily-reward panel makes a button for
    // each and sizes its card by it.
    d.rewardCoins = coins;
}

void ReadProfile(const std::string& folder, MenuData& d) {
    DataFile file(folder, "profile.json");
    if (!file.ok()) return;
    file.ReadNames("avatars", d.avatars);
    file.ReadNames("flags", d.flags);
    const Json* age = file.Field(file.root(), "age", "");
    if (!age) return;
    // The three are read into copies and judged together, since each may be valid alone but not
    // with the others. A file giving only min 20 is refused whole against the default value of 18,
    // and all three defaults stay.
    float lo = d.ageMin, hi = d.ageMax, value = d.ageValue;
    file.Get(*age, "age.", "min", lo);
    file.Get(*age, "age.", "max", hi);
    file.Get(*age, "age.", "value", value);
    if (lo >= hi || value < lo || value > hi) {
        file.Problem("age", "needs min < max and min <= value <= max; using the default range");
        return;
    }
    d.ageMin = lo;
    d.ageMax = hi;
    d.ageValue = value;
}

void ReadSettings(const std::string& folder, MenuData& d) {
    DataFile file(folder, "settings.json");
    if (!file.ok()) return;
    file.ReadNames("graphics", d.graphics);
    file.Get(file.root(), "", "linkUrl", d.linkUrl);
    const Json* rows = file.List("controls");
    if (!rows) return;
    std::vector<MenuControlRow> controls;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        std::string where = "controls[" + std::to_string(i) + "].";
        // A row without fields takes both from its position: the third becomes "Mode 2" with mode
        // 2.
        MenuControlRow row{"Mode " + std::to_string(i), static_cast<int>(i)};
        file.Get((*rows)[i], where, "label", row.label);
        file.Get((*rows)[i], where, "mode", row.mode);
        controls.push_back(row);
    }
    d.controls = controls;
}

void ReadIntro(const std::string& folder, MenuData& d) {
    DataFile file(folder, "intro.json");
    if (!file.ok()) return;
    file.Get(file.root(), "", "timeline", d.timeline);
    // A copy again, so a length of 0 or below leaves the earlier one in place.
    float length = d.introLength;
    if (file.Get(file.root(), "", "length", length)) {
        if (length <= 0)
            file.Problem("length", "must be above 0");
        else
            d.introLength = length;
    }
    const Json* target = file.Field(file.root(), "cameraTarget", "");
    if (!target) return;
    // The order matters: kind and size are settled before any element is indexed.
    if (!target->is_array() || target->size() != 3 || !(*target)[0].is_number() ||
        !(*target)[1].is_number() || !(*target)[2].is_number()) {
        file.Problem("cameraTarget", "is not a list of three numbers; using its default");
        return;
    }
    d.cameraTarget = {(*target)[0].get<float>(), (*target)[1].get<float>(),
                      (*target)[2].get<float>()};
}

}  // namespace

// Begins with the defaults of MenuData and lets each reader replace what its file supplies, so a
// folder with no readable files still yields a full record.
MenuData LoadMenuData(const std::string& folder) {
    MenuData d;
    ReadTrucksFile(folder, d);
    ReadCrew(folder, d);
    ReadLevelsFile(folder, d);
    ReadRewards(folder, d);
    ReadProfile(folder, d);
    ReadSettings(folder, d);
    ReadIntro(folder, d);
    return d;
}

}  // namespace content
