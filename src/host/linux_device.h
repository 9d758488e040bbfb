#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/device/device.h"
#include "host/layer.h"

namespace host {

class LinuxDevice final : public Device {
 public:
  /// The device's id is kept in a file of its own in `saveFolder`, and made if it is not there.
  explicit LinuxDevice(const std::filesystem::path& saveFolder);

  const DeviceFacts& Facts() const override { return _facts; }

  /// Linux has no advertising id, so no answer ever comes.
  void RequestAdvertisingId(Callback<const AdvertisingIdAnswer&> /*onAnswer*/) override {}

 private:
  void OpenInBrowser(const std::string& url) override;

  DeviceFacts _facts;
};

/// 64 bits that nobody can foresee.
uint64_t FreshRandomBits();

}  // namespace host
