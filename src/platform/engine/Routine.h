// Routines: C++20 coroutines that the engine resumes on later frames.
//
//   Routine Blink(float s) { co_await Wait(s); ... co_await NextFrame(); ... }
//   auto handle = StartCoroutine(Blink(0.5f));
//
// A routine may co_await another Routine: the inner one runs at once and the outer resumes
// when it ends. The handle returned by Component::StartCoroutine stops it.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace tw {

enum class WaitKind { None, GameTime, RealTime, NextFrame, EndOfFrame, Until, Child };

struct WaitSpec {
    WaitKind kind = WaitKind::None;
    double until = 0;   // GameTime / RealTime target
    int64_t frame = 0;  // frame in which the wait began
};

class Routine {
public:
    struct promise_type {
        WaitSpec wait;
        std::function<bool()> predicate;  // of an Until wait
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<promise_type> parent;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle handle() const { return h_; }
    explicit operator bool() const { return static_cast<bool>(h_); }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    void await_suspend(Handle parent) noexcept {
        parent.promise().wait.kind = WaitKind::Child;
        parent.promise().child = h_;
        h_.promise().parent = parent;
    }
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (h_)
            h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// Identifies one started routine; empty when the routine could not start.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
// The engine reads the wait when the routine has suspended and adds the clock to it.
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    // Field by field: copying a whole spec just built in the frame stalls store forwarding.
    void await_suspend(Routine::Handle h) noexcept {
        WaitSpec& w = h.promise().wait;
        w.kind = kind;
        w.until = seconds;
    }
    void await_resume() const noexcept {}
};

struct UntilAwaiter {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().predicate = std::move(predicate);
        h.promise().wait.kind = WaitKind::Until;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the first frame whose game time has passed `seconds` from now.
inline detail::WaitAwaiter Wait(double seconds) {
    return {WaitKind::GameTime, seconds};
}
// The same on the real (unscaled) clock.
inline detail::WaitAwaiter WaitRealtime(double seconds) {
    return {WaitKind::RealTime, seconds};
}
// Resumes in the next frame.
inline detail::WaitAwaiter NextFrame() {
    return {WaitKind::NextFrame};
}
// Resumes after this frame's updates, routines and tweens, before the frame is drawn.
inline detail::WaitAwaiter EndOfFrame() {
    return {WaitKind::EndOfFrame};
}
// Resumes in the first later frame in which the predicate holds.
inline detail::UntilAwaiter Until(std::function<bool()> predicate) {
    return {std::move(predicate)};
}

}  // namespace tw
