#pragma once

#include <cstddef>
#include <new>

namespace engine {

/// Small blocks for what is made and undone again and again on the main thread: routine frames, event handlers,
/// callbacks and the physics' own records. A block that is given back waits in a list of freed ones of its size for
/// the next that asks for that size, so that a steady game needs no new memory. New blocks are cut from larger pieces,
/// so that they lie together. Larger blocks go to the heap.
/// Blocks are aligned as `operator new` aligns them. Each thread keeps lists of its own.
namespace recycled {

void* Take(std::size_t size);
/// `size` is what it was taken with.
void GiveBack(void* block, std::size_t size) noexcept;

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
