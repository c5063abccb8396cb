#pragma once

#include "engine/base/Ref.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

/// Something that ends at some later frame, and that a routine can wait for: a scene load, a request, a tween.
class Operation : public Object {
public:
    virtual bool IsDone() const = 0;
};

/// What a suspended routine is waiting for.
struct Wait {
    enum class Kind { Frame, FrameEnd, GameTime, RealTime, Operation };

    Kind kind = Kind::Frame;
    double seconds = 0;
    Ref<Operation> operation;
};

inline Wait NextFrame() {
    return {};
}

/// After the late steps of this frame, or of the next when they are past.
inline Wait EndOfFrame() {
    return {Wait::Kind::FrameEnd};
}

/// Both wait at least one frame.
inline Wait Seconds(double seconds) {
    return {Wait::Kind::GameTime, seconds};
}

inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealTime, seconds};
}

/// Until the operation is done or gone, and at least one frame.
inline Wait Done(Ref<Operation> operation) {
    return {Wait::Kind::Operation, 0, operation};
}

/// A timed routine: a coroutine that Component::StartRoutine runs. It can `co_await` one of the waits above, or
/// another Routine, which then runs as part of it.
///
/// Take parameters by value, and never make a capturing lambda a routine: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    class promise_type {
    public:
        promise_type() {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }

        std::suspend_always await_transform(Routine&& inner) {
            nested = inner.Release();
            return {};
        }

        Wait wait;
        Frame nested;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(other.Release()) {}
    ~Routine() {
        if (frame)
            frame.destroy();
    }

    Frame Release() { return std::exchange(frame, nullptr); }

private:
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

}
