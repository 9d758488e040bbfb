/*
 * Takes the settings from the handshake's reply and stores their text, or falls back to the stored
 * text when the reply has none or the connection fails. Both ways end in
 * SetRemoteSettingsReceived, and _hasStarted limits the fallback to one run.
 */
#include "gm_client/remote/kov_gm_remote_settings.h"

#include <string>
#include <utility>

#include "engine/storage/preferences.h"

namespace gm_client {
namespace {

/// Both in the reply and in the preferences.
constexpr std::string_view kSettingsKey = "settings";

}  // namespace

KovGmRemoteSettings::KovGmRemoteSettings() {
  KovGm::Initialized().AddOnce(this, &KovGmRemoteSettings::TalGmOnInitialized);
  KovGm::StatusChanged().Add(this, &KovGmRemoteSettings::TalGmOnStatusChanged);
}

void KovGmRemoteSettings::InitializeInOfflineMode() {
  if (std::exchange(_hasStarted, true)) return;
  SetRemoteSettingsReceived(ParseObject(Preferences::Get<std::string>(kSettingsKey)));
}

void KovGmRemoteSettings::TalGmOnInitialized(const Json& reply, const KovGmGameSettings& /*gameSettings*/) {
  const std::string text = reply[kSettingsKey].PlainText();
  Json settings = ParseObject(text);
  if (settings.IsNull()) {
    kLog.Debug("Server did NOT return any RemoteSettings");
    // Does nothing if the stored copy was already taken up.
    return InitializeInOfflineMode();
  }
  // Set before the new settings go out, so that a later Failed status cannot hand out the stored
  // copy again.
  _hasStarted = true;
  Preferences::Set(kSettingsKey, text);
  SetRemoteSettingsReceived(std::move(settings));
}

void KovGmRemoteSettings::TalGmOnStatusChanged(KovGm::InitializationStatus status) {
  using enum KovGm::InitializationStatus;
  if (status == WaitingToConnectInternet || status == Failed) InitializeInOfflineMode();
}

}  // namespace gm_client
