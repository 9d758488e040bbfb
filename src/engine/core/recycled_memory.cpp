#include "engine/core/recycled_memory.h"

#include <array>

namespace engine::recycled {
namespace {

/// Blocks are kept in classes of this many bytes, up to the largest.
constexpr std::size_t kGrain = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t kClasses = 256;

/// New blocks are cut one after another from pieces of this size. So the blocks lie packed together and apart from the
/// rest of the heap, however scattered that has become, and the physics' records, which are read in every step, stay
/// on few pages and lines. Pieces are kept for as long as the process runs, as the lists keep their blocks.
constexpr std::size_t kPieceBytes = std::size_t{64} << 10;

static_assert(kPieceBytes >= kClasses * kGrain, "a piece holds the largest block");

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

thread_local constinit std::size_t reusedTakes = 0;
/// Under the sanitizer, how many blocks of each class a build without it would hold in its lists.
thread_local constinit std::array<std::size_t, kClasses> freedCounts{};

std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGrain; }
std::size_t BytesOf(std::size_t blockClass) { return (blockClass + 1) * kGrain; }

void* Cut(std::size_t bytes) {
  if (pieceRestBytes < bytes) {
    pieceRest = static_cast<std::byte*>(::operator new(kPieceBytes));
    pieceRestBytes = kPieceBytes;
  }
  std::byte* block = pieceRest;
  pieceRest += bytes;
  pieceRestBytes -= bytes;
  return block;
}

constexpr bool kHeapOnly = __has_feature(address_sanitizer);

}  // namespace

void* Take(std::size_t size) {
  const std::size_t blockClass = ClassOf(size);
  if (blockClass >= kClasses) return ::operator new(size);
  if constexpr (kHeapOnly) {
    if (freedCounts[blockClass] > 0) {
      --freedCounts[blockClass];
      ++reusedTakes;
    }
    return ::operator new(size);
  }
  FreeBlock* block = freeBlocks[blockClass];
  if (block == nullptr) return Cut(BytesOf(blockClass));
  freeBlocks[blockClass] = block->next;
  ++reusedTakes;
  return block;
}

void GiveBack(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  const std::size_t blockClass = ClassOf(size);
  if (blockClass >= kClasses || kHeapOnly) {
    if (blockClass < kClasses) ++freedCounts[blockClass];
    ::operator delete(block);
    return;
  }
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = freeBlocks[blockClass];
  freeBlocks[blockClass] = freed;
}

std::size_t ReusedTakes() { return reusedTakes; }

}  // namespace engine::recycled
