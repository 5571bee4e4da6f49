/*
 * Keeps preferences in one in-memory JSON object and answers typed lookups from it. Getters,
 * setters and Save reach it through Loaded, which reads the file on first use and again after
 * Reload or a change of data folder path. Setters only mark the state dirty, and Save writes when
 * that mark is set.
 */
#include "platform/engine/Prefs.h"

#include "platform/engine/DataFolder.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/Utf8.h"

namespace engine {
namespace {

struct PrefsState {
    bool loaded = false;
    bool dirty = false;  // changed since the last write
    std::string path;
    Json values = Json::object();
};

PrefsState& S() {
    static PrefsState s;
    return s;
}

// Sets loaded before reading, so a missing or unreadable file leaves an empty object and isn't
// tried again on each access. A changed path drops unsaved values of the old one.
PrefsState& Loaded() {
    PrefsState& s = S();
    std::string path = DataFolder::PathOf("prefs.json");
    if (s.loaded && s.path == path) return s;
    s.loaded = true;
    s.dirty = false;
    s.path = path;
    s.values = Json::object();
    if (!DataFolder::Exists(path)) return s;
    std::string error;
    auto text = DataFolder::ReadText(path, &error);
    if (!text) {
        Log::Error("Failed to read preferences: " + error);
        return s;
    }
    try {
        Json j = ParseJson(*text);
        if (!j.is_object()) throw std::runtime_error("not a JSON object");
        s.values = std::move(j);
    } catch (const std::exception& e) {
        // Values stay empty after this, and a later Save writes to the same path, so the bad file
        // is put aside first.
        auto aside = DataFolder::KeepAside(path);
        Log::Error("Failed to load preferences from " + path + ": " + e.what() +
                   (aside ? "; kept as " + *aside : std::string()));
    }
    return s;
}

bool Write() {
    PrefsState& s = Loaded();
    std::string error;
    if (!DataFolder::WriteTextAtomic(s.path, PrettyJson(s.values), &error)) {
        Log::Error("Failed to save preferences: " + error);
        return false;
    }
    s.dirty = false;
    return true;
}

// For writers only: it marks the state dirty before the caller changes anything, so setting an
// equal value still causes a write.
Json& Values() {
    PrefsState& s = Loaded();
    s.dirty = true;
    return s.values;
}

const Json* Find(std::string_view key) {
    PrefsState& s = Loaded();
    auto it = s.values.find(std::string(key));
    return it == s.values.end() ? nullptr : &*it;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const Json* v = Find(key);
    return v && v->is_number_integer() ? v->get<int>() : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const Json* v = Find(key);
    // No conversion between number types: after SetInt("x", 3), GetFloat("x", 1) returns 1.
    return v && v->is_number_float() ? v->get<float>() : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const Json* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) {
    Values()[std::string(key)] = value;
}

void Prefs::SetFloat(std::string_view key, float value) {
    Values()[std::string(key)] = static_cast<double>(value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Values()[std::string(key)] = ValidUtf8(value);
}

bool Prefs::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

void Prefs::DeleteKey(std::string_view key) {
    PrefsState& s = Loaded();
    // Deleting an absent key leaves dirty as it was, so Save has nothing to write for it.
    if (s.values.erase(std::string(key)) > 0) s.dirty = true;
}

void Prefs::DeleteAll() {
    Values() = Json::object();
}

bool Prefs::Save() {
    // A failed Write leaves dirty set, so the next Save tries again.
    return !Loaded().dirty || Write();
}

std::string Prefs::Dump() {
    return PrettyJson(Loaded().values);
}

void Prefs::Reload() {
    S().loaded = false;
}

}  // namespace engine
