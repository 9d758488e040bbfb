#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/lifetime.h"

namespace engine {

/// A function that is handed to someone else to call later, together with its owner:
/// `Drop(point, {this, [this] { Land(); }})` or `{this, &Hand::OnLanded}`.
/// Calling it does nothing when it is empty or its owner has died, so nobody needs to check first.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <std::invocable<Args...> Function>
  Callback(Lifetime owner, Function function)
      : _owner(owner), _function(std::make_shared<Stored>(std::move(function))) {}

  template <class T, class Result, class Base, class... Params>
  Callback(T* owner, Result (Base::*method)(Params...))
      : Callback(owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {}

  /// The function may overwrite or destroy the callback that it is called through.
  void operator()(Args... args) const {
    if (!*this) return;
    const std::shared_ptr<Stored> function = _function;
    (*function)(std::forward<Args>(args)...);
  }

  /// Whether a call would do anything.
  explicit operator bool() const { return _owner.IsAlive() && _function && *_function; }

  Lifetime OwnerLifetime() const { return _owner; }

 private:
  using Stored = std::function<void(Args...)>;

  Lifetime _owner;
  std::shared_ptr<Stored> _function;
};

using Action = Callback<>;

}  // namespace engine
