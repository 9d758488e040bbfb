#include "engine/core/recycled_memory.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <gmock/gmock.h>

namespace engine {
namespace {

struct Taken {
  std::byte* start;
  std::size_t size;
};

TEST(RecycledMemoryTest, BlocksAreAlignedApartAndComeBackByClass) {
  // Several classes, the largest that is kept, and one beyond it, which the heap serves. Forty rounds need several
  // of the pieces that blocks are cut from.
  constexpr std::array<std::size_t, 7> kSizes = {1, 16, 17, 200, 1000, 4096, 4097};
  std::vector<Taken> taken;
  for (int round = 0; round < 40; ++round) {
    for (const std::size_t size : kSizes) taken.push_back({static_cast<std::byte*>(recycled::Take(size)), size});
  }
  for (std::size_t i = 0; i < taken.size(); ++i) std::fill_n(taken[i].start, taken[i].size, std::byte(i));

  for (std::size_t i = 0; i < taken.size(); ++i) {
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(taken[i].start) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0U);
    EXPECT_EQ(std::count(taken[i].start, taken[i].start + taken[i].size, std::byte(i)), taken[i].size) << i;
  }
  std::vector<Taken> byPlace = taken;
  std::ranges::sort(byPlace, {}, &Taken::start);
  for (std::size_t i = 1; i < byPlace.size(); ++i)
    EXPECT_LE(byPlace[i - 1].start + byPlace[i - 1].size, byPlace[i].start);

  // 200 bytes are kept in the class of 193 to 208.
  std::byte* given = taken[3].start;
  recycled::GiveBack(given, 200);
  void* other = recycled::Take(100);
  EXPECT_NE(other, given);
  EXPECT_EQ(recycled::Take(208), given);

  recycled::GiveBack(other, 100);
  for (const Taken& block : taken) recycled::GiveBack(block.start, block.size);
}

#if __has_feature(address_sanitizer)
TEST(RecycledMemoryDeathTest, TheSanitizerCatchesAUseBeyondOrAfterABlock) {
  // Whether it was cut just now or given back before, a block is followed by its guard, never by another block.
  auto* first = static_cast<volatile std::byte*>(recycled::Take(48));
  void* second = recycled::Take(48);
  EXPECT_DEATH(first[48] = std::byte{1}, "use-after-poison");
  first[47] = std::byte{1};
  recycled::GiveBack(const_cast<std::byte*>(first), 48);
  EXPECT_DEATH(first[20] = std::byte{1}, "use-after-poison");
  recycled::GiveBack(second, 48);
}
#endif

}  // namespace
}  // namespace engine
