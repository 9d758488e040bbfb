#pragma once

#include <vector>

#include "app_shell/tutorial/hints/tutorial_base.h"
#include "engine/tween/tween_handle.h"

namespace app_shell {

/// A hand that travels along a path again and again, until the player drags.
class DragTutorial : public TutorialBase {
 public:
  struct Fields {
    TutorialBase::Fields view;
    /// Siblings of the hand. The first is its start.
    std::vector<Ref<SceneObject>> pathTransforms;
  };

  explicit DragTutorial(Fields fields) : TutorialBase(fields.view), _pathTransforms(std::move(fields.pathTransforms)) {}

 protected:
  Tween TravelPath() const;

 private:
  void AnimateHand(float /*speedMultiplier*/) override { TravelPath(); }
  void Listen() override;

  std::vector<Ref<SceneObject>> _pathTransforms;
};

/// The same hand on real time, which stays until it is stopped.
class CollectUnitTutorial final : public DragTutorial {
 public:
  using DragTutorial::DragTutorial;

 private:
  void AnimateHand(float /*speedMultiplier*/) override { TravelPath().OnRealTime(); }
  void Listen() override {}
};

}  // namespace app_shell
