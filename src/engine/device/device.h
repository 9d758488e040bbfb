#pragma once

#include <string>

#include "engine/core/callback.h"

namespace engine {

enum class DeviceFamily { Desktop, Ios, Android };

struct DeviceFacts {
  /// Random, made once for each installation. It outlives a wipe of the preferences.
  std::string uniqueId;
  std::string model;
  std::string operatingSystem;
  /// The English name of the user's language, or "Unknown".
  std::string language;
  DeviceFamily family = DeviceFamily::Desktop;
};

struct AdvertisingIdAnswer {
  std::string id;
  bool isTrackingEnabled = false;
  std::string error;
};

/// The machine and its desktop: `CurrentPlatform().device`.
class Device {
 public:
  virtual ~Device() = default;

  virtual const DeviceFacts& Facts() const = 0;

  /// The answer comes between two later frames, or never.
  virtual void RequestAdvertisingId(Callback<const AdvertisingIdAnswer&> onAnswer) = 0;

 private:
  friend class Application;

  virtual void OpenInBrowser(const std::string& url) = 0;
};

}  // namespace engine
