#pragma once
// Timed sequences are C++20 coroutines returning Task. Inside one:
//   co_await WaitGame{2};          // game time, stops while the time scale is 0
//   co_await WaitReal{1};  // real time
//   co_await NextFrame{};                // resume on the next frame
//   co_await WaitFor{[&] { return ready; }};  // checked once a frame from the next frame on
//   co_await OtherSequence();            // run another Task to its end
// A Task does nothing until a component starts it (Component::StartSequence); it then runs
// at once up to its first wait, and the engine resumes it between frames.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct SequenceState;

struct WaitGame {
    float seconds = 0;
};
struct WaitReal {
    float seconds = 0;
};
struct NextFrame {};
struct WaitFor {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

enum class WaitKind { None, GameTime, RealTime, Frame, Until, While };

// Called by the awaiters; implemented by the sequence scheduler.
void SuspendSequence(SequenceState* state, std::coroutine_handle<> leaf, WaitKind kind,
                     double seconds, std::function<bool()> condition);

class [[nodiscard]] Task {
  public:
    struct promise_type {
        SequenceState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Task get_return_object() {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(
                    std::coroutine_handle<promise_type> h) noexcept {
                    auto next = h.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        template <class Wait>
        struct WaitAwaiter {
            promise_type* promise;
            WaitKind kind;
            double seconds;
            std::function<bool()> condition;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<> h) {
                SuspendSequence(promise->state, h, kind, seconds, std::move(condition));
            }
            void await_resume() const noexcept {}
        };
        auto await_transform(const WaitGame& w) {
            return WaitAwaiter<WaitGame>{this, WaitKind::GameTime, w.seconds, {}};
        }
        auto await_transform(const WaitReal& w) {
            return WaitAwaiter<WaitReal>{this, WaitKind::RealTime, w.seconds, {}};
        }
        auto await_transform(NextFrame) {
            return WaitAwaiter<NextFrame>{this, WaitKind::Frame, 0, {}};
        }
        auto await_transform(WaitFor w) {
            return WaitAwaiter<WaitFor>{this, WaitKind::Until, 0, std::move(w.condition)};
        }
        auto await_transform(WaitWhile w) {
            return WaitAwaiter<WaitWhile>{this, WaitKind::While, 0, std::move(w.condition)};
        }
        Task&& await_transform(Task&& child) {
            child.handle_.promise().state = state;
            return std::move(child);
        }
    };

    Task() = default;
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Task() {
        if (handle_) handle_.destroy();
    }

    // Awaiting a child Task runs it now and resumes the parent when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

    // For the scheduler.
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

  private:
    explicit Task(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
