#pragma once

#include <coroutine>
#include <utility>

/// What a routine can wait for. `Seconds` are game time, and last at least until the next frame.
struct Seconds {
    float value = 0;
};
struct NextFrame {};

/// A function that runs in steps over several frames; `Component::StartRoutine` sets it going.
/// g++ 12 miscompiles some coroutines, so await only `Seconds{number or named local}` and `NextFrame{}`, as statements
/// of their own; take parameters by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        float wait = 0;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(Seconds seconds) {
            wait = seconds.value;
            return {};
        }
        std::suspend_always await_transform(NextFrame) { return await_transform(Seconds{0}); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class Routines;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};
