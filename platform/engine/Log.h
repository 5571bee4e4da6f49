#pragma once
// The engine's log: information, warning and error lines, to standard output,
// to player.log in the data folder, and to any capture sink a test installs.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Where lines go besides any capture: standard output and the log file.
    static void SetStdout(bool on);
    static void SetLogFile(const std::string& path);  // empty: no file
};

// Collects every line logged while it lives; tests read `lines`.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines;
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    int CountLevel(LogLevel level) const;
    void Clear() { lines.clear(); }
};

}  // namespace engine
