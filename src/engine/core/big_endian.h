#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// The number that up to eight bytes of a file stand for, the highest first.
constexpr uint64_t BigEndian(std::string_view bytes) {
  uint64_t value = 0;
  for (const char byte : bytes) value = value << 8U | static_cast<uint8_t>(byte);
  return value;
}

}  // namespace engine
