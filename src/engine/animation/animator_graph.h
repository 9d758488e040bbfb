#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"

namespace engine {

/// How one part of a figure moves away from its rest pose, over the clip's seconds. An empty curve leaves it be.
struct PartTrack {
  /// Every object of that name below the animator, inactive ones included.
  std::string part;
  /// Added to the local position.
  Curve<Vec3> offset;
  /// Euler degrees about the part's own axes.
  Curve<Vec3> turn;
  /// Multiplies the local scale.
  Curve<Vec3> scale;
};

/// Code that runs with a state of an `Animator`. An exception out of a hook is reported as a fault.
class StateBehaviour : public Owner {
 public:
  virtual void OnStateEnter() {}
  /// In every frame in the state after the one that entered it.
  virtual void OnStateUpdate() {}
  virtual void OnStateExit() {}
};

/// A state, and the clip that it plays.
struct AnimatorState {
  std::string name;
  /// Of the clip, in seconds.
  float length = 0;
  bool loops = false;
  /// The state that follows when a clip that does not loop has ended. Without one the last pose is held.
  std::string next;
  std::vector<PartTrack> tracks;
  std::vector<std::shared_ptr<StateBehaviour>> behaviours;
};

/// A change of state that a trigger sets off.
struct AnimatorTransition {
  std::string trigger;
  std::string to;
  /// Empty for any state, `to` itself included.
  std::string from;
};

}  // namespace engine
