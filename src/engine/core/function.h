#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/recycled_memory.h"

namespace engine {

template <class Signature>
class Function;

/// A function to call later, like `std::function`, that keeps what it calls in place when that is no larger than a
/// handful of pointers, as the game's lambdas are. A larger one goes to the recycled blocks. It moves but does not
/// copy. An empty `std::function` or null pointer makes an empty one, which must not be called.
template <class Result, class... Args>
class Function<Result(Args...)> {
 public:
  Function() = default;
  Function(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)

  template <class Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, Function> &&
             std::is_invocable_r_v<Result, std::decay_t<Callable>&, Args...>)
  Function(Callable&& callable) {  // NOLINT(google-explicit-constructor)
    using Stored = std::decay_t<Callable>;
    if constexpr (std::is_constructible_v<bool, const Stored&>) {
      if (!static_cast<bool>(callable)) return;
    }
    if constexpr (IsKeptInPlace<Stored>()) {
      ::new (static_cast<void*>(_room)) Stored(std::forward<Callable>(callable));
    } else {
      static_assert(alignof(Stored) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "Recycled blocks are not aligned for it.");
      *reinterpret_cast<Stored**>(_room) =
          ::new (recycled::Take(sizeof(Stored))) Stored(std::forward<Callable>(callable));
    }
    _kind = &kKindOf<Stored>;
  }

  Function(Function&& other) noexcept { TakeFrom(other); }
  Function& operator=(Function&& other) noexcept {
    if (this != &other) {
      Reset();
      TakeFrom(other);
    }
    return *this;
  }
  Function& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }
  Function(const Function&) = delete;
  Function& operator=(const Function&) = delete;
  ~Function() { Reset(); }

  explicit operator bool() const { return _kind != nullptr; }

  Result operator()(Args... args) const { return _kind->call(_room, std::forward<Args>(args)...); }

 private:
  static constexpr std::size_t kRoom = 6 * sizeof(void*);

  /// What is done with what it holds, one table for each type that it can hold.
  struct Kind {
    Result (*call)(const std::byte* room, Args&&... args);
    /// Moves it from one room to another, leaving the first without it.
    void (*move)(std::byte* from, std::byte* to) noexcept;
    void (*destroy)(std::byte* room) noexcept;
  };

  template <class Stored>
  static constexpr bool IsKeptInPlace() {
    return sizeof(Stored) <= kRoom && alignof(Stored) <= alignof(std::max_align_t) &&
           std::is_nothrow_move_constructible_v<Stored>;
  }

  template <class Stored>
  static Stored& Held(const std::byte* room) {
    if constexpr (IsKeptInPlace<Stored>()) {
      return *std::launder(reinterpret_cast<Stored*>(const_cast<std::byte*>(room)));
    } else {
      return **reinterpret_cast<Stored* const*>(room);
    }
  }

  template <class Stored>
  static constexpr Kind kKindOf{
      .call = [](const std::byte* room, Args&&... args) -> Result {
        return static_cast<Result>(Held<Stored>(room)(std::forward<Args>(args)...));
      },
      .move =
          [](std::byte* from, std::byte* to) noexcept {
            if constexpr (IsKeptInPlace<Stored>()) {
              ::new (static_cast<void*>(to)) Stored(std::move(Held<Stored>(from)));
              Held<Stored>(from).~Stored();
            } else {
              *reinterpret_cast<Stored**>(to) = *reinterpret_cast<Stored**>(from);
            }
          },
      .destroy =
          [](std::byte* room) noexcept {
            if constexpr (IsKeptInPlace<Stored>()) {
              Held<Stored>(room).~Stored();
            } else {
              Stored* held = &Held<Stored>(room);
              held->~Stored();
              recycled::GiveBack(held, sizeof(Stored));
            }
          },
  };

  void Reset() {
    if (const Kind* kind = std::exchange(_kind, nullptr)) kind->destroy(_room);
  }

  void TakeFrom(Function& other) {
    if (other._kind == nullptr) return;
    other._kind->move(other._room, _room);
    _kind = std::exchange(other._kind, nullptr);
  }

  alignas(std::max_align_t) mutable std::byte _room[kRoom];
  const Kind* _kind = nullptr;
};

}  // namespace engine
