#pragma once
// When the data folder, which lives in memory in a browser, is copied to the browser's
// storage. Every change marks it; at most one copy runs at a time, and a change made while a
// copy runs starts another once it is done, so the last save always reaches storage. A failed
// copy puts the folder back to what storage holds, so it is not tried again on its own: the
// next change starts the next copy.
namespace web {

class SaveSync {
  public:
    // A file of the data folder changed.
    void MarkChanged() { changed_ = true; }
    // Once a frame: true when a copy should start now (and it is then counted as running).
    bool StartIfDue();
    // The running copy ended.
    void Finished(bool ok);

    bool running() const { return running_; }
    // Nothing changed since the last copy, and it succeeded.
    bool settled() const { return !changed_ && !running_ && failuresInARow_ == 0; }
    int copies() const { return copies_; }
    int failures() const { return failures_; }
    // Failed copies since the last one that succeeded.
    int failuresInARow() const { return failuresInARow_; }

  private:
    bool changed_ = false;
    bool running_ = false;
    int copies_ = 0, failures_ = 0, failuresInARow_ = 0;
};

}  // namespace web
