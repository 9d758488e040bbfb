#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "gm_client/layer.h"

namespace gm_client {

/// Names and their texts, in order.
using EventValues = std::vector<std::pair<std::string, std::string>>;

/// Hears, on the main thread, how the game came to be installed or opened. The data is JSON.
class ConversionDataListener {
 public:
  virtual ~ConversionDataListener() = default;

  virtual void OnConversionData(const std::string& data) = 0;
  virtual void OnConversionDataFailed(const std::string& error) = 0;
  virtual void OnAppOpenAttribution(const std::string& data) = 0;
  virtual void OnAppOpenAttributionFailed(const std::string& error) = 0;
};

/// What the game needs of an install-attribution service.
class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;

  virtual void SetDebugMode(bool on) = 0;
  virtual void StartAdRevenue() = 0;
  virtual void SetCustomerUserId(const std::string& id) = 0;
  virtual void SetCollectDeviceId(bool allowed) = 0;
  virtual void Initialize(const std::string& developerKey, const std::string& applicationId,
                          Ref<ConversionDataListener> listener) = 0;
  virtual void Start() = 0;
  virtual void SendEvent(const std::string& name, const EventValues& values) = 0;
  /// The service's own id for this install.
  virtual std::string InstallId() const = 0;
};

/// Logs each call, sends nothing anywhere and delivers no conversion data.
std::shared_ptr<AttributionSdk> MakeLocalAttributionSdk();

}  // namespace gm_client
