#include "platform/engine/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/engine/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
std::string& Current() {
    static std::string path;
    return path;
}

#ifndef __EMSCRIPTEN__
// The folder this process holds, and the open folder the lock is on. The folder itself is
// locked, so no lock file appears among the player's files.
struct HeldFolder {
    std::string path;
    int fd = -1;
};

HeldFolder& Held() {
    static HeldFolder held;
    return held;
}
#endif

// Takes `path` for this process, giving up the folder held before. The page's folder lives in
// the page's own memory, where no other process can reach it.
bool Hold(const std::string& path) {
#ifdef __EMSCRIPTEN__
    (void)path;
    return true;
#else
    HeldFolder& held = Held();
    if (held.fd >= 0 && held.path == path) return true;
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        // A folder that cannot be opened cannot be written either; its writes fail and say so.
        Log::Error("Cannot open data folder " + path + ": " + std::strerror(errno));
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            ::close(fd);
            return false;
        }
        // A file system that keeps no locks: the game still runs, unguarded.
        Log::Warning("Cannot lock data folder " + path + ": " + std::strerror(errno));
    }
    if (held.fd >= 0) ::close(held.fd);
    held = {path, fd};
    return true;
#endif
}

std::function<void()>& AfterChange() {
    static std::function<void()> hook;
    return hook;
}

// Returns true so that a successful write can end in `return Changed();`. The test is needed
// because calling an empty std::function throws. The hook runs inside the writing call, so a hook
// that writes through DataFolder would trigger itself again.
bool Changed() {
    if (AfterChange()) AfterChange()();
    return true;
}

// Temporary files are named ".NAME.XXXXXX" (mkstemp's six characters) beside their target.
std::string TemporaryTemplate(const fs::path& dir, const fs::path& target) {
    return (dir / ("." + target.filename().string() + ".XXXXXX")).string();
}

// The files written into the data folder (the README's table). Only their temporaries are
// removed: a hidden file of any other name is the player's, however much it looks like one.
constexpr const char* kOwnFiles[] = {"GameData.json", "prefs.json",         "analytics.jsonl",
                                     "player.log",    "remote_config.json", "ads_network.json",
                                     "consent.json",  "app_services.json"};

bool IsLeftoverTemporary(const fs::directory_entry& entry) {
    std::string name = entry.path().filename().string();
    constexpr std::size_t kRandomPart = 6;  // mkstemp's XXXXXX
    bool own = false;
    for (const char* file : kOwnFiles) {
        std::string prefix = "." + std::string(file) + ".";
        own = own || (name.size() == prefix.size() + kRandomPart && name.starts_with(prefix));
    }
    if (!own) return false;
    for (std::size_t i = name.size() - kRandomPart; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    std::error_code ec;
    return entry.is_regular_file(ec);
}

// Must not run while a write into the same folder is in progress, since a live temporary file has
// the same name pattern as an abandoned one. If the folder cannot be opened, the iterator starts
// at its end and nothing is removed.
void RemoveLeftoverTemporaries(const std::string& folder) {
    std::error_code ec;
    int removed = 0;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!IsLeftoverTemporary(entry)) continue;
        std::error_code rm;
        if (fs::remove(entry.path(), rm)) ++removed;
    }
    if (removed > 0)
        Log::Info("Removed " + std::to_string(removed) +
                  " temporary file(s) left by interrupted writes in " + folder);
}

std::string FreeAsideName(const std::string& path) {
    std::string candidate = path + ".bad";
    std::error_code ec;
    // Looks at the entry itself instead of following links, so a dangling symlink also counts as a
    // taken name. With `a.json.bad` and `a.json.bad.1` present, the result is `a.json.bad.2`.
    for (int n = 1; fs::exists(fs::symlink_status(candidate, ec)) && n < 1000; ++n)
        candidate = path + ".bad." + std::to_string(n);
    return candidate;
}

// Moves (or copies) the file to the first free `.bad` name.
std::optional<std::string> PutAside(const std::string& path, bool copy) {
    std::string candidate = FreeAsideName(path);
    std::error_code ec;
    if (copy)
        fs::copy_file(path, candidate, ec);
    else
        fs::rename(path, candidate, ec);
    if (ec) {
        Log::Error("Could not keep " + std::string(copy ? "a copy of " : "") + path +
                   " aside: " + ec.message());
        return std::nullopt;
    }
    // A copy counts as a change too, because it adds a file to the folder.
    Changed();
    return candidate;
}

// write may accept fewer bytes than asked, so the loop advances by what was taken: 10 bytes with 4
// accepted leaves 6 for the next call. EINTR means a signal arrived before anything was written,
// and the same call is repeated. On false, errno still holds the cause for the caller.
bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

// The first non-empty source wins; a variable that is set but empty counts as unset. The first two
// are used as they stand, while the XDG and home folders get a subfolder. Without HOME the path
// starts at the current directory.
std::string DataFolder::Resolve(const std::string& commandLineDir) {
    if (!commandLineDir.empty()) return commandLineDir;
    if (const char* env = std::getenv("TRUNDLO_DATA_DIR"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "trundlo").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local" / "share" / "trundlo").string();
}

bool DataFolder::Set(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) Log::Error("Cannot create data folder " + path + ": " + ec.message());
    // The temporaries are cleared only once the folder is ours: another process's may be
    // in the middle of their writes.
    if (!Hold(path)) return false;
    Current() = path;
    RemoveLeftoverTemporaries(path);
    return true;
}

const std::string& DataFolder::Path() {
    return Current();
}

// Joining follows std::filesystem rules: an absolute `fileName` replaces the folder instead of
// being placed under it.
std::string DataFolder::PathOf(const std::string& fileName) {
    return (fs::path(Current()) / fileName).string();
}

bool DataFolder::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// An empty file gives an empty string, which callers must tell apart from nullopt. Binary mode
// keeps the bytes as they are on disk.
std::optional<std::string> DataFolder::ReadText(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "Could not open " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        if (error) *error = "Could not read " + path;
        return std::nullopt;
    }
    return ss.str();
}

bool DataFolder::WriteTextAtomic(const std::string& path, const std::string& text,
                                 std::string* error) {
    fs::path target(path);
    // A bare file name has no parent path, so "." stands in for it. The temporary file has to
    // share the target's folder because rename cannot cross file systems.
    fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    auto fail = [&](const std::string& what) {
        if (error) *error = what + " " + path + ": " + std::strerror(errno);
        return false;
    };
    // The rename is an entry of the folder, and only flushing the folder makes it last: after
    // a power cut an unflushed rename can be undone and an older file come back. The folder is
    // opened first, so a folder that cannot be flushed fails the write before anything changes.
    int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return fail("Could not open the folder of");
    struct CloseFolder {
        int fd;
        ~CloseFolder() { ::close(fd); }
    } closeFolder{folder};

    std::string tmpl = TemporaryTemplate(dir, target);
    // mkostemp overwrites the six X characters in place, so it needs a writable buffer ending in a
    // null character.
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return fail("Could not create a temporary file for");
    // The contents are flushed before the rename; otherwise a power cut could leave the new name
    // pointing at incomplete data.
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    // close and unlink may change errno, so the value from the failed step is kept for the message
    // built by `fail`.
    int saved = errno;
    ::close(fd);
    if (!ok) {
        ::unlink(name.data());
        errno = saved;
        return fail("Could not write");
    }
    ::chmod(name.data(), 0644);
    // Up to this call the old file is untouched. Failing here drops the temporary file; failing
    // later, at the folder flush, returns false although the new contents are already in place,
    // and the hook is not run.
    if (::rename(name.data(), path.c_str()) != 0) {
        saved = errno;
        ::unlink(name.data());
        errno = saved;
        return fail("Could not replace");
    }
    // EINVAL: a file system that keeps no folder to flush; nothing more can be done.
    if (::fsync(folder) != 0 && errno != EINVAL)
        return fail("Replaced but could not flush the folder of");
    return Changed();
}

// Writes straight to the end of the existing file, without the temporary file and disk flush of
// WriteTextAtomic. A line that must survive a power cut needs the other method.
bool DataFolder::AppendLine(const std::string& path, const std::string& line, std::string* error) {
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (!out) {
        if (error) *error = "Could not open " + path + ": " + std::strerror(errno);
        return false;
    }
    out << line << '\n';
    // Pushes the buffered text out before the stream is tested, so that a full disk shows up here
    // as a failure.
    out.flush();
    if (!out) {
        if (error) *error = "Could not write " + path;
        return false;
    }
    out.close();
    return Changed();
}

bool DataFolder::KeepNewestLines(const std::string& path, std::size_t maxBytes,
                                 std::string* error) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec || size <= maxBytes) return true;
    std::ifstream in(path, std::ios::binary);
    // Only the tail is read: the file may have grown large before it was ever kept short.
    in.seekg(static_cast<std::streamoff>(size - maxBytes));
    std::string tail(maxBytes, '\0');
    in.read(tail.data(), static_cast<std::streamsize>(maxBytes));
    if (!in) {
        if (error) *error = "Could not read " + path;
        return false;
    }
    // The tail's first line was cut by the seek: it starts after the first line break.
    const std::size_t cut = tail.find('\n');
    return WriteTextAtomic(path, cut == std::string::npos ? "" : tail.substr(cut + 1), error);
}

// Links are followed, so a link to a regular file gives false, as does a path where nothing
// exists.
bool DataFolder::IsNotAFile(const std::string& path) {
    std::error_code ec;
    auto status = fs::status(path, ec);
    return fs::exists(status) && !fs::is_regular_file(status);
}

std::optional<std::string> DataFolder::KeepCopyAside(const std::string& path) {
    return PutAside(path, true);
}

std::optional<std::string> DataFolder::KeepAside(const std::string& path) {
    return PutAside(path, false);
}

void DataFolder::SetAfterChange(std::function<void()> hook) {
    AfterChange() = std::move(hook);
}

}  // namespace engine
