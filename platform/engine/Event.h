#pragma once
// A list of listeners, as buttons and services expose them. Listeners added or removed
// while the event runs take effect from its next run.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;
    using Id = int;

    Id Subscribe(Listener l) {
        listeners_.emplace_back(++lastId_, std::move(l));
        return lastId_;
    }
    void Unsubscribe(Id id) {
        std::erase_if(listeners_, [id](auto& p) { return p.first == id; });
    }
    void UnsubscribeAll() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& [id, l] : copy)
            if (l) l(args...);
    }

  private:
    std::vector<std::pair<Id, Listener>> listeners_;
    Id lastId_ = 0;
};

}  // namespace engine
