#pragma once
// When the data folder, which lives in memory in a browser, is copied to the browser's
// storage. Every change marks it; at most one copy runs at a time, and a change made while a
// copy runs starts another once it is done, so the last save always reaches storage.
namespace web {

class SaveSync {
  public:
    // A file of the data folder changed.
    void MarkChanged() { changed_ = true; }
    // Once a frame: true when a copy should start now (and it is then counted as running).
    bool StartIfDue();
    // The running copy ended. A failed one is tried again at the next chance.
    void Finished(bool ok);

    bool running() const { return running_; }
    // Nothing changed since the last copy that succeeded began.
    bool settled() const { return !changed_ && !running_; }
    int copies() const { return copies_; }
    int failures() const { return failures_; }

  private:
    bool changed_ = false;
    bool running_ = false;
    int copies_ = 0, failures_ = 0;
};

}  // namespace web
