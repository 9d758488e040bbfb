#pragma once

#include <algorithm>
#include <initializer_list>
#include <ranges>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/json_record.h"
#include "foundation/layer.h"

namespace foundation {

/// A small lookup table that is walked in insertion order, and that `ToJson` and `FromJson` can store. Keys need
/// only `==`. Adding or removing moves the values, as in a vector.
template <class Key, class Value>
class SerializableDictionary {
 public:
  using Pair = std::pair<Key, Value>;

  /// The stored form: two parallel arrays.
  struct Arrays {
    std::vector<Key> keys;
    std::vector<Value> values;

    static constexpr std::tuple kJsonFields{JsonField{"m_keys", &Arrays::keys}, JsonField{"m_values", &Arrays::values}};
  };

  SerializableDictionary() = default;
  SerializableDictionary(std::initializer_list<Pair> pairs) {
    for (const Pair& pair : pairs) Add(pair.first, pair.second);
  }

  int Count() const { return static_cast<int>(_pairs.size()); }
  bool ContainsKey(const auto& key) const { return TryGetValue(key) != nullptr; }
  bool Contains(const Pair& pair) const { return std::ranges::find(_pairs, pair) != _pairs.end(); }

  /// Null when the key is absent.
  const Value* TryGetValue(const auto& key) const {
    const auto found = std::ranges::find_if(_pairs, [&](const Pair& pair) { return pair.first == key; });
    return found != _pairs.end() ? &found->second : nullptr;
  }
  Value* TryGetValue(const auto& key) { return const_cast<Value*>(std::as_const(*this).TryGetValue(key)); }

  /// Throws `std::out_of_range` when the key is absent: `Set` is what adds one.
  const Value& operator[](const auto& key) const {
    if (const Value* value = TryGetValue(key)) return *value;
    throw std::out_of_range("The given key was not present in the dictionary.");
  }
  Value& operator[](const auto& key) { return const_cast<Value&>(std::as_const(*this)[key]); }

  /// Throws `std::invalid_argument` when the key is taken.
  void Add(Key key, Value value) {
    if (ContainsKey(key)) throw std::invalid_argument("An item with the same key has already been added.");
    _pairs.emplace_back(std::move(key), std::move(value));
  }

  /// A key that is taken keeps its place in the order.
  void Set(Key key, Value value) {
    if (Value* present = TryGetValue(key)) {
      *present = std::move(value);
    } else {
      _pairs.emplace_back(std::move(key), std::move(value));
    }
  }

  /// Whether the key was there.
  bool Remove(const auto& key) {
    const auto found = std::ranges::find_if(_pairs, [&](const Pair& pair) { return pair.first == key; });
    if (found == _pairs.end()) return false;
    _pairs.erase(found);
    return true;
  }

  void Clear() { _pairs.clear(); }
  /// Makes room for that many pairs, so that adding up to them allocates nothing.
  void Reserve(int count) { _pairs.reserve(static_cast<size_t>(std::max(count, 0))); }

  auto Keys() const { return std::views::keys(_pairs); }
  auto Values() const { return std::views::values(_pairs); }
  auto Values() { return std::views::values(_pairs); }
  auto begin() const { return _pairs.begin(); }
  auto end() const { return _pairs.end(); }

  Arrays OnBeforeSerialize() const {
    Arrays arrays;
    for (const auto& [key, value] : _pairs) {
      arrays.keys.push_back(key);
      arrays.values.push_back(value);
    }
    return arrays;
  }

  /// Arrays of unequal length change nothing. A key that comes twice keeps its later value.
  void OnAfterDeserialize(Arrays arrays) {
    if (arrays.keys.size() != arrays.values.size()) return;
    Clear();
    for (size_t index = 0; index < arrays.keys.size(); ++index) {
      Set(std::move(arrays.keys[index]), std::move(arrays.values[index]));
    }
  }

 private:
  std::vector<Pair> _pairs;
};

}  // namespace foundation
