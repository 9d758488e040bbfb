#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/event.h"
#include "foundation/layer.h"
#include "foundation/stats/observable_collection.h"

namespace foundation {

/// A stat was read or written as a type that it does not hold.
class InvalidCastError : public std::logic_error {
 public:
  InvalidCastError(const std::type_info& from, const std::type_info& to);
};

/// What reading a stat gives: a list, dictionary or record is the live object, anything else a copy.
template <class T>
using StatValue = std::conditional_t<ObservableModel<T>, T&, T>;

/// What a kind of stat takes through `BaseStat::Set`: each kind is `Writable` of exactly what it takes.
template <class T>
class Writable {
 public:
  /// Tells whether that changed the stat.
  virtual bool Write(const T& value) = 0;

 protected:
  Writable() = default;
  ~Writable() = default;
  Writable(const Writable&) = default;
  Writable& operator=(const Writable&) = default;
};

/// One value of the player's data. It knows its type, and whether it has changed since it was last saved.
class BaseStat : public Owner {
 public:
  /// Throws `InvalidCastError` unless `T` is exactly the stat's type.
  template <class T>
  StatValue<T> Get() {
    ValidateType(typeid(T));
    return *static_cast<T*>(Storage());
  }

  /// Tells whether that changed the stat. Throws `InvalidCastError` for a type that the stat does not take. Any text
  /// is taken as a `std::string`.
  template <class T>
  bool Set(const T& value) {
    using Written = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, T>;
    auto* writable = dynamic_cast<Writable<Written>*>(this);
    if (writable == nullptr) throw InvalidCastError(typeid(Written), GetStatType());
    return writable->Write(Written(value));
  }

  virtual const std::type_info& GetStatType() const = 0;
  void ValidateType(const std::type_info& type) const;

  bool IsDirty() const { return _isDirty; }
  /// True raises `Changed`, also when the stat was dirty already.
  void SetDirty(bool dirty);
  Event<>& Changed() { return _changed; }

  /// Writes the one entry of the preferences that holds this stat.
  virtual void Save(std::string_view key) const = 0;
  /// Takes the entry as it is, unclamped and without `Changed`. False, and nothing changes, if it is unreadable.
  virtual bool Load(std::string_view key) = 0;

 protected:
  BaseStat() = default;

 private:
  /// Points at a value of `GetStatType`.
  virtual void* Storage() = 0;

  Event<> _changed;
  bool _isDirty = false;
};

}  // namespace foundation
