#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/lifetime.h"
#include "engine/core/recycled_memory.h"

namespace engine {

/// The part of an `Event` that does not depend on its arguments.
class EventBase {
 public:
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;

  /// Removes the latest subscription of that method by that owner, if there is one.
  template <class Method>
    requires std::is_member_function_pointer_v<Method>
  void Remove(Lifetime owner, Method method) {
    RemoveLast(owner, IdOf(method));
  }

  void RemoveAll(Lifetime owner);
  void Clear() {
    _handlers.reset();
    _spare.reset();
  }

  /// Subscriptions whose owner lives.
  size_t Count() const;
  bool IsEmpty() const { return Count() == 0; }

  /// `Count` over every event there is, for leak checks.
  static size_t TotalCount();

 protected:
  /// The bytes of a pointer to a member function; all zero for any other function.
  using MethodId = std::array<std::byte, 2 * sizeof(void*)>;

  struct Handler {
    virtual ~Handler() = default;

    Lifetime owner;
    MethodId method{};
    bool once = false;
  };

  using Handlers = std::vector<std::shared_ptr<Handler>, RecyclingAllocator<std::shared_ptr<Handler>>>;

  EventBase();
  ~EventBase();

  template <class Method>
  static MethodId IdOf(Method method) {
    static_assert(sizeof(Method) == sizeof(MethodId));
    MethodId id;
    std::memcpy(id.data(), static_cast<const void*>(&method), sizeof(MethodId));
    return id;
  }

  void Append(std::shared_ptr<Handler> handler);

  /// Keeps the present handlers alive and in place, whatever happens to the event meanwhile.
  std::shared_ptr<const Handlers> Snapshot() const { return _handlers; }

 private:
  void RemoveLast(Lifetime owner, const MethodId& method);
  Handlers& Edit();

  /// Copied on write while a call walks it.
  std::shared_ptr<Handlers> _handlers;
  /// The list that was left to a call by the last copy, for the next copy to reuse.
  std::shared_ptr<Handlers> _spare;
  /// All events are linked, for `TotalCount`.
  EventBase* _previous = nullptr;
  EventBase* _next = nullptr;
};

/// A multicast notification. Handlers are called in subscription order over a snapshot: one added during a call
/// waits for the next, one removed during a call is still called. A handler is dropped when its owner dies, and
/// one that throws is reported as a fault without keeping the others from running.
///
/// A handler takes either all of the arguments or none.
template <class... Args>
class Event : public EventBase {
 public:
  Event() = default;

  /// `event.Add(this, &Hud::OnDefeated)`; the same pair removes it.
  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Add(T* owner, Method method) {
    Subscribe(owner, Bind(owner, method), IdOf(method), false);
  }

  /// `event.Add(this, [this] { ... })`; `RemoveAll` removes it.
  template <class Function>
    requires(!std::is_member_function_pointer_v<Function>)
  void Add(Lifetime owner, Function function) {
    Subscribe(owner, std::move(function), {}, false);
  }

  /// As `Add`, for the next call only.
  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  void AddOnce(T* owner, Method method) {
    Subscribe(owner, Bind(owner, method), IdOf(method), true);
  }

  template <class Function>
    requires(!std::is_member_function_pointer_v<Function>)
  void AddOnce(Lifetime owner, Function function) {
    Subscribe(owner, std::move(function), {}, true);
  }

  void Invoke(Args... args) const {
    const auto handlers = Snapshot();
    if (!handlers) return;
    for (const auto& handler : *handlers) {
      if (!handler->owner.IsAlive()) continue;
      if (handler->once) handler->owner = {};
      Guarded("an event handler", [&] { static_cast<Receiver&>(*handler).Call(args...); });
    }
  }

 private:
  struct Receiver : Handler {
    virtual void Call(Args... args) = 0;
  };

  template <class Function>
  struct FunctionReceiver final : Receiver {
    explicit FunctionReceiver(Function source) : function(std::move(source)) {}

    void Call([[maybe_unused]] Args... args) override {
      if constexpr (std::is_invocable_v<Function&, Args...>) {
        function(std::forward<Args>(args)...);
      } else {
        function();
      }
    }

    Function function;
  };

  template <class T, class Method>
  static auto Bind(T* owner, Method method) {
    if constexpr (std::is_invocable_v<Method, T*, Args...>) {
      return [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); };
    } else {
      return [owner, method] { (owner->*method)(); };
    }
  }

  template <class Function>
  void Subscribe(Lifetime owner, Function function, const MethodId& method, bool once) {
    std::shared_ptr<Handler> handler =
        std::allocate_shared<FunctionReceiver<Function>>(RecyclingAllocator<Handler>(), std::move(function));
    handler->owner = owner;
    handler->method = method;
    handler->once = once;
    Append(std::move(handler));
  }
};

}  // namespace engine
