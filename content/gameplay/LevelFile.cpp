/*
 * Reads a level file's JSON into a LevelSpec and refuses it, with a list of problems, if anything
 * in it breaks the rules. ReadLevelText checks the top-level fields and the budgets, then lets one
 * function per group of fields fill the same LevelSpec through a shared Reader, which gathers
 * problems, notes and unknown fields. Order matters: the truck's place must be known before the
 * triggers, and names are checked after the objects and triggers are in. The level is given out
 * only if the reader is still clean at the end, so a partly filled one never leaves here.
 */
#include "content/gameplay/LevelFile.h"

#include <algorithm>
#include <set>

#include "content/gameplay/CabDoorPlace.h"
#include "content/gameplay/LevelFileReader.h"
#include "platform/engine/DataFolder.h"

namespace content {

using engine::Json;
using namespace levelfile;

namespace {

// Nothing when the level has no such cutscene. Once its object is there, the timer inside is
// required, and it may run from 0 to kLongestCutscene.
std::optional<float> CutsceneTimer(Reader& r, const Json& root, const std::string& key) {
    const Json* cut = r.Object(root, key, key, false);
    if (!cut) return std::nullopt;
    r.NoteUnknown(*cut, key + ".", {"timer"});
    const Json* timer = r.Member(*cut, key + ".timer", "timer", true);
    if (!timer) return std::nullopt;
    return r.Float(*timer, key + ".timer", 0, kLongestCutscene, true);
}

// Fills level.objects. A mistake is reported and reading goes on, so one run can show several; an
// object with a wrong field may still be added, which does no harm because a level with problems
// is not given out.
void ReadObjects(Reader& r, const Json& root, LevelSpec& level) {
    const Json* list = r.Array(root, "objects");
    if (!list) return;
    static const std::set<std::string> shapes{"box", "cylinder", "sphere", "plane"};
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& o = (*list)[i];
        // The prefix ends in a separator, so a field's name can be appended directly; the last
        // character is cut off below to name the entry itself.
        std::string p = Item("objects", i);
        if (!o.is_object()) {
            r.Problem(p.substr(0, p.size() - 1), "must be an object");
            continue;
        }
        r.NoteUnknown(
            o, p, {"name", "shape", "position", "yaw", "size", "color", "active", "solid", "look"});
        LevelObject obj;
        obj.name = r.String(o, p, "name", true);
        // Asked first because the shape is optional: without it the object keeps LevelObject's
        // default, but when given it must be a proper string.
        if (o.contains("shape")) {
            obj.shape = r.String(o, p, "shape", true);
            if (!obj.shape.empty() && !shapes.count(obj.shape))
                r.Problem(p + "shape", "unknown shape \"" + obj.shape + "\"");
        }
        if (o.contains("look")) {
            static const std::set<std::string> looks{"plain", "water"};
            obj.look = r.String(o, p, "look", true);
            if (!looks.count(obj.look)) {
                r.Problem(p + "look", "unknown look \"" + obj.look + "\"");
                // Put back to a known look, so the object never carries a name outside the set.
                obj.look = "plain";
            }
        }
        obj.at = r.Place(o, p);
        // The object's own default size goes in as the fallback for a file that gives none.
        obj.size = r.Size(o, p, obj.size);
        if (const Json* c = r.Member(o, p + "color", "color", false)) {
            // Three parts, each from 0 to 1, with the alpha fixed at 1: [0.5, 0.2, 0.1] becomes
            // {0.5, 0.2, 0.1, 1}.
            engine::Vector3 rgb = r.Vec(*c, p + "color", 0, 1);
            obj.color = {rgb.x, rgb.y, rgb.z, 1};
        }
        if (const Json* a = r.Member(o, p + "active", "active", false)) {
            if (a->is_boolean())
                obj.active = a->get<bool>();
            else
                r.Problem(p + "active", "must be true or false");
        }
        if (const Json* solid = r.Member(o, p + "solid", "solid", false)) {
            if (solid->is_boolean())
                obj.solid = solid->get<bool>();
            else
                r.Problem(p + "solid", "must be true or false");
        }
        level.objects.push_back(obj);
    }
}

// Fills level.triggers. level.truckSpwaner must have been read already, since a trigger at the cab
// door gets its place from it.
void ReadTriggers(Reader& r, const Json& root, const LevelLimits& limits, LevelSpec& level) {
    const Json* list = r.Array(root, "triggers");
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& t = (*list)[i];
        std::string p = Item("triggers", i);
        if (!t.is_object()) {
            r.Problem(p.substr(0, p.size() - 1), "must be an object");
            continue;
        }
        r.NoteUnknown(t, p,
                      {"name", "tag", "atCabDoor", "position", "yaw", "size", "truckPosition"});
        TriggerSpec trigger;
        trigger.name = r.String(t, p, "name", true);
        trigger.tag = r.String(t, p, "tag", true);
        // Tags are held against the list the caller passes in, so a tag the game does not know is
        // caught on reading. An empty tag is passed over here.
        if (!trigger.tag.empty() && std::find(limits.triggerTags.begin(), limits.triggerTags.end(),
                                              trigger.tag) == limits.triggerTags.end())
            r.Problem(p + "tag", "unknown tag \"" + trigger.tag + "\"");
        if (const Json* door = r.Member(t, p + "atCabDoor", "atCabDoor", false)) {
            if (door->is_boolean())
                trigger.atCabDoor = door->get<bool>();
            else
                r.Problem(p + "atCabDoor", "must be true or false");
        }
        // A trigger takes its place either from the file or from the truck, never both. With
        // atCabDoor set, a position or yaw in the file is a problem, not something quietly
        // ignored.
        if (!trigger.atCabDoor)
            trigger.at = r.Place(t, p);
        else if (t.contains("position") || t.contains("yaw"))
            r.Problem(p + "atCabDoor", "the truck places the trigger: give no position or yaw");
        else
            trigger.at = DoorStepAt(level.truckSpwaner, models::TruckShape{});
        trigger.size = r.Size(t, p, trigger.size);
        // Raises the box by half its height so that its underside, not its middle, is at the door
        // step: a height of 2 lifts it by 1. The size has to be read before this.
        if (trigger.atCabDoor) trigger.at.position.y += trigger.size.y / 2;
        if (const Json* tp = r.Object(t, p + "truckPosition", "truckPosition", false)) {
            TruckPositionSpec spec;
            std::string q = p + "truckPosition.";
            r.NoteUnknown(*tp, q, {"truckposition", "objectOn", "objectoff"});
            // The spot may be left out, for a trigger that only shows and hides things;
            // spec.truckposition then keeps its default.
            if (tp->contains("truckposition")) {
                if (const Json* spot = r.Object(*tp, q + "truckposition", "truckposition", true)) {
                    r.NoteUnknown(*spot, q + "truckposition.", {"position", "yaw"});
                    spec.truckposition = r.Place(*spot, q + "truckposition.");
                }
            }
            // The names are only collected here. They may refer to triggers further down the list,
            // so CheckNames looks them up once all are read.
            spec.objectOn = r.Names(*tp, q, "objectOn");
            spec.objectoff = r.Names(*tp, q, "objectoff");
            trigger.truckPosition = spec;
        }
        level.triggers.push_back(trigger);
    }
}

// Reads the four lists met along the drive: checkpoints, cutscenes, footprints and signs. Each is
// independent of the others and is passed over when the reader returns no list for it.
void ReadRoute(Reader& r, const Json& root, LevelSpec& level) {
    if (const Json* list = r.Array(root, "checkpoints")) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            std::string p = Item("checkpoints", i);
            CheckpointSpec cp;
            r.NoteUnknown((*list)[i], p, {"position", "yaw", "size"});
            cp.at = r.Place((*list)[i], p);
            cp.size = r.Size((*list)[i], p, cp.size);
            level.checkpoints.push_back(cp);
        }
    }
    if (const Json* list = r.Array(root, "cutscenes")) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& c = (*list)[i];
            std::string p = Item("cutscenes", i);
            MidCutSceneSpec cut;
            r.NoteUnknown(c, p, {"name", "position", "yaw", "size", "time"});
            cut.name = r.String(c, p, "name", true);
            cut.at = r.Place(c, p);
            cut.size = r.Size(c, p, cut.size);
            // Unlike the size, which falls back on the default, the time is required for a
            // cutscene along the route.
            if (const Json* time = r.Member(c, p + "time", "time", true))
                cut.time = r.Float(*time, p + "time", 0, kLongestCutscene, true);
            level.cutscenes.push_back(cut);
        }
    }
    if (const Json* list = r.Array(root, "footprints")) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& f = (*list)[i];
            std::string p = Item("footprints", i);
            FootprintTrailSpec trail;
            r.NoteUnknown(f, p, {"from", "to", "count"});
            // Both ends are required, and each coordinate must lie within kFarthest of zero either
            // way.
            if (const Json* from = r.Member(f, p + "from", "from", true))
                trail.from = r.Vec(*from, p + "from", -kFarthest, kFarthest);
            if (const Json* to = r.Member(f, p + "to", "to", true))
                trail.to = r.Vec(*to, p + "to", -kFarthest, kFarthest);
            // From 1 to 100 prints, which bounds what a single trail can ask for.
            trail.count = r.Int(f, p, "count", 1, 100, 1);
            level.footprints.push_back(trail);
        }
    }
    if (const Json* list = r.Array(root, "signs"))
        for (std::size_t i = 0; i < list->size(); ++i) {
            r.NoteUnknown((*list)[i], Item("signs", i), {"position", "yaw"});
            // A sign is nothing but a place, so the Placement goes into the list without a spec
            // around it.
            level.signs.push_back(r.Place((*list)[i], Item("signs", i)));
        }
}

// A time the file names wrongly plays by day: the level is still worth playing.
TimeOfDay ReadTimeOfDay(Reader& r, const Json& root) {
    auto it = root.find("timeOfDay");
    if (it == root.end()) return TimeOfDay::Day;
    // The type is tested before the text is taken, because get<std::string> throws on a number or
    // another type.
    if (it->is_string() && it->get<std::string>() == "night") return TimeOfDay::Night;
    if (it->is_string() && it->get<std::string>() == "day") return TimeOfDay::Day;
    std::string given = it->dump();
    // Cut to 40 characters so that a long value, such as a whole object, does not flood the
    // message.
    if (given.size() > 40) given = given.substr(0, 40) + "...";
    // A note and not a problem, so this alone does not get the level refused.
    r.Note("timeOfDay", given + " is not \"day\" or \"night\"; the level plays by day");
    return TimeOfDay::Day;
}

// Names given in show and hide lists must name an object or trigger of the same level.
void CheckNames(Reader& r, const LevelSpec& level) {
    // Objects and triggers share this one set, so an object and a trigger may not have the same
    // name either; a show or hide list could not tell them apart.
    std::set<std::string> known;
    auto note = [&](const std::string& name, const std::string& field) {
        // Entries with an empty name are left out, so several of them do not count as duplicates
        // of one another.
        if (name.empty()) return;
        if (!known.insert(name).second) r.Problem(field, "the name \"" + name + "\" is used twice");
    };
    for (std::size_t i = 0; i < level.objects.size(); ++i)
        note(level.objects[i].name, Item("objects", i) + "name");
    for (std::size_t i = 0; i < level.triggers.size(); ++i)
        note(level.triggers[i].name, Item("triggers", i) + "name");
    // A second pass, begun only when the set is complete, so a list may name an object or trigger
    // wherever it stands in the file.
    for (std::size_t i = 0; i < level.triggers.size(); ++i) {
        const auto& tp = level.triggers[i].truckPosition;
        if (!tp) continue;
        std::string p = Item("triggers", i) + "truckPosition.";
        auto check = [&](const std::vector<std::string>& names, const std::string& key) {
            // Each missing name is reported with its own index: if the second name of objectOn is
            // unknown, the field ends in objectOn[1].
            for (std::size_t k = 0; k < names.size(); ++k)
                if (!known.count(names[k]))
                    r.Problem(p + key + "[" + std::to_string(k) + "]",
                              "unknown object \"" + names[k] + "\"");
        };
        check(tp->objectOn, "objectOn");
        check(tp->objectoff, "objectoff");
    }
}

}  // namespace

// Works on text alone, with path used only for messages and for the level's own record. On
// failure, result.level stays empty and result.problems tells why.
LevelFileResult ReadLevelText(const std::string& path, const std::string& text,
                              const LevelLimits& limits) {
    LevelFileResult result;
    auto parsed = engine::TryParseJson(text);
    if (!parsed) {
        result.problems.push_back(path + ": (file): not valid JSON");
        return result;
    }
    const Json& root = *parsed;
    // The reader is given the result's own list, so what it reports is already in place at each
    // return below.
    Reader r(path, result.problems);
    if (!root.is_object()) {
        r.Problem("(file)", "must hold one JSON object");
        return result;
    }
    static const std::set<std::string> fields{"levelno",        "coin",          "musicIndex",
                                              "cintainerindex", "position",      "characterSpwaner",
                                              "truckSpwaner",   "startCutScene", "endCutScene",
                                              "objects",        "triggers",      "checkpoints",
                                              "cutscenes",      "footprints",    "signs",
                                              "roads",          "junctions",     "scenery",
                                              "parking",        "start",         "comment",
                                              "timeOfDay"};
    for (auto& [key, value] : root.items())
        if (!fields.count(key)) r.Problem(key, "unknown field");
    // Checked on the raw JSON, before any LevelSpec is filled, so a file with far too many entries
    // is turned away early and not read field by field.
    if (!WithinBudgets(r, root)) {
        r.Finish();
        return result;
    }
    LevelSpec level;
    level.path = path;
    level.levelno = r.Int(root, "", "levelno", 0, 9999, 0);
    level.coin = r.Int(root, "", "coin", 0, kMostCoins, 0);
    // The upper bound is the last valid index, held at 0 so that an empty track list gives the
    // range 0 to 0 and not 0 to -1.
    level.musicIndex = r.Int(root, "", "musicIndex", 0, std::max(0, limits.musicTracks - 1), 0);
    level.cintainerindex =
        r.Int(root, "", "cintainerindex", 0, std::max(0, limits.containerTypes - 1), 0);
    level.position = r.Position(root, "", false);
    // Both spawners are required and have the same form, a position and a yaw.
    auto spawner = [&](const std::string& key, Placement& into) {
        if (const Json* at = r.Object(root, key, key, true)) {
            r.NoteUnknown(*at, key + ".", {"position", "yaw"});
            into = r.Place(*at, key + ".");
        }
    };
    spawner("characterSpwaner", level.characterSpwaner);
    // Has to come before ReadTriggers, which works out the cab door from this place.
    spawner("truckSpwaner", level.truckSpwaner);
    ReadStartYard(r, root, level);
    level.startCutscneTimer = CutsceneTimer(r, root, "startCutScene");
    level.endCutscneTimer = CutsceneTimer(r, root, "endCutScene");
    ReadObjects(r, root, level);
    ReadTriggers(r, root, limits, level);
    ReadRoute(r, root, level);
    ReadRoads(r, root, level);
    level.timeOfDay = ReadTimeOfDay(r, root);
    // Needs both the objects and the triggers, so it cannot move above ReadObjects or
    // ReadTriggers.
    CheckNames(r, level);

    // One trigger with this tag is enough, and its place in the list does not matter.
    bool hasGoal = std::any_of(level.triggers.begin(), level.triggers.end(),
                               [](const TriggerSpec& t) { return t.tag == "CompleteLevel"; });
    if (!hasGoal)
        r.Problem("triggers", "no trigger tagged \"CompleteLevel\": the level cannot be finished");
    // The layout is judged only once every field reads well, so one mistake reads as one line.
    if (r.Clean()) CheckLayout(r, level);
    // Asked again because CheckLayout may have reported problems of its own since the last check.
    if (r.Clean()) result.level = std::move(level);
    r.Finish();
    result.notes = r.Notes();
    // Joins the ignored names into one line, separated by commas, so the caller can log them as a
    // single warning.
    if (!r.Unknown().empty()) {
        result.unknownFields = path + ": unknown fields ignored: ";
        for (std::size_t i = 0; i < r.Unknown().size(); ++i)
            result.unknownFields += (i ? ", " : "") + r.Unknown()[i];
    }
    return result;
}

// Adds the file access to ReadLevelText. A file that cannot be read comes back as a result with
// one problem and no level, in the same form as a bad one, so callers need only one way of
// handling failure.
LevelFileResult ReadLevelFile(const std::string& path, const LevelLimits& limits) {
    std::string error;
    auto text = engine::DataFolder::ReadText(path, &error);
    if (!text) {
        LevelFileResult result;
        result.problems.push_back(path + ": (file): cannot be read" +
                                  (error.empty() ? "" : " (" + error + ")"));
        return result;
    }
    return ReadLevelText(path, *text, limits);
}

}  // namespace content
