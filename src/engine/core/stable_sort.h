#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>

namespace engine {

/// Sorts like `std::ranges::stable_sort`, without the buffer that it takes from the heap: for the short lists that are
/// sorted every turn. It takes time that grows with the square of the list's length.
template <std::ranges::random_access_range Range, class Compare = std::ranges::less, class Projection = std::identity>
void StableSortInPlace(Range&& range, Compare compare = {}, Projection projection = {}) {
  const auto first = std::ranges::begin(range);
  const auto last = std::ranges::end(range);
  for (auto next = first; next != last; ++next) {
    // Only past those that it must precede, so that equals keep their order.
    for (auto place = next; place != first && std::invoke(compare, std::invoke(projection, *place),
                                                          std::invoke(projection, *std::prev(place)));
         --place) {
      std::ranges::iter_swap(place, std::prev(place));
    }
  }
}

}  // namespace engine
