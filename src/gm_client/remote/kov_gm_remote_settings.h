#pragma once

#include "gm_client/hub/kov_gm.h"
#include "gm_client/layer.h"
#include "gm_client/remote/kov_remote_settings_provider.h"

namespace gm_client {

/// The settings of the handshake's reply, and the copy of them that is kept for starts without the service.
/// Reached as `KovGm::RemoteSettings()`.
class KovGmRemoteSettings final : public KovRemoteSettingsProvider {
 public:
  KovGmRemoteSettings();

  /// Starts with the kept copy, or with none, unless the start-up has begun already. A later reply still replaces it.
  void InitializeInOfflineMode();

 private:
  void TalGmOnInitialized(const Json& reply, const KovGmGameSettings& gameSettings);
  void TalGmOnStatusChanged(KovGm::InitializationStatus status);

  bool _hasStarted = false;
};

}  // namespace gm_client
