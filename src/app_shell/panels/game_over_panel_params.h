#pragma once

#include <memory>
#include <utility>

#include "app_shell/navigation/content_params.h"
#include "app_shell/panels/game_content_types.h"

namespace app_shell {

struct GameOverPanelParams : PanelParams {
  /// What the tutorial earns. The panel shows it as 0.
  static constexpr int kNoReward = -1;

  GameOverPanelParams(bool success, int diamonds, Action completed)
      : PanelParams(GameContentTypes::kGameOverPanel),
        isSuccess(success),
        earnedDiamonds(diamonds),
        onCompleted(std::move(completed)) {}

  std::shared_ptr<PanelParams> CreateShallowCopy() const override {
    return std::make_shared<GameOverPanelParams>(*this);
  }

  bool isSuccess;
  int earnedDiamonds;
  /// Called once, when the diamonds are paid and the panel is done.
  Action onCompleted;
};

}  // namespace app_shell
