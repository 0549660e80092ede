#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace detail {

/// Shared by an object and its references, and freed by the last of them. Main thread only.
struct Lifeline {
    int holders = 1;
    bool alive = true;
};

void LetGo(Lifeline* line);
[[noreturn]] void FailGone(const std::type_info& pointerType);

}  // namespace detail

/// Base of everything that a `Ref` can point to.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    /// False once the object has been destroyed, though its memory lasts to the end of the frame.
    bool IsAlive() const { return lifeline->alive; }

protected:
    Referable() = default;
    ~Referable() {
        Expire();
        detail::LetGo(lifeline);
    }

    void Expire() { lifeline->alive = false; }

private:
    template <class>
    friend class Ref;
    detail::Lifeline* lifeline = new detail::Lifeline;
};

/// A weak reference: it tests false once its object is gone, and throws when used then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object ? static_cast<const Referable*>(object)->lifeline : nullptr) {}
    Ref(T& object) : Ref(&object) {}
    Ref(const Ref& other) : Ref(other.object, other.lifeline) {}
    Ref(Ref&& other) noexcept : object(other.object), lifeline(std::exchange(other.lifeline, nullptr)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}
    ~Ref() {
        if (lifeline) detail::LetGo(lifeline);
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object, other.object);
        std::swap(lifeline, other.lifeline);
        return *this;
    }

    /// The object, or null when there is none any more.
    T* Get() const { return lifeline && lifeline->alive ? object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) detail::FailGone(typeid(T*));
        return *object;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    Ref(T* object, detail::Lifeline* line) : object(object), lifeline(line) {
        if (line) ++line->holders;
    }

    T* object = nullptr;
    detail::Lifeline* lifeline = nullptr;
};

/// Wraps a callback so that it does nothing once `owner` is gone.
template <class Function>
auto WhileAlive(const Referable& owner, Function function) {
    return [ alive = Ref<const Referable>(owner), function = std::move(function) ](
        auto&&... values) mutable requires std::invocable<Function&, decltype(values)...> {
        if (alive) function(std::forward<decltype(values)>(values)...);
    };
}
