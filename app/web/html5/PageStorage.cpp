/*
 * Saves the data folder to the browser's storage without holding up the game. A change only marks
 * sync_; Flush later starts the copy, and its completion returns through the exported C function
 * to Copied, by way of current.
 */
#include "app/web/html5/PageStorage.h"

#include <emscripten/emscripten.h>

#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"

namespace web {

PageStorage* PageStorage::current = nullptr;

namespace {

// clang-format off
EM_JS(void, StartCopy, (), {
    FS.syncfs(false, function(err) {
        if (err) console.error('TRUNDLO: saving to the browser storage failed: ' + err);
        Module._trundlo_storage_copied(err ? 0 : 1);
    });
});
// clang-format on

}  // namespace

void PageStorage::Attach() {
    current = this;
    engine::DataFolder::SetAfterChange([this] { sync_.MarkChanged(); });
}

void PageStorage::Flush() {
    if (sync_.StartIfDue()) StartCopy();
}

void PageStorage::Copied(bool ok) {
    // The failure count is read before Finished hears of this result, so a run of failures is
    // logged at its start only.
    if (!ok && sync_.failures() == 0)
        engine::Log::Error("Could not save to the browser storage; trying again");
    sync_.Finished(ok);
}

}  // namespace web

extern "C" EMSCRIPTEN_KEEPALIVE void trundlo_storage_copied(int ok) {
    if (web::PageStorage::current) web::PageStorage::current->Copied(ok != 0);
}
