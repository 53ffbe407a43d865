#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace orvessa {

template <class Signature>
class Delegate;

// A callable with an identity, so that a registry can find it again to remove it. Two
// delegates are equal when they bind the same object and the same member function, or the
// same free function. A delegate made from any other callable (a lambda, a std::function) is
// equal only to its own copies: keep the delegate to remove it later. An empty delegate
// stands for "no callback" and equals only other empty delegates.
template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <class C>
  Delegate(C* target, R (C::*method)(Args...)) {
    if (!target || !method) return;
    call_ = [target, method](Args... args) -> R {
      return (target->*method)(std::forward<Args>(args)...);
    };
    key_ = std::make_shared<MemberKey<C, R (C::*)(Args...)>>(target, method);
  }
  template <class C>
  Delegate(const C* target, R (C::*method)(Args...) const) {
    if (!target || !method) return;
    call_ = [target, method](Args... args) -> R {
      return (target->*method)(std::forward<Args>(args)...);
    };
    key_ = std::make_shared<MemberKey<const C, R (C::*)(Args...) const>>(target, method);
  }
  Delegate(R (*function)(Args...)) {
    if (!function) return;
    call_ = function;
    key_ = std::make_shared<FunctionKey>(function);
  }
  // Any other callable; its identity is this delegate and its copies.
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                              std::is_invocable_r_v<R, F&, Args...>>>
  explicit Delegate(F&& callable) : call_(std::forward<F>(callable)) {
    if (call_) key_ = std::make_shared<UniqueKey>();
  }

  explicit operator bool() const { return static_cast<bool>(call_); }

  // Calling an empty delegate throws std::bad_function_call.
  R operator()(Args... args) const { return call_(std::forward<Args>(args)...); }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    if (a.key_ == b.key_) return true;
    return a.key_ && b.key_ && a.key_->Equals(*b.key_);
  }

 private:
  struct Key {
    virtual ~Key() = default;
    virtual bool Equals(const Key& other) const = 0;
  };
  template <class Target, class Method>
  struct MemberKey final : Key {
    MemberKey(Target* t, Method m) : target(t), method(m) {}
    bool Equals(const Key& other) const override {
      const auto* same = dynamic_cast<const MemberKey*>(&other);
      return same && same->target == target && same->method == method;
    }
    Target* target;
    Method method;
  };
  struct FunctionKey final : Key {
    explicit FunctionKey(R (*f)(Args...)) : function(f) {}
    bool Equals(const Key& other) const override {
      const auto* same = dynamic_cast<const FunctionKey*>(&other);
      return same && same->function == function;
    }
    R (*function)(Args...);
  };
  // Equal only to itself, which operator== already checks by address.
  struct UniqueKey final : Key {
    bool Equals(const Key&) const override { return false; }
  };

  std::function<R(Args...)> call_;
  std::shared_ptr<const Key> key_;
};

// True for the types that hold a callback and can be empty: std::function and Delegate.
template <class T>
inline constexpr bool IsDelegateType = false;
template <class Signature>
inline constexpr bool IsDelegateType<std::function<Signature>> = true;
template <class Signature>
inline constexpr bool IsDelegateType<Delegate<Signature>> = true;

}  // namespace orvessa
