#include "platform/engine/PassList.h"

#include <algorithm>

#include "platform/engine/Assert.h"

namespace engine {

namespace {
template <class Entries>
auto At(Entries& entries, uint64_t order) {
    return std::lower_bound(entries.begin(), entries.end(), order,
                            [](const auto& e, uint64_t o) { return e.order < o; });
}
}  // namespace

void PassList::Add(Component* c, uint64_t order) {
    ENGINE_ASSERT(c != nullptr);  // an empty entry means a removed one
    auto it = At(entries_, order);
    if (it != entries_.end() && it->order == order) {
        if (!it->component) holes_--;
        it->component = c;
        return;
    }
    // Mostly a component that has just started, so the newest: the insert is an append.
    std::size_t at = static_cast<std::size_t>(it - entries_.begin());
    entries_.insert(it, Entry{order, c});
    if (cursor_ != kIdle && at <= cursor_) cursor_++;
}

void PassList::Remove(Component* c, uint64_t order) {
    auto it = At(entries_, order);
    if (it == entries_.end() || it->component != c) return;
    it->component = nullptr;
    holes_++;
    // Many removed between passes (a scene unloading) are swept in one go.
    if (cursor_ == kIdle && holes_ > entries_.size() / 2) Compact();
}

void PassList::Clear() {
    entries_.clear();
    holes_ = 0;
}

void PassList::Compact() {
    if (holes_ == 0 || cursor_ != kIdle) return;
    std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
    holes_ = 0;
}

}  // namespace engine
