#pragma once

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "foundation/layer.h"

namespace foundation {

/// The element at that index, or `std::out_of_range`.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> ElementAt(const List& list, int index) {
  if (index < 0 || index >= std::ranges::ssize(list)) throw std::out_of_range("The index lies outside the list.");
  return std::ranges::begin(list)[index];
}

/// One from `startIndex` up to, but without, `endIndex`.
auto GetRandomElement(const std::ranges::random_access_range auto& list, int startIndex, int endIndex) {
  return ElementAt(list, Random().Range(startIndex, endIndex));
}

/// Draws up to a hundred times for one that matches, and then takes the next draw whatever it is.
auto GetRandomElement(const std::ranges::random_access_range auto& list, int startIndex, int endIndex,
                      const auto& matches) {
  constexpr int kDraws = 100;
  for (int draw = 0; draw < kDraws; ++draw) {
    if (auto element = GetRandomElement(list, startIndex, endIndex); matches(element)) return element;
  }
  return GetRandomElement(list, startIndex, endIndex);
}

/// Throws `std::out_of_range` for an empty list.
auto GetRandomElement(const std::ranges::random_access_range auto& list) {
  return GetRandomElement(list, 0, static_cast<int>(std::ranges::size(list)));
}

auto GetRandomElement(const std::ranges::random_access_range auto& list, const auto& matches) {
  return GetRandomElement(list, 0, static_cast<int>(std::ranges::size(list)), matches);
}

void Shuffle(std::ranges::random_access_range auto& list) {
  const auto first = std::ranges::begin(list);
  const auto count = static_cast<int>(std::ranges::size(list));
  for (int index = 0; index < count - 1; ++index) std::iter_swap(first + index, first + Random().Range(index, count));
}

/// The elements from `startIndex` up to, but without, `endIndex`.
template <std::ranges::random_access_range List>
std::vector<std::ranges::range_value_t<List>> Subset(const List& list, int startIndex, int endIndex) {
  std::vector<std::ranges::range_value_t<List>> subset;
  for (int index = startIndex; index < endIndex; ++index) subset.push_back(ElementAt(list, index));
  return subset;
}

/// Where a list of `Ref`s or pointers holds that very object; -1 if it does not.
template <std::ranges::forward_range List>
int IndexOf(const List& list, const std::ranges::range_value_t<List>& object) {
  const auto found = std::find(std::ranges::begin(list), std::ranges::end(list), object);
  return found != std::ranges::end(list) ? static_cast<int>(std::distance(std::ranges::begin(list), found)) : -1;
}

}  // namespace foundation
