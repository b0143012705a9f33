#pragma once
// Ref<T>: a weak reference to a game object or component. It reads as empty once its target is
// destroyed. While Instantiate copies a hierarchy, a Ref copied into the copy that points inside
// the original hierarchy is redirected to the matching object of the copy.
#include <memory>
#include <type_traits>
#include <unordered_map>

#include "engine/scene/Object.h"

namespace eng {

namespace detail {
using TokenMap = std::unordered_map<const LifeToken*, std::shared_ptr<LifeToken>>;
// Set by the cloner for the duration of one copy.
inline thread_local const TokenMap* activeRemap = nullptr;
inline std::shared_ptr<LifeToken> Remap(const std::shared_ptr<LifeToken>& t) {
    if (activeRemap && t) {
        auto it = activeRemap->find(t.get());
        if (it != activeRemap->end()) return it->second;
    }
    return t;
}
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : token_(p ? p->Token() : nullptr) {}
    Ref(T& p) : token_(p.Token()) {}
    Ref(const Ref& o) : token_(detail::Remap(o.token_)) {}
    Ref(Ref&& o) noexcept = default;
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : token_(detail::Remap(o.RawToken())) {}
    Ref& operator=(const Ref& o) = default;
    Ref& operator=(Ref&& o) noexcept = default;
    Ref& operator=(T* p) {
        token_ = p ? p->Token() : nullptr;
        return *this;
    }

    T* Get() const {
        return token_ && token_->object ? static_cast<T*>(token_->object) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { token_.reset(); }

    const std::shared_ptr<LifeToken>& RawToken() const { return token_; }

private:
    std::shared_ptr<LifeToken> token_;
};

}  // namespace eng
