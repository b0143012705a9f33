#pragma once
// Timed sequences: C++20 coroutines owned by a component.
//
//   eng::Sequence Splash::StartGame() {
//       co_await eng::Wait(5.0f);          // scaled time: stops while the time scale is 0
//       eng::SceneManager::LoadScene(1);
//   }
//   StartSequence(StartGame());
//
// A sequence runs at once up to its first wait. It stops, and never resumes, when its owner is
// destroyed or its object hidden. Waits in scaled time, real time, frames and physics steps are
// resumed by the engine's frame loop (see docs/frame-order.md).
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

enum class WaitKind { None, Scaled, Realtime, NextFrame, PhysicsStep, Until };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;          // Scaled / Realtime: resume once the clock reaches this
    long long frame = 0;       // NextFrame: resume in a later frame than this
    std::function<bool()> predicate;  // Until
};

class Sequence {
public:
    struct promise_type {
        WaitState wait;
        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return bool(handle_); }

private:
    Handle handle_;
};

namespace detail {
// Fills in the wait of the suspending coroutine; the scheduler decides when to resume it.
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) { h.promise().wait = std::move(state); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits `seconds` of scaled game time.
detail::WaitAwaiter Wait(float seconds);
// Waits `seconds` of real time, going on while the time scale is 0.
detail::WaitAwaiter WaitRealtime(float seconds);
// Resumes in the next frame's sequence pass.
detail::WaitAwaiter NextFrame();
// Resumes in the next physics step, before the world steps.
detail::WaitAwaiter NextPhysicsStep();
// Resumes in the first sequence pass in which `predicate` holds.
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);

// Identifies a running sequence for StopSequence.
struct SequenceHandle {
    unsigned long long id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace eng
