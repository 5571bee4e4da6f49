#pragma once
// The components with work in one per-frame pass, in the order they were added. The world
// keeps it up to date as components start, switch on and off and are destroyed, so a pass
// visits only them and tests no flags. A change made while the pass runs takes effect from
// the next component visited: one listed behind the running one is visited, one listed before
// it waits for the next frame.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

namespace engine {

class Component;

class PassList {
  public:
    void Add(Component* c, uint64_t order);
    void Remove(Component* c, uint64_t order);
    void Clear();
    std::size_t size() const { return entries_.size() - holes_; }

    // Calls visit(c) for each listed component inside one guard: an exception ends that
    // component's call only, is handed to failed(c, e), and the pass goes on with the next.
    template <class Visit, class Failed>
    void Run(Visit visit, Failed failed);

  private:
    struct Entry {
        uint64_t order;
        Component* component;  // nullptr: removed, the slot kept until the next pass
    };
    static constexpr std::size_t kIdle = SIZE_MAX;
    static constexpr std::size_t kAhead = 16;
    void Compact();

    std::vector<Entry> entries_;
    std::size_t holes_ = 0;
    std::size_t cursor_ = kIdle;  // the entry being visited while a pass runs
};

template <class Visit, class Failed>
void PassList::Run(Visit visit, Failed failed) {
    Compact();
    struct EndOfPass {
        std::size_t& cursor;
        ~EndOfPass() { cursor = kIdle; }
    } end{cursor_};
    Component* current = nullptr;
    for (cursor_ = 0; cursor_ < entries_.size();) {
        try {
            for (; cursor_ < entries_.size(); ++cursor_) {
                // Components live apart on the heap: ask for one a few places ahead, so
                // its memory arrives while the ones before it run.
                if (cursor_ + kAhead < entries_.size())
                    __builtin_prefetch(entries_[cursor_ + kAhead].component);
                if ((current = entries_[cursor_].component)) visit(current);
            }
        } catch (const std::exception& e) {
            failed(current, e);
            ++cursor_;
        }
    }
}

}  // namespace engine
