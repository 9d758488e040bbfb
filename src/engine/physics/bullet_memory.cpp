#include "engine/physics/bullet_memory.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include <LinearMath/btAlignedAllocator.h>

#include "engine/core/recycled_memory.h"

namespace engine {
namespace {

/// Ahead of each block that Bullet gets: how much was taken, and how far before the block that was.
struct Header {
  std::size_t taken;
  std::size_t offset;
};

/// Recycled blocks are aligned to this much, and so is what follows a header.
constexpr std::size_t kBlockAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
static_assert(sizeof(Header) % kBlockAlignment == 0);

void* Allocate(std::size_t size, int alignment) {
  const auto align = std::max(static_cast<std::size_t>(alignment), kBlockAlignment);
  const std::size_t taken = sizeof(Header) + size + (align - kBlockAlignment);
  auto* start = static_cast<std::byte*>(recycled::Take(taken));
  const auto after = reinterpret_cast<std::uintptr_t>(start + sizeof(Header));
  std::byte* block = start + sizeof(Header) + (align - after % align) % align;
  *reinterpret_cast<Header*>(block - sizeof(Header)) = {.taken = taken, .offset = static_cast<size_t>(block - start)};
  return block;
}

void Free(void* memory) {
  if (memory == nullptr) return;
  auto* block = static_cast<std::byte*>(memory);
  const Header header = *reinterpret_cast<const Header*>(block - sizeof(Header));
  recycled::GiveBack(block - header.offset, header.taken);
}

}  // namespace

void RecycleBulletMemory() {
  static const bool recycled = [] {
    btAlignedAllocSetCustomAligned(Allocate, Free);
    return true;
  }();
  (void)recycled;
}

}  // namespace engine
