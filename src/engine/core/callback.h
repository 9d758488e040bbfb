#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/lifetime.h"
#include "engine/core/recycled_memory.h"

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
  Callback(Lifetime owner, Function function) : _owner(owner) {
    // An empty function makes an empty callback.
    if constexpr (std::is_constructible_v<bool, const Function&>) {
      if (!static_cast<bool>(function)) return;
    }
    _function = std::allocate_shared<Holder<Function>>(RecyclingAllocator<Stored>(), std::move(function));
  }

  template <class T, class Result, class Base, class... Params>
  Callback(T* owner, Result (Base::*method)(Params...))
      : Callback(owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {}

  /// The function may overwrite or destroy the callback that it is called through.
  void operator()(Args... args) const {
    if (!*this) return;
    const std::shared_ptr<Stored> function = _function;
    function->Call(std::forward<Args>(args)...);
  }

  /// Whether a call would do anything.
  explicit operator bool() const { return _owner.IsAlive() && _function; }

  Lifetime OwnerLifetime() const { return _owner; }

 private:
  struct Stored {
    virtual ~Stored() = default;
    virtual void Call(Args... args) = 0;
  };

  template <class Function>
  struct Holder final : Stored {
    explicit Holder(Function source) : function(std::move(source)) {}
    void Call(Args... args) override { function(std::forward<Args>(args)...); }

    Function function;
  };

  Lifetime _owner;
  std::shared_ptr<Stored> _function;
};

using Action = Callback<>;

}  // namespace engine
