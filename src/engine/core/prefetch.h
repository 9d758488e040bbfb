#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

inline constexpr std::size_t kCacheLine = 64;

/// Asks for the first `lines` cache lines at `address` to be read in, without waiting for them: a walk over objects
/// scattered in memory sends for those that it will reach soon. Any address will do, null included.
inline void Prefetch(const void* address, int lines = 1) {
  const auto start = reinterpret_cast<std::uintptr_t>(address);
  for (int line = 0; line < lines; ++line) __builtin_prefetch(reinterpret_cast<const void*>(start + line * kCacheLine));
}

}  // namespace engine
