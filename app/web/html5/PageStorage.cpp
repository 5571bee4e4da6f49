/*
 * Carries changes in the data folder to the browser's storage. A changed file marks sync_, Flush
 * asks sync_ whether a copy is due and starts the page's script, and the C function at the end
 * brings the outcome back to the attached object through current.
 */
#include "app/web/html5/PageStorage.h"

#include <emscripten/emscripten.h>

#include "game/menu/StoredStateReadBack.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"

namespace web {

PageStorage* PageStorage::current = nullptr;

namespace {

// clang-format off
EM_JS(void, StartCopy, (), { trundloStorage.copyForGame(); });
// clang-format on

}  // namespace

void PageStorage::Attach() {
    current = this;
    // The hook holds this object by its address, so the object must outlive the folder's writes.
    engine::DataFolder::SetAfterChange([this] { sync_.MarkChanged(); });
}

void PageStorage::Flush() {
    if (sync_.StartIfDue()) StartCopy();
}

void PageStorage::Copied(CopyOutcome outcome) {
    bool ok = outcome == CopyOutcome::Stored;
    if (ok && sync_.failuresInARow() > 0)
        engine::Log::Info("Saving to the browser storage works again");
    // One line for a run of failures: the line itself is a change the next copy tries.
    if (!ok && sync_.failuresInARow() == 0 && outcome != CopyOutcome::TakenByAnotherTab)
        engine::Log::Error(
            "Could not save to the browser storage; what it did not take was undone");
    // Recorded after the checks above, which need the run of failures as it stood before this
    // copy.
    sync_.Finished(ok);
    if (outcome == CopyOutcome::FailedSavesUndone) trundlo::ReadStoredStateAgain();
}

}  // namespace web

extern "C" EMSCRIPTEN_KEEPALIVE void trundlo_storage_copied(int outcome) {
    if (web::PageStorage::current)
        web::PageStorage::current->Copied(static_cast<web::CopyOutcome>(outcome));
}
