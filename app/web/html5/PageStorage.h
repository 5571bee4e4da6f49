#pragma once
// The data folder in the browser: files live in memory (the page mounted the folder on
// IndexedDB and read it back before the game started); every change is copied to IndexedDB
// at the end of the frame it was made in, so a reload or a closed tab keeps it.
#include "app/web/SaveSync.h"

namespace web {

class PageStorage {
  public:
    static constexpr const char* kFolder = "/data";

    // Hooks the data folder's writes. One storage a page.
    void Attach();
    // Once a frame: starts a copy when a file changed and none is running.
    void Flush();
    const SaveSync& sync() const { return sync_; }

    static PageStorage* current;  // for the copy's completion, which comes back through C
    void Copied(bool ok);

  private:
    SaveSync sync_;
};

}  // namespace web
