/*
 * Sends each log line to standard output, an optional file and the live LogCapture objects. Info,
 * Warning and Error all go through Write, which reads the shared LogState. Captures register
 * themselves on construction and leave on destruction, so they collect just the lines written
 * during their lifetime.
 */
#include "platform/engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

namespace engine {
namespace {

struct LogState {
    bool toStdout = true;
    std::unique_ptr<std::ofstream> file;
    // Not owned; each pointer is removed by the capture's own destructor.
    std::vector<LogCapture*> captures;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "Warning: ";
        case LogLevel::Error:
            return "Error: ";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    if (s.toStdout) {
        std::cout << Prefix(level) << text << '\n';
        // Flushing after each line keeps earlier output from being lost in a buffer if the process
        // crashes.
        std::cout.flush();
    }
    if (s.file && *s.file) {
        *s.file << Prefix(level) << text << '\n';
        s.file->flush();
    }
    // Captures get the text without its prefix, with the level stored separately, and they receive
    // it even when standard output is off.
    for (LogCapture* c : s.captures) c->lines.push_back({level, std::string(text)});
}

void Log::SetStdout(bool on) {
    State().toStdout = on;
}

// Closes the current file first, so an empty path simply turns file logging off. An existing file
// is appended to. If opening fails, the message goes to standard error and file logging stays off.
void Log::SetLogFile(const std::string& path) {
    LogState& s = State();
    s.file.reset();
    if (path.empty()) return;
    s.file = std::make_unique<std::ofstream>(path, std::ios::app);
    if (!*s.file) {
        s.file.reset();
        std::cerr << "Error: cannot open log file " << path << '\n';
    }
}

LogCapture::LogCapture() {
    State().captures.push_back(this);
}

// Must take the pointer out of the list, or the next Write would push into a destroyed object.
LogCapture::~LogCapture() {
    auto& c = State().captures;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

// Counts matching lines, not occurrences: a line holding the fragment twice adds 1. An empty
// fragment matches every line.
int LogCapture::Count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

int LogCapture::CountLevel(LogLevel level) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const LogLine& l) { return l.level == level; }));
}

}  // namespace engine
