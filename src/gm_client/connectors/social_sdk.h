#pragma once

#include <memory>

#include "engine/core/callback.h"
#include "gm_client/layer.h"

namespace gm_client {

/// What the game needs of a social network's app-event service.
class SocialSdk {
 public:
  virtual ~SocialSdk() = default;

  virtual bool IsInitialized() const = 0;
  /// `onDone` runs whether it worked or not. `onGameShown` gets false while the service's overlay covers the game.
  virtual void Initialize(Action onDone, Callback<bool> onGameShown) = 0;
  virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
  virtual void ActivateApp() = 0;
};

/// Logs each call, sends nothing anywhere and shows no overlay.
std::shared_ptr<SocialSdk> MakeLocalSocialSdk();

}  // namespace gm_client
