#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/class_state.h"
#include "foundation/core/serializable_dictionary.h"
#include "foundation/core/type_name.h"
#include "foundation/stats/value_stats.h"

namespace foundation {

/// Stats by key: `{{"PlayerLevel", std::make_shared<IntStat>(1, kMaxInt)}, ...}`. Copies share the stats.
using StatTable = SerializableDictionary<std::string, std::shared_ptr<BaseStat>>;

/// The bounds of a type that has none were asked for.
class CustomStatException : public std::logic_error {
 public:
  explicit CustomStatException(const std::type_info& type)
      : std::logic_error("Given Type: " + TypeName(type) + " is NOT numerical") {}
};

/// Access by key to the one table of `Store`. A key that is not in it throws `std::out_of_range`, and a type that
/// is not the stat's throws `InvalidCastError`.
template <class Store>
class StatStore {
 public:
  static bool HasStat(std::string_view key) { return Table().ContainsKey(key); }

  template <class T>
  static StatValue<T> Get(std::string_view key) {
    return Use(key, [](BaseStat& stat) -> StatValue<T> { return stat.Get<T>(); });
  }

  template <class T>
  static void Set(std::string_view key, const T& value) {
    Use(key, [&](BaseStat& stat) { stat.Set(value); });
  }

  template <class T>
  static T GetMin(std::string_view key) {
    return BoundsOf<T>(key).first;
  }

  template <class T>
  static T GetMax(std::string_view key) {
    return BoundsOf<T>(key).second;
  }

 protected:
  static StatTable& Table() { return ClassState<State>().table; }

 private:
  struct State {
    StatTable table;
  };

  template <class Function>
  static decltype(auto) Use(std::string_view key, const Function& function) {
    try {
      return function(*Table()[key]);
    } catch (...) {
      Store::OnMisuse(key);
      throw;
    }
  }

  template <class T>
  static std::pair<T, T> BoundsOf(std::string_view key) {
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, int64_t>) {
      const BaseStat& stat = *Table()[key];
      if (const auto* bounded = dynamic_cast<const BoundedStat<T>*>(&stat)) return {bounded->Min(), bounded->Max()};
      throw InvalidCastError(stat.GetStatType(), typeid(T));
    } else {
      throw CustomStatException(typeid(T));
    }
  }
};

/// Stats that last for one run and are never saved.
class TempStats : public StatStore<TempStats> {
 public:
  static void Initialize(StatTable table) { Table() = std::move(table); }

 private:
  friend class StatStore;

  static void OnMisuse(std::string_view /*key*/) {}
};

}  // namespace foundation
