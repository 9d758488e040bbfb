#include "engine/core/recycled_memory.h"

#include <algorithm>
#include <array>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <gmock/gmock.h>
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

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
  taken[3].start = static_cast<std::byte*>(recycled::Take(208));
  // Under the address sanitizer the heap serves each block anew.
  if (!__has_feature(address_sanitizer)) EXPECT_EQ(taken[3].start, given);

  recycled::GiveBack(other, 100);
  for (const Taken& block : taken) recycled::GiveBack(block.start, block.size);
}

#if __has_feature(address_sanitizer)
/// A routine whose frame is a recycled block, as the engine's routines are.
struct Frame {
  struct promise_type {
    static void* operator new(std::size_t size) { return recycled::Take(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { recycled::GiveBack(frame, size); }
    Frame get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {}
  };
  std::coroutine_handle<promise_type> handle;
};

/// Not inlined, so that its frame cannot be kept on the caller's stack instead.
[[gnu::noinline]] Frame Counting(int* count) {
  for (;;) {
    ++*count;
    co_await std::suspend_always{};
  }
}

TEST(RecycledMemoryDeathTest, TheSanitizerCatchesWhatItCatchesOnTheHeap) {
  for (const std::size_t size : {1, 20}) {
    auto* block = static_cast<volatile std::byte*>(recycled::Take(size));
    block[size - 1] = std::byte{1};
    EXPECT_DEATH(block[size] = std::byte{1}, "heap-buffer-overflow") << size;
    recycled::GiveBack(const_cast<std::byte*>(block), size);
  }

  auto* given = static_cast<volatile std::byte*>(recycled::Take(48));
  recycled::GiveBack(const_cast<std::byte*>(given), 48);
  EXPECT_DEATH(given[0] = std::byte{1}, "heap-use-after-free");

  int count = 0;
  const Frame frame = Counting(&count);
  frame.handle.resume();
  frame.handle.destroy();
  EXPECT_DEATH(frame.handle.resume(), "heap-use-after-free");
  EXPECT_EQ(count, 1);

  EXPECT_DEATH(
      {
        [[maybe_unused]] void* volatile leaked = recycled::Take(32);
        leaked = nullptr;
        __lsan_do_leak_check();
      },
      "detected memory leaks");
}

TEST(RecycledMemoryTest, WhatAFreedBlockWouldServeIsToldApartFromNewMemory) {
  // A class of which no block is free.
  std::vector<void*> taken;
  std::size_t before = 0;
  do {
    before = recycled::ReusedTakes();
    taken.push_back(recycled::Take(24));
  } while (recycled::ReusedTakes() != before);
  recycled::GiveBack(taken.back(), 24);
  taken.back() = recycled::Take(30);
  EXPECT_EQ(recycled::ReusedTakes(), before + 1) << "a block of the same class was free";
  for (void* block : taken) recycled::GiveBack(block, 24);
}
#endif

}  // namespace
}  // namespace engine
