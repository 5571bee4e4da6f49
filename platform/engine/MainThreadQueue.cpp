/*
 * Holds callbacks until their real-time deadline and runs them on the thread that calls Drain. One
 * static queue behind one mutex serves every method. Drain takes the due items out under the lock
 * but runs them after releasing it, so a callback may call Post without deadlocking; what it posts
 * waits for a later Drain.
 */
#include "platform/engine/MainThreadQueue.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace engine {
namespace {

struct Item {
    double due;
    uint64_t seq;
    std::function<void()> fn;
};

struct Queue {
    std::mutex mutex;
    std::vector<Item> items;
    uint64_t nextSeq = 0;
};

Queue& Q() {
    static Queue q;
    return q;
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> fn, double delayRealSeconds) {
    Queue& q = Q();
    std::lock_guard lock(q.mutex);
    q.items.push_back(
        {Time::RealTime() + std::max(0.0, delayRealSeconds), q.nextSeq++, std::move(fn)});
}

void MainThreadQueue::Drain(double realNow) {
    Queue& q = Q();
    std::vector<Item> due;
    {
        std::lock_guard lock(q.mutex);
        // Waiting items gather at the front and due ones at the tail, ready to be moved out. The
        // 1e-9 slack absorbs rounding in the clock sums.
        auto split = std::stable_partition(q.items.begin(), q.items.end(),
                                           [&](const Item& i) { return i.due > realNow + 1e-9; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(q.items.end()));
        q.items.erase(split, q.items.end());
    }
    std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
        // Equal due times fall back to the posting number, since std::sort is not stable.
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (auto& item : due) World::Guarded("main-thread queue", item.fn);
}

std::size_t MainThreadQueue::PendingCount() {
    std::lock_guard lock(Q().mutex);
    return Q().items.size();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(Q().mutex);
    Q().items.clear();
}

}  // namespace engine
