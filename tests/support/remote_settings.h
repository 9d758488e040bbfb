#pragma once

#include <string_view>

#include "engine/storage/preferences.h"
#include "gm_client/remote/kov_gm_remote_settings.h"

namespace test_support {

/// Hands the game that JSON object as its remote settings. It works once in each engine.
inline void DeliverRemoteSettings(std::string_view settings) {
  engine::Preferences::Set("settings", settings);
  gm_client::KovGm::RemoteSettings().InitializeInOfflineMode();
}

}  // namespace test_support
