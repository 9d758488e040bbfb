#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/date.h"
#include "engine/storage/preferences.h"
#include "foundation/stats/base_stat.h"

namespace foundation {

/// The date that an entry of the preferences stands for, if any: a tick count, alone or with flags in its two top bits.
std::optional<UtcTime> FindStoredDate(std::string_view key);

/// A stat that holds one plain value, and takes one of the same type.
template <class T>
class ValueStat : public BaseStat, public Writable<T> {
 public:
  explicit ValueStat(T current) : _current(std::move(current)) {}

  const T& Current() const { return _current; }
  const std::type_info& GetStatType() const final { return typeid(T); }

  void Save(std::string_view key) const final {
    if constexpr (kIsDate) {
      Preferences::Set(key, TickCount(_current));
    } else {
      Preferences::Set(key, _current);
    }
  }

  bool Load(std::string_view key) final {
    std::optional<T> stored;
    if constexpr (kIsDate) {
      stored = FindStoredDate(key);
    } else {
      stored = Preferences::Find<T>(key);
    }
    if (stored) _current = *stored;
    return stored.has_value();
  }

 private:
  static constexpr bool kIsDate = std::is_same_v<T, UtcTime>;

  /// What becomes of a value that is written.
  virtual T Limit(T value) const { return value; }

  void* Storage() final { return &_current; }

  bool Write(const T& value) final {
    T limited = Limit(value);
    if (limited == _current) return false;
    _current = std::move(limited);
    SetDirty(true);
    return true;
  }

  T _current;
};

/// A stat that clamps what is written to it, though not what it starts with or loads.
template <class T>
class BoundedStat : public ValueStat<T> {
 public:
  /// Starts at `min`.
  BoundedStat(T min, T max) : BoundedStat(min, max, min) {}
  BoundedStat(T min, T max, T current) : ValueStat<T>(current), _min(min), _max(max) {}

  T Min() const { return _min; }
  T Max() const { return _max; }

 private:
  T Limit(T value) const final { return std::min(std::max(value, _min), _max); }

  T _min;
  T _max;
};

using BoolStat = ValueStat<bool>;
using StringStat = ValueStat<std::string>;
using IntStat = BoundedStat<int>;
using FloatStat = BoundedStat<float>;
using LongStat = BoundedStat<int64_t>;

class DateStat final : public BoundedStat<UtcTime> {
 public:
  explicit DateStat(UtcTime current = kEarliestDate) : BoundedStat(kEarliestDate, kLatestDate, current) {}
};

}  // namespace foundation
