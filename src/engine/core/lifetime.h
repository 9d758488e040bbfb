#pragma once

#include <array>
#include <cstdint>

namespace engine {

class Owner;

/// Tells whether an `Owner` still lives. A small value that stays safe to ask for ever, across engines too.
///
/// Whatever takes an owner takes a `Lifetime`, so `this`, any `Owner` and any `Ref` can be passed.
class Lifetime {
 public:
  /// The lifetime of nothing: never alive.
  constexpr Lifetime() = default;
  Lifetime(const Owner& owner);
  Lifetime(const Owner* owner);

  bool IsAlive() const { return _generations[_slot] == _generation; }
  /// How many lifetimes have ended so far, in all engines: a list of lifetimes that were all alive when it was last
  /// read still is, if it has not changed since.
  static uint64_t EndCount() { return _endCount; }

  bool operator==(const Lifetime&) const = default;

 private:
  friend class Owner;

  static constexpr uint32_t kSlotCount = 1U << 20;

  static Lifetime Begin();
  void End() const;

  /// A slot's generation rises when its owner dies. Slot 0 is never handed out and stays at generation 0.
  static inline constinit std::array<uint32_t, kSlotCount> _generations{};
  static inline constinit uint64_t _endCount = 0;

  uint32_t _slot = 0;
  uint32_t _generation = 1;
};

/// Base of everything that a `Ref` can point at and that can own subscriptions, tweens and routines.
/// Main thread only.
class Owner {
 public:
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  virtual ~Owner() { Expire(); }

 protected:
  Owner() : _lifetime(Lifetime::Begin()) {}

  /// Empties every `Ref` to this and drops all that it owns, ahead of the destructor.
  void Expire() { _lifetime.End(); }

  /// Expires and begins a new life.
  void Renew() {
    Expire();
    _lifetime = Lifetime::Begin();
  }

 private:
  friend class Lifetime;

  Lifetime _lifetime;
};

/// An owner for one stretch of an object's life, such as one life of a pooled unit: `Renew` drops all the work
/// that was started in its name. Keep it as a member, so that it also ends with the object.
class Scope final : public Owner {
 public:
  Scope() = default;

  using Owner::Renew;
};

/// The owner of work that outlives whoever starts it. Such work captures only values and `Ref`s.
Lifetime EngineLifetime();

inline Lifetime::Lifetime(const Owner& owner) : Lifetime(owner._lifetime) {}

inline Lifetime::Lifetime(const Owner* owner) : Lifetime(owner != nullptr ? owner->_lifetime : Lifetime()) {}

}  // namespace engine
