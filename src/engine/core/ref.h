#pragma once

#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include "engine/core/lifetime.h"

namespace engine {

/// Thrown when an empty `Ref` is used.
class EmptyRefError : public std::logic_error {
 public:
  EmptyRefError() : std::logic_error("Used a reference that is empty or whose target was destroyed.") {}
};

/// A handle that reads as empty once its target is destroyed. Whatever is kept beyond the current call is one of
/// these; a raw pointer or reference never lives across a `co_await` or in a callback.
///
/// `T` is an `Owner`, or an interface that an `Owner` implements. A member of this type needs `T` only declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U* target) : _target(target), _lifetime(LifetimeOf(target)) {}

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U& target) : Ref(&target) {}

  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : _target(other.Get()), _lifetime(other) {}

  /// The target, or null.
  T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }

  T* operator->() const { return &**this; }

  T& operator*() const {
    if (!_lifetime.IsAlive()) throw EmptyRefError();
    return *_target;
  }

  explicit operator bool() const { return _lifetime.IsAlive(); }

  /// Lets a `Ref` stand wherever an owner is asked for.
  operator Lifetime() const { return _lifetime; }

  /// The same target as a `U`; empty if it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  /// All empty references are equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  template <class U>
  static Lifetime LifetimeOf(U* target) {
    if constexpr (std::is_convertible_v<U*, const Owner*>) {
      return target;
    } else {
      return dynamic_cast<const Owner*>(target);
    }
  }

  T* _target = nullptr;
  Lifetime _lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
  requires std::is_polymorphic_v<T>
Ref(T&) -> Ref<T>;

}  // namespace engine
