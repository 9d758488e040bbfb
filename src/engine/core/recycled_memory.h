#pragma once

#include <cstddef>
#include <new>

namespace engine {

/// Small blocks for what is made and undone again and again on the main thread: routine frames, event handlers,
/// callbacks and the physics' own records. A block that is given back waits in a list of freed ones of its size for
/// the next that asks for that size, so that a steady game needs no new memory. New blocks are cut from larger pieces,
/// so that they lie together. Larger blocks go to the heap.
/// Blocks are aligned as `operator new` aligns them. Each thread keeps lists of its own.
///
/// Under the address sanitizer every block comes from the heap and goes back to it, so that a byte beyond the size
/// asked for, a use after the block was given back, a routine resumed after its frame was freed and a block never
/// given back are all caught as on the heap. The lists are only counted then.
namespace recycled {

void* Take(std::size_t size);
/// `size` is what it was taken with.
void GiveBack(void* block, std::size_t size) noexcept;

/// Of this thread's takes, those that a freed block served; under the sanitizer, those that one would have served.
/// So what is new memory can be told apart from what is recycled, in either build.
std::size_t ReusedTakes();

}  // namespace recycled

/// Hands out recycled blocks, for `std::allocate_shared`.
template <class T>
struct RecyclingAllocator {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  using value_type = T;

  RecyclingAllocator() = default;
  template <class U>
  RecyclingAllocator(const RecyclingAllocator<U>& /*other*/) {}  // NOLINT(google-explicit-constructor)

  T* allocate(std::size_t count) { return static_cast<T*>(recycled::Take(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept { recycled::GiveBack(block, count * sizeof(T)); }

  template <class U>
  bool operator==(const RecyclingAllocator<U>& /*other*/) const {
    return true;
  }
};

}  // namespace engine
