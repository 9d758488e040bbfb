/*
 * Wraps a dictionary so that each change made through it is followed by renewed listening to its
 * values and then by `Changed`. Copying and loading go through `Stored` instead and renew the
 * listening without raising the event.
 */
#pragma once

#include <tuple>
#include <utility>
#include <vector>

#include "foundation/core/serializable_dictionary.h"
#include "foundation/stats/observable_collection.h"

namespace foundation {

/// A `SerializableDictionary` that raises `Changed` after every change, as `ObservableList` does.
template <class Key, class Value>
class ObservableDict final : public ObservableCollection {
 public:
  struct Stored {
    std::vector<Key> keys;
    std::vector<Value> values;

    static constexpr std::tuple kJsonFields{JsonField{"_keys", &Stored::keys}, JsonField{"_values", &Stored::values}};
  };

  ObservableDict() = default;
  // The base cannot be copied, so the entries travel as `Stored`. Listeners stay with the source,
  // and the copy listens to its own values.
  ObservableDict(const ObservableDict& other) { *this = other; }
  ObservableDict& operator=(const ObservableDict& other) {
    if (this != &other) OnAfterDeserialize(other.OnBeforeSerialize());
    return *this;
  }

  int Count() const { return _dict.Count(); }
  bool ContainsKey(const Key& key) const { return _dict.ContainsKey(key); }
  const Value* TryGetValue(const Key& key) const { return _dict.TryGetValue(key); }
  auto Keys() const { return _dict.Keys(); }
  auto Values() const { return _dict.Values(); }
  auto begin() const { return _dict.begin(); }
  auto end() const { return _dict.end(); }

  const Value& operator[](const Key& key) const { return _dict[key]; }
  // Only observable values are handed out for change, since they report it themselves; a plain
  // value would change unnoticed and has to go through `Set`.
  Value& operator[](const Key& key)
    requires ObservableModel<Value>
  {
    return _dict[key];
  }

  void Set(Key key, Value value) {
    _dict.Set(std::move(key), std::move(value));
    Announce();
  }

  void Add(Key key, Value value) {
    _dict.Add(std::move(key), std::move(value));
    Announce();
  }

  bool Remove(const Key& key) {
    if (!_dict.Remove(key)) return false;
    Announce();
    return true;
  }

  // Raises `Changed` even if there was nothing to clear.
  void Clear() {
    _dict.Clear();
    Announce();
  }

  Stored OnBeforeSerialize() const {
    auto [keys, values] = _dict.OnBeforeSerialize();
    return {std::move(keys), std::move(values)};
  }

  // The loaded values are new objects, so they need listeners although nothing is announced.
  void OnAfterDeserialize(Stored stored) {
    _dict.OnAfterDeserialize({std::move(stored.keys), std::move(stored.values)});
    Watch(_dict.Values());
  }

 private:
  void Announce() {
    // Comes before the event, so a value that a listener changes in response is already heard.
    Watch(_dict.Values());
    RaiseChangedEvent();
  }

  SerializableDictionary<Key, Value> _dict;
};

}  // namespace foundation
