/*
 * Reads each value afresh from the current platform's device facts and returns it as a string of
 * the caller's own.
 */
#pragma once

#include <string>

#include "engine/device/device.h"
#include "engine/platform.h"
#include "foundation/layer.h"

namespace foundation {

inline std::string GetDeviceOs() { return CurrentPlatform().device.Facts().operatingSystem; }
inline std::string GetDeviceModel() { return CurrentPlatform().device.Facts().model; }
inline std::string GetDeviceUniqueId() { return CurrentPlatform().device.Facts().uniqueId; }

}  // namespace foundation
