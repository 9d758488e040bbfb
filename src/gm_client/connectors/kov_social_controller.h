#pragma once

#include <memory>

#include "gm_client/connectors/social_sdk.h"
#include "gm_client/layer.h"

namespace gm_client {

/// Tells the social service that the game is active, and stops the game's time while that service's overlay shows.
class KovSocialController {
 public:
  /// A load hook, for when the first scene has woken.
  static void Initialize(std::shared_ptr<SocialSdk> sdk = MakeLocalSocialSdk());
};

}  // namespace gm_client
