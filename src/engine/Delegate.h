#pragma once

#include <array>
#include <atomic>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/Object.h"

namespace engine {

namespace detail {
inline uint64_t NextDelegateId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

// The life of a bound node or component, so a call after it is gone is caught.
template <class T>
std::shared_ptr<LifeToken> LifeOf(const T* target) {
    if constexpr (std::is_convertible_v<const T*, const Object*>) {
        if (target) return static_cast<const Object*>(target)->Token();
    }
    return nullptr;
}
}  // namespace detail

template <class Sig>
class Delegate;

// A callable that compares: the same member function on the same object compares equal; a lambda or
// other callable keeps the identity it got when wrapped (copies of the delegate share it).
// Bound to a node or component, it expires with its target: calling it then throws DeadRefError.
template <class R, class... A>
class Delegate<R(A...)> final {
public:
    Delegate() = default;

    template <class T>
    Delegate(T* target, R (T::*method)(A...), std::string name = {})
        : fn_([target, method](A... a) -> R { return (target->*method)(std::forward<A>(a)...); }),
          target_(target),
          life_(detail::LifeOf(target)),
          methodType_(&typeid(method)),
          name_(name.empty() ? typeid(method).name() : std::move(name)) {
        static_assert(sizeof(method) <= sizeof(method_));
        std::memcpy(method_.data(), &method, sizeof(method));
    }

    template <class T>
    Delegate(const T* target, R (T::*method)(A...) const, std::string name = {})
        : fn_([target, method](A... a) -> R { return (target->*method)(std::forward<A>(a)...); }),
          target_(target),
          life_(detail::LifeOf(target)),
          methodType_(&typeid(method)),
          name_(name.empty() ? typeid(method).name() : std::move(name)) {
        static_assert(sizeof(method) <= sizeof(method_));
        std::memcpy(method_.data(), &method, sizeof(method));
    }

    Delegate(R (*function)(A...), std::string name = {})
        : fn_(function),
          target_(reinterpret_cast<const void*>(function)),
          methodType_(&typeid(function)),
          name_(name.empty() ? "function" : std::move(name)) {}

    template <class F>
        requires(!std::same_as<std::decay_t<F>, Delegate> && std::is_invocable_r_v<R, F&, A...> &&
                 !std::is_pointer_v<std::decay_t<F>>)
    Delegate(F&& callable, std::string name = {})
        : fn_(std::forward<F>(callable)), id_(detail::NextDelegateId()), name_(name.empty() ? "lambda" : std::move(name)) {}

    R operator()(A... a) const {
        if (Expired()) throw DeadRefError();
        return fn_(std::forward<A>(a)...);
    }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    // Its bound node or component is gone.
    bool Expired() const { return life_ && !life_->alive; }

    bool operator==(const Delegate& o) const {
        if (!fn_ || !o.fn_) return !fn_ && !o.fn_;
        if (id_ != 0 || o.id_ != 0) return id_ == o.id_;
        return target_ == o.target_ && methodType_ && o.methodType_ && *methodType_ == *o.methodType_ &&
               method_ == o.method_;
    }

    // The name of the function it calls, for diagnostics.
    const std::string& Name() const { return name_; }
    const void* Target() const { return target_; }

private:
    std::function<R(A...)> fn_;
    const void* target_ = nullptr;
    std::shared_ptr<LifeToken> life_;
    std::array<unsigned char, 2 * sizeof(void*)> method_{};
    const std::type_info* methodType_ = nullptr;
    uint64_t id_ = 0;
    std::string name_;
};

// Binds a member function: Bind(this, &Foo::OnTick).
template <class T, class R, class... A>
Delegate<R(A...)> Bind(T* target, R (T::*method)(A...), std::string name = {}) {
    return Delegate<R(A...)>(target, method, std::move(name));
}

template <class T, class R, class... A>
Delegate<R(A...)> Bind(const T* target, R (T::*method)(A...) const, std::string name = {}) {
    return Delegate<R(A...)>(target, method, std::move(name));
}

using Action = Delegate<void()>;

}  // namespace engine
