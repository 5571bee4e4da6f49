/*
 * Runs a scenario one line at a time against a session and turns the outcome into an exit code.
 * Each line is split into words, the first word is looked up in a registry that is filled on first
 * use, and the function found gets the remaining words as its arguments. The first line that fails
 * ends the run. Commands share one context for the whole run, so what one leaves in it is there
 * for the next.
 */
#include "app/scenario/Scenario.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>

#include "app/Options.h"
#include "app/scenario/CommandModules.h"
#include "platform/engine/Device.h"

namespace app {

void ScenarioCommands::Add(const std::string& name, const std::string& usage, CommandFn fn) {
    commands_[name] = {usage, std::move(fn)};
}

const CommandFn* ScenarioCommands::Find(const std::string& name) const {
    auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : &it->second.second;
}

std::string ScenarioCommands::Help() const {
    std::string s;
    for (auto& [name, entry] : commands_) s += "  " + entry.first + "\n";
    return s;
}

ScenarioCommands& AllCommands() {
    // Built on the first call and never deleted. Modules must register through the reference they
    // are given: calling AllCommands from there would enter this initialization again.
    static ScenarioCommands* commands = [] {
        auto* c = new ScenarioCommands();
        RegisterCommandModules(*c);
        return c;
    }();
    return *commands;
}

// Quotes and backslashes are special only in a word that begins with a quote: say "a \"b\"" ""
// gives say, a "b" and an empty word, while a"b stays as it is.
bool SplitWords(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '\\' && i < line.size()) {
                    word += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word += c;
                }
            }
            if (!closed) return false;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                word += line[i++];
        }
        words.push_back(word);
    }
    return true;
}

bool ParseFloat(const std::string& text, float& out) {
    // The whole text must be used up, so "12abc" fails; from_chars also reads "inf" and "nan",
    // which isfinite refuses.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && std::isfinite(out);
}

bool ParseInt(const std::string& text, int& out) {
    double d = 0;
    // Read as a double so that "3.0" and "1e3" pass while "2.5" does not. The range is tested
    // before the cast, which is undefined for a value that int cannot hold.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
    if (ec != std::errc() || p != text.data() + text.size() || !std::isfinite(d) ||
        std::floor(d) != d || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(d);
    return true;
}

bool ParseSeconds(const std::string& text, float& out) {
    return ParseFloat(text, out) && out >= 0 && out <= kMaxRunSeconds;
}

namespace {

// A scenario is no player at the machine: the links it presses are logged, not opened.
class LinksOnlyLogged {
  public:
    LinksOnlyLogged() : before_(engine::Device::SetLinksOnlyLogged(true)) {}
    ~LinksOnlyLogged() { engine::Device::SetLinksOnlyLogged(before_); }
    LinksOnlyLogged(const LinksOnlyLogged&) = delete;
    LinksOnlyLogged& operator=(const LinksOnlyLogged&) = delete;

  private:
    bool before_;
};

}  // namespace

int RunScenario(std::istream& in, Session& session, std::ostream& out) {
    LinksOnlyLogged links;
    ScenarioContext ctx{session, out};
    std::string line;
    int number = 0;
    std::vector<std::string> words;
    // Quitting is tested before the read, and ends the run as a success.
    while (!ctx.quit && !session.quit() && std::getline(in, line)) {
        ++number;
        if (!SplitWords(line, words)) {
            out << "line " << number << ": " << line << ": unclosed quote\n";
            return 1;
        }
        if (words.empty() || words[0][0] == '#') continue;
        const CommandFn* cmd = AllCommands().Find(words[0]);
        if (!cmd) {
            out << "line " << number << ": " << line << ": unknown command; the commands are:\n"
                << AllCommands().Help();
            return 1;
        }
        std::string error;
        std::vector<std::string> args(words.begin() + 1, words.end());
        if (!(*cmd)(ctx, args, error)) {
            out << "line " << number << ": " << line << ": " << error << "\n";
            return 1;
        }
    }
    // Reaching the end does not set bad(); a read error does, and it struck the line after the
    // last one counted.
    if (in.bad()) {
        out << "line " << number + 1 << ": the scenario could not be read further\n";
        return 1;
    }
    return 0;
}

int RunScenarioFile(const std::string& path, Session& session, std::ostream& out) {
    std::error_code ec;
    // With the error code a missing path does not throw but goes on to the open below. Exit code 2
    // means the scenario never started, 1 that it broke off.
    if (std::filesystem::is_directory(path, ec)) {
        out << "trundlo: the scenario " << path << " is a folder, not a file\n";
        return 2;
    }
    std::ifstream in(path);
    if (!in) {
        out << "trundlo: cannot open scenario " << path << "\n";
        return 2;
    }
    return RunScenario(in, session, out);
}

}  // namespace app
