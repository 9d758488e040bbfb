#pragma once

#include "app_shell/tutorial/gliding_hand.h"
#include "app_shell/tutorial/steps/base_tutorial.h"

namespace app_shell {

/// Has the player carry units to a wall. Then it shows the opponent at work, and that units die in time.
class MoveUnitsTutorial : public BaseTutorial {
 public:
  struct Fields {
    BaseTutorial::Fields step;
    Ref<battle::CityWall> cityWall;
    Ref<SceneObject> enemyCameraPosition;
    /// What the player is given.
    Ref<Template> unitToSpawn;
    Ref<GlidingHand> customHand;
    /// Whether the pusher that the camera returns to dies.
    bool killUnit = false;
    /// Whether the hand starts at the newest unit, or at the oldest.
    bool isLastUnit = true;
  };

  explicit MoveUnitsTutorial(Fields fields) : BaseTutorial(fields.step), _fields(fields) {}

  void Initialize(TutorialLevelBehaviour& level, Action onComplete) override;
  void Dispose() override;

 protected:
  static constexpr int kUnitsGiven = 3;

  const Fields& Authored() const { return _fields; }
  /// Starts the hint and the hand, which glides from the units to where the hint aims while the hint shows.
  void DragHand(Hint hint);
  /// Ends both, and takes the player's hand away.
  void CompleteDrag();
  Hint WallHint() const;

 private:
  Routine Execute() override;
  Routine ShowUnitDying();

  Fields _fields;
  Vec3 _initialCameraPosition{};
  RoutineHandle _hintLoop;
};

}  // namespace app_shell
