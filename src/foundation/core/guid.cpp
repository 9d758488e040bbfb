/*
 * Derives the identifier from the platform's seed and the component's instance id, so that it need
 * not be stored.
 */
#include "foundation/core/guid.h"

#include <cstdint>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/platform.h"

namespace foundation {

std::string GuidOf(const Component& component) {
  RandomStream random(RandomStream(CurrentPlatform().seed).Bits() ^ static_cast<uint64_t>(component.InstanceId()));
  // Drawn in a statement of its own, because the evaluation order of function arguments is
  // unspecified.
  const uint64_t high = random.Bits();
  const std::string digits = fmt::format("{:016x}{:016x}", high, random.Bits());
  return fmt::format("{}-{}-{}-{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 4),
                     digits.substr(16, 4), digits.substr(20));
}

}  // namespace foundation
