#include "gm_client/hub/kov_gm_config.h"

#include <chrono>
#include <utility>

#include "engine/application.h"
#include "engine/core/class_state.h"
#include "engine/platform.h"
#include "engine/time/time.h"
#include "foundation/device/device_utility.h"
#include "gm_client/hub/kov_gm.h"
#include "gm_client/hub/kov_gm_helper.h"

namespace gm_client {
namespace {

constexpr foundation::KovLog kLog("KovGmConfig", foundation::DebugLevels::Debug);

/// Only its presence counts.
constexpr StoredValue<int> kFirstTimeMarker("gmIsFirstTime");
constexpr StoredValue<std::string> kInitialLaunchTime("gmInitialLaunchTime");
constexpr StoredValue<std::string> kLastActiveAt("gmLastActiveAt");

struct State {
  Event<> advertisingIdReceived;
};

UtcTime ReadDate(StoredValue<std::string> stored) { return ParseLongDate(stored.Get()).value_or(Time::UtcNow()); }

}  // namespace

KovGmConfig::KovGmConfig(int gameId, std::string secretKey)
    : _gameId(gameId),
      _secretKey(std::move(secretKey)),
      _deviceId(kSavedDeviceId.Get()),
      _isFirstSession(!kFirstTimeMarker.Exists()) {
  if (_deviceId.empty()) {
    _deviceId = foundation::GetDeviceUniqueId();
    kSavedDeviceId.Set(_deviceId);
  }
  if (_isFirstSession) {
    kFirstTimeMarker.Set(0);
    SetInitialLaunchTime(Time::UtcNow());
  }
  GetAdvertisingId();
}

void KovGmConfig::GetAdvertisingId() {
  CurrentPlatform().device.RequestAdvertisingId({this, &KovGmConfig::OnAdvertisingIdReceived});
}

void KovGmConfig::OnAdvertisingIdReceived(const AdvertisingIdAnswer& answer) {
  kLog.Debug(fmt::format("Advertising Id Received. Id: {}, TrackingEnabled: {}", Masked(answer.id),
                         BoolText(answer.isTrackingEnabled)));
  _isAdvertisingIdReceived = true;
  if (answer.id == kZeroAdvertisingId) return kAdvertisingId.Set("");
  kAdvertisingId.Set(answer.id);
  AdvertisingIdReceived().Invoke();
}

Event<>& KovGmConfig::AdvertisingIdReceived() { return ClassState<State>().advertisingIdReceived; }

std::string KovGmConfig::Language() { return CurrentPlatform().device.Facts().language; }

std::string KovGmConfig::DeviceModel() { return foundation::GetDeviceModel(); }

std::string KovGmConfig::DeviceOs() { return foundation::GetDeviceOs(); }

DeviceFamily KovGmConfig::Family() { return CurrentPlatform().device.Facts().family; }

int KovGmConfig::PlatformId() {
  if (Family() == DeviceFamily::Ios) return 1;
  return Family() == DeviceFamily::Android ? 2 : KovGm::SimulatePlatform();
}

float KovGmConfig::ClientVersion() { return ParseNumber<float>(Application::Version()).value_or(0); }

UtcTime KovGmConfig::InitialLaunchTime() { return ReadDate(kInitialLaunchTime); }

void KovGmConfig::SetInitialLaunchTime(UtcTime time) { kInitialLaunchTime.Set(LongDateText(time)); }

UtcTime KovGmConfig::LastActiveAt() { return ReadDate(kLastActiveAt); }

void KovGmConfig::SetLastActiveAt(UtcTime time) { kLastActiveAt.Set(LongDateText(time)); }

int KovGmConfig::UserAge() {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(Time::UtcNow() - InitialLaunchTime()).count());
}

std::string KovGmConfig::GetNonEmptyRefSource() {
  const std::string source = kRefSource.Get();
  return source.empty() ? "Organic" : source;
}

}  // namespace gm_client
