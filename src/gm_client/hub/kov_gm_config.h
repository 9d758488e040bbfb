#pragma once

#include <string>
#include <string_view>

#include "engine/core/date.h"
#include "engine/core/event.h"
#include "engine/device/device.h"
#include "gm_client/hub/stored_value.h"
#include "gm_client/layer.h"

namespace gm_client {

/// Who this device and its player are to the service, and the facts about them that are kept between starts.
class KovGmConfig final : public Owner {
 public:
  static constexpr int kEnvironment = 3;
  /// What a device gives in place of its advertising id when the player has opted out.
  static constexpr std::string_view kZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";

  static constexpr StoredValue<std::string> kSavedDeviceId{"gmDeviceId"};
  static constexpr StoredValue<std::string> kAdvertisingId{"gmAdvertisingId"};
  static constexpr StoredValue<std::string> kPushToken{"gmPushToken"};
  /// JSON, as the attribution connector has filtered it.
  static constexpr StoredValue<std::string> kConversionData{"gmConversionData"};
  // Where the service says that the install came from.
  static constexpr StoredValue<std::string> kRefSource{"gmRefSource"};
  static constexpr StoredValue<std::string> kRefCampaign{"gmRefCampaign"};
  static constexpr StoredValue<std::string> kRefAdGroup{"gmRefAdGroup"};
  static constexpr StoredValue<std::string> kRefCreative{"gmRefCreative"};
  // What has reached the service.
  static constexpr StoredValue<bool> kIsAdvertisingIdUpdated{"gmAdvertisingIdUpdated"};
  static constexpr StoredValue<bool> kIsAttributionUpdated{"gmIsAttributionUpdated"};
  static constexpr StoredValue<bool> kIsPushTokenSent{"gmIsPushTokenSent"};

  /// Notes a first start, and asks the device for its advertising id.
  KovGmConfig(int gameId, std::string secretKey);

  int GameId() const { return _gameId; }
  /// Goes into requests and nowhere else.
  const std::string& SecretKey() const { return _secretKey; }
  /// Never changes after the first start.
  const std::string& DeviceId() const { return _deviceId; }
  bool IsFirstSession() const { return _isFirstSession; }

  /// 0 when the player is in no test.
  int AbTestId() const { return _abTestId; }
  void SetAbTestId(int id) { _abTestId = id; }
  int AbTestGroup() const { return _abTestGroup; }
  void SetAbTestGroup(int group) { _abTestGroup = group; }

  /// Asks the device, which stores its answer in `kAdvertisingId`.
  void GetAdvertisingId();
  /// Whether the device has answered, which it may never do.
  bool IsAdvertisingIdReceived() const { return _isAdvertisingIdReceived; }
  /// Not raised for `kZeroAdvertisingId`.
  static Event<>& AdvertisingIdReceived();

  static std::string Language();
  static std::string DeviceModel();
  static std::string DeviceOs();
  static DeviceFamily Family();
  static int PlatformId();
  /// The game's version read as a decimal number, so "1.10" is 1.1; 0 when it is none.
  static float ClientVersion();

  /// Only the day of these dates is kept. One that is missing or unreadable reads as now.
  static UtcTime InitialLaunchTime();
  static void SetInitialLaunchTime(UtcTime time);
  static UtcTime LastActiveAt();
  static void SetLastActiveAt(UtcTime time);
  /// Whole days since the day of the first start began.
  static int UserAge();

  static std::string GetNonEmptyRefSource();

 private:
  void OnAdvertisingIdReceived(const AdvertisingIdAnswer& answer);

  int _gameId;
  std::string _secretKey;
  std::string _deviceId;
  bool _isFirstSession;
  int _abTestId = 0;
  int _abTestGroup = 0;
  bool _isAdvertisingIdReceived = false;
};

}  // namespace gm_client
