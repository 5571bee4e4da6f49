#pragma once
// Work handed to the main thread: SDK completions are posted here and run between
// frames, once their simulated latency (in real time) has passed. Posting is thread-safe.
#include <functional>

namespace engine {

class MainThreadQueue {
  public:
    // Runs `fn` at the first frame at least `delayRealSeconds` of real time from now.
    static void Post(std::function<void()> fn, double delayRealSeconds = 0);
    // Host side: runs every item that is due, in order of due time, then posting order.
    static void Drain(double realNow);
    static std::size_t PendingCount();
    static void Clear();
};

}  // namespace engine
