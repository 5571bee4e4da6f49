#pragma once
// The data folder in the browser: files live in memory (the page read them back from
// IndexedDB before the game started); every change is copied to IndexedDB at the end of the
// frame it was made in, so a reload or a closed tab keeps it. A copy that storage refuses
// (full, or another tab plays now) puts the folder back to what is stored: the game reads it
// again and the player is told, as when a write fails on a disk.
#include "app/web/SaveSync.h"

namespace web {

// How a copy ended, as the page's storage script reports it.
enum class CopyOutcome {
    Stored = 1,
    Failed = 0,              // nothing of the player's was put back (only the log, say)
    FailedSavesUndone = -1,  // the save or the preferences were put back as stored
    TakenByAnotherTab = -2,  // another tab plays now; this one has stopped
};

class PageStorage {
  public:
    static constexpr const char* kFolder = "/data";

    // Hooks the data folder's writes. One storage a page.
    void Attach();
    // Once a frame: starts a copy when a file changed and none is running.
    void Flush();
    const SaveSync& sync() const { return sync_; }

    static PageStorage* current;  // for the copy's completion, which comes back through C
    void Copied(CopyOutcome outcome);

  private:
    SaveSync sync_;
};

}  // namespace web
