#include "engine/core/recycled_memory.h"

#include <array>

#include <sanitizer/asan_interface.h>

namespace engine::recycled {
namespace {

/// Blocks are kept in classes of this many bytes, up to the largest.
constexpr std::size_t kGrain = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t kClasses = 256;

/// A freed block, linked to the next of its class.
struct FreeBlock {
  FreeBlock* next;
};

/// Plain pointers, so that blocks may still be given back while the process exits. A block given back on another
/// thread than it was taken on joins that thread's lists.
thread_local constinit std::array<FreeBlock*, kClasses> freeBlocks{};

std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGrain; }
std::size_t BytesOf(std::size_t blockClass) { return (blockClass + 1) * kGrain; }

}  // namespace

void* Take(std::size_t size) {
  const std::size_t blockClass = ClassOf(size);
  if (blockClass >= kClasses) return ::operator new(size);
  FreeBlock* block = freeBlocks[blockClass];
  if (block == nullptr) return ::operator new(BytesOf(blockClass));
  ASAN_UNPOISON_MEMORY_REGION(block, BytesOf(blockClass));
  freeBlocks[blockClass] = block->next;
  return block;
}

void GiveBack(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  const std::size_t blockClass = ClassOf(size);
  if (blockClass >= kClasses) {
    ::operator delete(block);
    return;
  }
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = freeBlocks[blockClass];
  freeBlocks[blockClass] = freed;
  // The sanitizers still see a use of a block after it was given back.
  ASAN_POISON_MEMORY_REGION(freed + 1, BytesOf(blockClass) - sizeof(FreeBlock));
}

}  // namespace engine::recycled
