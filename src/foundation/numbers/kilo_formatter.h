#pragma once

#include <cstdint>
#include <string>

namespace foundation {

/// An amount for the screen: in full below ten thousand ("1.234" is 1234), and from there in thousands, millions,
/// billions or trillions, cut off after one decimal ("12.3K").
std::string KiloFormat(int64_t num);

}  // namespace foundation
