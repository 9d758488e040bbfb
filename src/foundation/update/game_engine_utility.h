#pragma once

#include "engine/scene/component.h"
#include "foundation/layer.h"

namespace foundation {

/// The frame clock: a copy of the engine's scaled time that this component takes on waking and in each of its
/// updates. All zero without one. Put it in the scene ahead of `UpdateManager`, so that hooks see the current frame.
class GameEngineUtility final : public Component {
 public:
  /// In seconds.
  static float DeltaTime();
  static void SetDeltaTime(float seconds);
  static float FrameCount();
  static void SetFrameCount(float count);
  /// Seconds since the start.
  static float CTime();
  static void SetCTime(float seconds);

  static Wait WaitForFixedUpdate() { return PhysicsStep(); }
  static Wait WaitForSeconds(float time) { return Seconds(time); }

 private:
  static void ReadClock();

  void Awake() override { ReadClock(); }
  void Update() override { ReadClock(); }
};

}  // namespace foundation
