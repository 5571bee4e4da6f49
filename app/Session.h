#pragma once
// One run of the game: the data folder, the log file, the scenes, and the frame clock.
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/NetworkProbe.h"

namespace app {

class Session {
  public:
    // Sets the data folder and log file, registers the scenes and loads scene 0. `probe` tells
    // what network the device has: the machine's interfaces, or what a browser says. False,
    // with nothing loaded or written, when another running game holds the data folder.
    bool Boot(const std::string& dataDir, int fps,
              std::function<engine::NetworkLink()> probe = engine::NetworkProbe::Probe);
    // One frame of the stepped clock.
    void StepFrame();
    // Steps frames for `seconds` of clock time (game time follows the time scale).
    // Stops early when the game quits. Returns the frames stepped.
    long Run(double seconds);
    bool quit() const;
    int fps() const { return fps_; }
    float frameSeconds() const { return 1.0f / static_cast<float>(fps_); }

    // What player.log and analytics.jsonl keep of earlier runs: their newest whole lines.
    static constexpr std::size_t kMostLogBytes = 256 * 1024;

  private:
    int fps_ = 60;
};

// What a second game started on a held data folder says, in one line, before it exits with
// the code returned: it neither reads nor writes the folder.
int SayFolderInUse(const std::string& dataDir, std::ostream& err);

}  // namespace app
