#include "engine/core/recycled_memory.h"

#include <array>

#include <sanitizer/asan_interface.h>

namespace engine::recycled {
namespace {

/// Blocks are kept in classes of this many bytes, up to the largest.
constexpr std::size_t kGrain = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t kClasses = 256;

/// New blocks are cut one after another from pieces of this size. So the blocks lie packed together and apart from the
/// rest of the heap, however scattered that has become, and the physics' records, which are read in every step, stay
/// on few pages and lines. Pieces are kept for as long as the process runs, as the lists keep their blocks.
constexpr std::size_t kPieceBytes = std::size_t{64} << 10;

/// Under the address sanitizer, each block is followed by a stretch that stays poisoned, so that running past the
/// end of a block is still caught as it is on the heap.
#if __has_feature(address_sanitizer)
constexpr std::size_t kGuardBytes = kGrain;
#else
constexpr std::size_t kGuardBytes = 0;
#endif
static_assert(kPieceBytes >= kClasses * kGrain + kGuardBytes, "a piece holds the largest block");

/// A freed block, linked to the next of its class.
struct FreeBlock {
  FreeBlock* next;
};

/// Plain pointers, so that blocks may still be given back while the process exits. A block given back on another
/// thread than it was taken on joins that thread's lists.
thread_local constinit std::array<FreeBlock*, kClasses> freeBlocks{};

/// What is left of this thread's newest piece. What is too short for a block when a new piece is begun stays unused.
thread_local constinit std::byte* pieceRest = nullptr;
thread_local constinit std::size_t pieceRestBytes = 0;

std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGrain; }
std::size_t BytesOf(std::size_t blockClass) { return (blockClass + 1) * kGrain; }

void* Cut(std::size_t bytes) {
  if (pieceRestBytes < bytes + kGuardBytes) {
    pieceRest = static_cast<std::byte*>(::operator new(kPieceBytes));
    pieceRestBytes = kPieceBytes;
    ASAN_POISON_MEMORY_REGION(pieceRest, kPieceBytes);
  }
  std::byte* block = pieceRest;
  pieceRest += bytes + kGuardBytes;
  pieceRestBytes -= bytes + kGuardBytes;
  ASAN_UNPOISON_MEMORY_REGION(block, bytes);
  return block;
}

}  // namespace

void* Take(std::size_t size) {
  const std::size_t blockClass = ClassOf(size);
  if (blockClass >= kClasses) return ::operator new(size);
  FreeBlock* block = freeBlocks[blockClass];
  if (block == nullptr) return Cut(BytesOf(blockClass));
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
