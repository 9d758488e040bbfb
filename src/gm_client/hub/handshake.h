#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/date.h"
#include "engine/core/json.h"
#include "engine/network/http_form.h"
#include "gm_client/hub/kov_gm_config.h"
#include "gm_client/layer.h"

namespace gm_client {

/// The form that registers the device. An empty advertising id is left out.
HttpForm HandshakeForm(const KovGmConfig& config, const std::string& advertisingId);

/// A reply to it that can be taken as a whole.
struct HandshakeReply {
  struct AbTest {
    int id = 0;
    int group = 0;
  };

  /// Empty when the player id, the game settings or one half of the A/B assignment is missing or malformed.
  static std::optional<HandshakeReply> Read(std::string_view text);

  /// All of the reply.
  Json parameters;
  /// Never 0.
  int64_t playerId = 0;
  std::optional<AbTest> abTest;
  Json gameSettings;
  std::optional<UtcTime> serverTime;
};

}  // namespace gm_client
