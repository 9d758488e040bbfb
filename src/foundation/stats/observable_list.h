#pragma once

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/json_record.h"
#include "foundation/stats/observable_collection.h"

namespace foundation {

/// A list that raises `Changed` after every change. An item is changed by `Set`, unless it is an `IObservableModel`
/// and reports that itself. An index out of range throws `std::out_of_range`.
template <class T>
class ObservableList final : public ObservableCollection {
 public:
  struct Stored {
    std::vector<T> list;

    static constexpr std::tuple kJsonFields{JsonField{"_list", &Stored::list}};
  };

  ObservableList() = default;
  ObservableList(const ObservableList& other) { *this = other; }
  ObservableList& operator=(const ObservableList& other) {
    if (this != &other) OnAfterDeserialize(other.OnBeforeSerialize());
    return *this;
  }

  int Count() const { return static_cast<int>(_list.size()); }
  bool Contains(const T& item) const { return std::find(begin(), end(), item) != end(); }
  auto begin() const { return _list.begin(); }
  auto end() const { return _list.end(); }

  typename std::vector<T>::const_reference operator[](int index) const { return _list.at(index); }
  T& operator[](int index)
    requires ObservableModel<T>
  {
    return _list.at(index);
  }

  void Set(int index, T item) {
    _list.at(index) = std::move(item);
    Announce();
  }

  void Add(T item) {
    _list.push_back(std::move(item));
    Announce();
  }

  /// Removes the first equal item, and tells whether there was one.
  bool Remove(const T& item) {
    const auto found = std::find(begin(), end(), item);
    if (found == end()) return false;
    RemoveAt(static_cast<int>(found - begin()));
    return true;
  }

  void RemoveAt(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("The index lies outside the list.");
    _list.erase(begin() + index);
    Announce();
  }

  void Clear() {
    _list.clear();
    Announce();
  }

  Stored OnBeforeSerialize() const { return {_list}; }
  void OnAfterDeserialize(Stored stored) {
    _list = std::move(stored.list);
    Watch(_list);
  }

 private:
  void Announce() {
    Watch(_list);
    RaiseChangedEvent();
  }

  std::vector<T> _list;
};

}  // namespace foundation
