/*
 * Sorts the same random pairs with StableSortInPlace and with std::ranges::stable_sort, by falling
 * first member, and expects identical lists. The projection hides the second member, the starting
 * index, from the comparison, so whole pairs differ if equals change places.
 */
#include "engine/core/stable_sort.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace engine {
namespace {

TEST(StableSortInPlace, OrdersAsTheStandardStableSortDoesAndKeepsEqualsInTheirOrder) {
  // Keys with many ties; the second member tells equals apart.
  RandomStream random(7);
  for (const int length : {0, 1, 2, 5, 40}) {
    std::vector<std::pair<int, int>> items;
    for (int index = 0; index < length; ++index) items.emplace_back(random.Range(0, 4), index);
    std::vector<std::pair<int, int>> expected = items;
    std::ranges::stable_sort(expected, std::greater(), &std::pair<int, int>::first);
    StableSortInPlace(items, std::greater(), &std::pair<int, int>::first);
    EXPECT_EQ(items, expected) << length;
  }
}

}  // namespace
}  // namespace engine
