#pragma once
// RuntimeState<T>: a member that belongs to one live object and never travels with a copy.
// Copying its holder gives the copy a fresh T{} (value-initialised: zero, empty, or a struct's
// own member initialisers), so a component whose copy must start unsubscribed, unregistered and
// at rest copies with `= default` and never lists its fields a second time. Instantiate copies
// components with their copy constructors; this is what keeps a template's copy clean of the
// original's listeners, sound voices, physics bodies and play heads.
//
// Moving keeps the value: a vector that grows moves its elements, and they stay the same objects.
// Assigning a holder's fields to another leaves the target's own run-time state alone.
//
// For class types the wrapper is-a T (`onClick.Connect(...)` reads as before); scalars and
// pointers convert to T& and take `=`, `->` and `*`. A fresh value other than T{} belongs in a
// small struct with member initialisers, wrapped whole.
#include <type_traits>
#include <utility>

namespace eng {

template <class T, bool = std::is_class_v<T>>
class RuntimeState;

template <class T>
class RuntimeState<T, true> : public T {
public:
    RuntimeState() : T() {}
    explicit RuntimeState(const T& v) : T(v) {}
    explicit RuntimeState(T&& v) : T(std::move(v)) {}
    RuntimeState(const RuntimeState&) : T() {}
    RuntimeState(RuntimeState&& o) noexcept(std::is_nothrow_move_constructible_v<T>)
        : T(static_cast<T&&>(o)) {}
    RuntimeState& operator=(const RuntimeState&) { return *this; }
    RuntimeState& operator=(RuntimeState&& o) noexcept(std::is_nothrow_move_assignable_v<T>) {
        T::operator=(static_cast<T&&>(o));
        return *this;
    }
    using T::operator=;
};

template <class T>
class RuntimeState<T, false> {
public:
    RuntimeState() = default;
    RuntimeState(T v) : value_(v) {}
    RuntimeState(const RuntimeState&) {}
    RuntimeState(RuntimeState&& o) noexcept : value_(o.value_) {}
    RuntimeState& operator=(const RuntimeState&) { return *this; }
    RuntimeState& operator=(RuntimeState&& o) noexcept {
        value_ = o.value_;
        return *this;
    }
    RuntimeState& operator=(T v) {
        value_ = v;
        return *this;
    }

    template <class U>
    RuntimeState& operator+=(const U& v) {
        value_ += v;
        return *this;
    }
    template <class U>
    RuntimeState& operator-=(const U& v) {
        value_ -= v;
        return *this;
    }

    operator T&() { return value_; }
    operator const T&() const { return value_; }
    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T operator->() const requires std::is_pointer_v<T> { return value_; }

private:
    T value_{};
};

}  // namespace eng
