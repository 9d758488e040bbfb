#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "app_shell/layer.h"
#include "engine/core/callback.h"
#include "engine/core/random.h"
#include "engine/ui/rect_transform.h"

namespace app_shell {

/// Bursts a handful of pieces out of one place of the screen and flies them to a counter, in scaled time.
class MovingCoinAnimator final : public Component {
 public:
  struct Fields {
    /// Children of the animator's object.
    std::vector<Ref<SceneObject>> coins;
    Ref<SceneObject> targetPosition;
    Vec3 targetPositionOffset{};
  };

  explicit MovingCoinAnimator(Fields fields) : _fields(std::move(fields)) {}

  /// Without pieces or a target, both are called at once.
  void Move(const Action& onFirstCoinCollected, const Action& onLastCoinCollected);
  void ResetCoins() const;

  bool HasTarget() const { return static_cast<bool>(_fields.targetPosition); }
  void SetTargetPosition(const SceneObject& target) const;
  /// Where the burst starts.
  void SetInitialTransform(Ref<RectTransform> rectTransform) { _initialTransform = rectTransform; }
  /// Seconds of a piece's flight to the target.
  static float GetDuration() { return 1; }

 private:
  /// Hides the pieces, also those of a flight that a change of level has cut short.
  void OnEnable() override;

  void Burst(Ref<SceneObject> coin, float delay, std::function<void()> onArrived);
  void Fly(Ref<SceneObject> coin, std::function<void()> onArrived);

  Fields _fields;
  Ref<RectTransform> _initialTransform;
  RandomStream _random{1};
};

}  // namespace app_shell
