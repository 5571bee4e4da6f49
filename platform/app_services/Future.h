#pragma once
// The result of an asynchronous service call. The service ends it on the main thread (after
// its simulated latency), and every continuation attached with ContinueWithOnMainThread runs
// on the main thread too, on the frame after the end or after attaching to an ended call.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/MainThreadQueue.h"

namespace app_services {

enum class TaskStatus { Running, Completed, Faulted, Canceled };

// The result type of a call that returns nothing.
struct Unit {};

template <class T>
class Future {
  public:
    Future() : state_(std::make_shared<State>()) {}

    TaskStatus status() const { return state_->status; }
    // Ended in any way: completed, faulted or cancelled.
    bool IsCompleted() const { return state_->status != TaskStatus::Running; }
    bool IsCompletedSuccessfully() const { return state_->status == TaskStatus::Completed; }
    bool IsFaulted() const { return state_->status == TaskStatus::Faulted; }
    bool IsCanceled() const { return state_->status == TaskStatus::Canceled; }
    const T& Result() const { return state_->result; }
    const std::string& Error() const { return state_->error; }

    // Runs `fn` with this call once it has ended; the returned call ends when `fn` returns.
    // An exception thrown by `fn` is logged by the main-thread queue and leaves the returned
    // call running, so a chain of steps stops there.
    Future<Unit> ContinueWithOnMainThread(std::function<void(const Future&)> fn) const {
        Future<Unit> next;
        auto continuation = [fn = std::move(fn), next](const Future& ended) {
            fn(ended);
            next.Complete({});
        };
        if (IsCompleted()) {
            Post(*this, std::move(continuation));
        } else {
            state_->continuations.push_back(std::move(continuation));
        }
        return next;
    }

    // Service side.
    void Complete(T result) const { End(TaskStatus::Completed, std::move(result), {}); }
    void Fail(std::string error) const { End(TaskStatus::Faulted, T{}, std::move(error)); }
    void Cancel() const { End(TaskStatus::Canceled, T{}, {}); }

  private:
    using Continuation = std::function<void(const Future&)>;
    struct State {
        TaskStatus status = TaskStatus::Running;
        T result{};
        std::string error;
        std::vector<Continuation> continuations;
    };

    void End(TaskStatus status, T result, std::string error) const {
        if (IsCompleted()) return;
        state_->status = status;
        state_->result = std::move(result);
        state_->error = std::move(error);
        auto waiting = std::exchange(state_->continuations, {});
        for (auto& c : waiting) Post(*this, std::move(c));
    }
    static void Post(const Future& ended, Continuation c) {
        engine::MainThreadQueue::Post([ended, c = std::move(c)] { c(ended); });
    }

    std::shared_ptr<State> state_;
};

// A call that ends by itself after `latencySeconds` of real time, through `end`.
template <class T>
Future<T> EndLater(double latencySeconds, std::function<void(const Future<T>&)> end) {
    Future<T> call;
    engine::MainThreadQueue::Post([call, end = std::move(end)] { end(call); }, latencySeconds);
    return call;
}

}  // namespace app_services
