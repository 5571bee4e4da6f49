#pragma once
// The persistent data folder and whole-file text read and write inside it.
// A write never leaves a damaged file: it goes to a temporary file in the same folder,
// is flushed to disk, and is renamed over the old one; then the folder is flushed, so the
// new file is the one found after a power cut.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class DataFolder {
  public:
    // --data-dir, else $TRUNDLO_DATA_DIR, else $XDG_DATA_HOME/trundlo, else ~/.local/share/trundlo.
    static std::string Resolve(const std::string& commandLineDir);
    // Creates it when missing and takes it for this process: an exclusive lock on the folder,
    // held until the process ends (the kernel drops it when the process dies, however it dies).
    // Only then are the temporary files of writes a crash interrupted removed. False, with
    // nothing removed and the current folder unchanged, when another running process holds it.
    static bool Set(const std::string& path);
    static const std::string& Path();
    static std::string PathOf(const std::string& fileName);

    static bool Exists(const std::string& path);
    // The whole file, or nothing when it cannot be read (with `error` set).
    static std::optional<std::string> ReadText(const std::string& path,
                                               std::string* error = nullptr);
    // Replaces the file atomically. Returns false and sets `error` on failure.
    static bool WriteTextAtomic(const std::string& path, const std::string& text,
                                std::string* error = nullptr);
    // Appends a line, creating the file when missing.
    static bool AppendLine(const std::string& path, const std::string& line,
                           std::string* error = nullptr);
    // Keeps a growing file of lines (a log) under `maxBytes`: when larger, it is replaced, as
    // any write is, by its newest whole lines that fit. A missing file is left missing.
    static bool KeepNewestLines(const std::string& path, std::size_t maxBytes,
                                std::string* error = nullptr);
    // Moves a file aside as `path.bad` (or `path.bad.1`, `.bad.2`, ... when taken). Returns the new
    // path.
    static std::optional<std::string> KeepAside(const std::string& path);
    // Copies a file aside under the same names, leaving it in place. Returns the copy's path.
    static std::optional<std::string> KeepCopyAside(const std::string& path);
    // Something other than a regular file (a folder, say) is at `path`.
    static bool IsNotAFile(const std::string& path);

    // Called after every write, append and move-aside that succeeded, so a front end whose
    // files live in memory (the browser's) can copy them to lasting storage. Empty: none.
    static void SetAfterChange(std::function<void()> hook);
};

}  // namespace engine
