/*
 * Simulates the system's share sheet: opening it takes the focus from the world, passes the text
 * to a handler or the log, and queues a close that gives the focus back. A sheet held open skips
 * that queued close and waits for an explicit Close.
 */
#include "platform/android/ShareSheet.h"

#include <cstdint>

#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/World.h"

namespace android {
namespace {

struct SheetState {
    ShareSheet::Handler handler;
    bool open = false;
    bool held = false;
    uint64_t generation = 0;  // a close posted before a Reset belongs to no sheet
};

SheetState& S() {
    static SheetState s;
    return s;
}

}  // namespace

void ShareSheet::SetHandler(Handler handler) {
    S().handler = std::move(handler);
}

void ShareSheet::Open(const SharedText& shared) {
    SheetState& s = S();
    s.open = true;
    engine::World::Get().SetFocused(false);
    if (s.handler)
        s.handler(shared);
    else
        engine::Log::Info("Shared \"" + shared.subject + "\": " + shared.text);
    // Checked after the handler has run, so a handler can still decide to hold the sheet open.
    if (s.held) return;
    engine::MainThreadQueue::Post([generation = s.generation] {
        if (S().generation == generation) Close();
    });
}

void ShareSheet::Close() {
    SheetState& s = S();
    // Makes a second Close harmless: focus is restored only for a sheet that is open.
    if (!s.open) return;
    s.open = false;
    engine::World::Get().SetFocused(true);
}

bool ShareSheet::isOpen() {
    return S().open;
}
void ShareSheet::SetHeldOpen(bool held) {
    S().held = held;
}

void ShareSheet::Reset() {
    SheetState& s = S();
    s.handler = nullptr;
    s.open = false;
    s.held = false;
    s.generation++;
}

}  // namespace android
