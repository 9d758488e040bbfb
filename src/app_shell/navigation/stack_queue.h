#pragma once

#include <algorithm>
#include <deque>
#include <optional>
#include <span>
#include <utility>

#include "app_shell/layer.h"

namespace app_shell {

/// A list that is a stack at its front and a queue's tail at its back. It is walked from the front.
template <class T>
class StackQueue {
 public:
  StackQueue() = default;
  explicit StackQueue(std::span<const T> items) : _items(items.begin(), items.end()) {}

  void Push(T item) { _items.push_front(std::move(item)); }
  void Enqueue(T item) { _items.push_back(std::move(item)); }

  /// Takes from the front.
  std::optional<T> Pop() {
    if (_items.empty()) return std::nullopt;
    T item = std::move(_items.front());
    _items.pop_front();
    return item;
  }

  /// Takes from the back.
  std::optional<T> Dequeue() {
    if (_items.empty()) return std::nullopt;
    T item = std::move(_items.back());
    _items.pop_back();
    return item;
  }

  /// The front, or null.
  const T* PeekStack() const { return _items.empty() ? nullptr : &_items.front(); }
  /// The back, or null.
  const T* PeekQueue() const { return _items.empty() ? nullptr : &_items.back(); }

  int Count() const { return static_cast<int>(_items.size()); }
  bool CheckIfExists(const T& item) const { return std::ranges::find(_items, item) != _items.end(); }
  void Clear() { _items.clear(); }

  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

 private:
  std::deque<T> _items;
};

}  // namespace app_shell
