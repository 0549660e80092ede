#pragma once

#include <atomic>

namespace detail {

/// Fills an empty slot under a lock, and has the current world empty it again when it ends.
void* CreateSingleton(std::atomic<void*>& slot, void* (*make)(), void (*destroy)(void*));

/// A number that differs for each world that this process makes.
unsigned WorldSerial();

}  // namespace detail

/// Base of a plain manager: there is one `T`, made on first use and owned by the current world.
template <class T>
class Singleton {
public:
    static T& Instance() {
        void* instance = slot.load(std::memory_order_acquire);
        if (!instance) {
            instance = detail::CreateSingleton(
                slot, []() -> void* { return new T(); }, [](void* made) { delete static_cast<T*>(made); });
        }
        return *static_cast<T*>(instance);
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    inline static std::atomic<void*> slot{nullptr};
};

/// A static variable that starts afresh with each world, as it would with each run of the program.
template <class T>
class PerWorld {
public:
    explicit PerWorld(T initial = {}) : initial(initial), value(initial) {}

    T& operator*() {
        if (serial != detail::WorldSerial()) {
            serial = detail::WorldSerial();
            value = initial;
        }
        return value;
    }
    T* operator->() { return &**this; }

private:
    T initial;
    T value;
    unsigned serial = 0;
};
