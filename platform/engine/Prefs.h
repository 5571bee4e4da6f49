#pragma once
// Key-value preferences: integers, floats and texts, kept in prefs.json in the data folder.
// Changes stay in memory until Save, which writes them all in one atomic replacement of the
// file: what one Save holds reaches the disk together or not at all.
#include <string>
#include <string_view>

namespace engine {

class Prefs {
  public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the file when anything changed since the last write. False when that write failed
    // (logged); the changes stay in memory.
    static bool Save();

    // The file's text as it would be written now (for the scenario `prefs` command).
    static std::string Dump();
    // Forgets what was read and any unsaved change; the next access reads prefs.json of the
    // current data folder.
    static void Reload();
};

}  // namespace engine
