/*
 * Takes in a set of remote settings, answers look-ups from it and announces it in two stages: the
 * received event at once, then the gate and the initialized event after a fixed update.
 */
#include "gm_client/remote/kov_remote_settings_provider.h"

#include "foundation/routines/coroutine_controller.h"

namespace gm_client {

Json KovRemoteSettingsProvider::GetObject(std::string_view key, Json::Object fallback) const {
  const Json& value = Lookup(key);
  return value.IsObject() ? value : Json(std::move(fallback));
}

void KovRemoteSettingsProvider::SetRemoteSettingsReceived(Json settings) {
  // Stored before the event is raised, because listeners look up their keys from inside it.
  _settings = std::move(settings);
  _received.Invoke(IsRemoteSettingsReceived());
  foundation::CoroutineController::DoAfterFixedUpdate(
      {this, &KovRemoteSettingsProvider::FinishStartUp},
      {.key = "gmRemoteSettingsInitialization", .ignoreTimeScale = false});
}

const Json& KovRemoteSettingsProvider::Lookup(std::string_view key) const {
  if (!IsRemoteSettingsReceived()) kLog.Error("TalRemoteSettings did NOT received!");
  return _settings[key];
}

void KovRemoteSettingsProvider::FinishStartUp() {
  _ready.Open();
  _initialized.Invoke(IsRemoteSettingsReceived());
}

}  // namespace gm_client
