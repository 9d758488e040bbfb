#pragma once

#include <cstddef>
#include <functional>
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
  Callback(Lifetime owner, Function function) : _owner(owner), _function(std::move(function)) {}

  template <class T, class Result, class Base, class... Params>
  Callback(T* owner, Result (Base::*method)(Params...))
      : Callback(owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {}

  /// To call one that may be overwritten meanwhile, take it out first: `std::exchange(_onDone, {})()`.
  void operator()(Args... args) const {
    if (*this) _function(std::forward<Args>(args)...);
  }

  /// Whether a call would do anything.
  explicit operator bool() const { return _owner.IsAlive() && _function; }

  Lifetime OwnerLifetime() const { return _owner; }

 private:
  Lifetime _owner;
  std::function<void(Args...)> _function;
};

using Action = Callback<>;

}  // namespace engine
