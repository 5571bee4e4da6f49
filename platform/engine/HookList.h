#pragma once
// Hooks the world calls at a fixed point of every frame, by id. A hook added while the list
// runs first runs on the next frame; one removed while it runs is not called after that.
// Running copies nothing, so a settled frame allocates nothing here.
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/engine/Assert.h"

namespace engine {

template <class Fn>
class HookList {
  public:
    void Add(int id, Fn fn) {
        ENGINE_ASSERT(id != 0);  // 0 marks a removed hook
        (running_ ? added_ : hooks_).push_back({id, std::move(fn)});
    }

    void Remove(int id) {
        for (auto& h : added_)
            if (h.id == id) h.id = 0;
        for (auto& h : hooks_)
            if (h.id == id) h.id = 0;  // a running hook is kept alive to the end of the run
        if (!running_) Settle();
    }

    bool Has(int id) const {
        auto match = [id](const Hook& h) { return h.id == id; };
        return id != 0 && (std::any_of(hooks_.begin(), hooks_.end(), match) ||
                           std::any_of(added_.begin(), added_.end(), match));
    }

    // Calls visit(fn) for each hook, in the order they were added.
    template <class Visit>
    void Run(Visit visit) {
        running_ = true;
        struct EndOfRun {
            HookList& list;
            ~EndOfRun() {
                list.running_ = false;
                list.Settle();
            }
        } end{*this};
        for (std::size_t i = 0; i < hooks_.size(); ++i)
            if (hooks_[i].id != 0) visit(hooks_[i].fn);
    }

    void Clear() {
        hooks_.clear();
        added_.clear();
    }

  private:
    struct Hook {
        int id;
        Fn fn;
    };
    void Settle() {
        std::erase_if(hooks_, [](const Hook& h) { return h.id == 0; });
        for (auto& h : added_)
            if (h.id != 0) hooks_.push_back(std::move(h));
        added_.clear();
    }

    std::vector<Hook> hooks_;
    std::vector<Hook> added_;
    bool running_ = false;
};

}  // namespace engine
