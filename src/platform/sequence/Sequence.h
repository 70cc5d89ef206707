#pragma once
// Timed sequences as C++20 coroutines. A member function of a component that returns
// Sequence may co_await:
//   Wait(seconds)    resumes in the first later frame whose game time >= start + seconds
//   NextFrame()      resumes in the next frame
//   Until(predicate) resumes in the first later frame where predicate() is true
//   another Sequence runs it to completion first (started at once, in the same frame)
// Start it with host.sequences().Start(...). Only the host's runner resumes it. Pass
// parameters by value and do not use capturing lambdas as coroutines: their captures die.

#include <coroutine>
#include <exception>
#include <functional>

namespace hh {

struct Wait {
    explicit Wait(double s) : seconds(s) {}
    double seconds;
};

struct NextFrame {};

struct Until {
    explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

class Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Time, Frame, Predicate, Child };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double resumeAt = 0.0;         // game time, for Time waits
        long long suspendedFrame = 0;  // frame in which the wait began
        std::function<bool()> predicate;
        Handle child;  // owned until the runner takes it
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(Until until);
        std::suspend_always await_transform(Sequence sub);
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool valid() const { return static_cast<bool>(handle_); }
    // Gives up ownership of the coroutine frame.
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    Handle handle_;
};

}  // namespace hh
