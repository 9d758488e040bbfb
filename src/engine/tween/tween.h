#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/function.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_task.h"
#include "engine/tween/tween_track.h"

namespace engine {
class SceneObject;
}  // namespace engine

/// Starts tweens: `_move = tween::Move(this, Object(), point, 0.2f).SetEase(Ease::Linear).OnComplete([this] {...});`
///
/// The first argument is the owner. A tween dies silently with its owner or its target, and is born dead if either
/// is gone; deactivating them does not stop it. It runs on scaled time and reads its start value when it starts:
/// at the next tween pass, or after its delay. Of two that write the same value, the younger wins.
namespace engine::tween {

enum class Axis { X, Y, Z };

// Time

/// Calls the action after that much real time, in the next frame at the earliest. With loops it is a repeating
/// timer: the action is the tween's `OnLoop`.
Tween Delay(Lifetime owner, float seconds, Function<void()> action);
TweenSequence Sequence(Lifetime owner);

// Stopping. Tweens that a callback starts meanwhile are spared.

/// Whether an active tween has that target.
bool IsTweening(Lifetime target);
/// Stops the target's tweens where they are. For a transform the target is the object, not a component of it.
void Kill(Lifetime target);
/// Takes the target's tweens to their end now, callbacks included.
void Complete(Lifetime target);
/// Delayed calls too.
void KillAll();

// Any value

/// From what `get()` gives at the start to `to`, through `set(value)`.
template <class T, class Getter, class Setter>
Tween To(Lifetime owner, Lifetime target, Getter get, Setter set, T to, float seconds) {
  return StartTween<ValueTrack<T, Getter, Setter>>(owner, target, seconds, std::move(get), std::move(set), to);
}

/// Hands `onValue` each value on the way; whole numbers are rounded. It has no target unless one is set.
template <class T, class Setter>
Tween Value(Lifetime owner, T from, T to, float seconds, Setter onValue) {
  return To(owner, EngineLifetime(), [from] { return from; }, std::move(onValue), to, seconds);
}

// Transforms

Tween Move(Lifetime owner, Ref<SceneObject> target, Vec3 to, float seconds);
Tween LocalMove(Lifetime owner, Ref<SceneObject> target, Vec3 to, float seconds);
/// Leaves the other axes to others: `tween::MoveAxis(this, sign, tween::Axis::Y, 4, 0.5f)`.
Tween MoveAxis(Lifetime owner, Ref<SceneObject> target, Axis axis, float to, float seconds);
Tween LocalMoveAxis(Lifetime owner, Ref<SceneObject> target, Axis axis, float to, float seconds);
/// In straight lines from where it stands through the world points. The ease spans the whole path.
Tween Path(Lifetime owner, Ref<SceneObject> target, std::vector<Vec3> points, float seconds);
Tween LocalPath(Lifetime owner, Ref<SceneObject> target, std::vector<Vec3> points, float seconds);
/// In one arc that rises `height` above the straight line.
Tween Jump(Lifetime owner, Ref<SceneObject> target, Vec3 to, float height, float seconds);
Tween LocalJump(Lifetime owner, Ref<SceneObject> target, Vec3 to, float height, float seconds);

/// The shortest way round.
Tween Rotate(Lifetime owner, Ref<SceneObject> target, Quat to, float seconds);
Tween LocalRotate(Lifetime owner, Ref<SceneObject> target, Quat to, float seconds);
/// Turns the forward axis to a world point, as seen from where the object stands at the start.
Tween LookAt(Lifetime owner, Ref<SceneObject> target, Vec3 point, float seconds);

Tween Scale(Lifetime owner, Ref<SceneObject> target, Vec3 to, float seconds);
Tween Scale(Lifetime owner, Ref<SceneObject> target, float to, float seconds);

/// Knocks the local rotation by `degrees` and lets it swing out, `vibrato` swings a second. `elasticity`, from 0
/// to 1, is how far it swings to the other side.
Tween PunchRotation(Lifetime owner, Ref<SceneObject> target, Vec3 degrees, float seconds, int vibrato = 10,
                    float elasticity = 1);
/// Jolts the scale at random by up to `strength`, `vibrato` times a second, fading out.
Tween ShakeScale(Lifetime owner, Ref<SceneObject> target, float strength, float seconds, int vibrato = 10);

// Looks. The target is a `Ref`, pointer or reference to anything that has the property.

/// Over `GetColor` and `SetColor`.
template <class Target>
Tween Tint(Lifetime owner, Target&& target, Color to, float seconds) {
  const Ref ref(target);
  return To(owner, ref, [ref] { return ref->GetColor(); }, [ref](Color color) { ref->SetColor(color); }, to, seconds);
}

/// The alpha of `GetColor` and `SetColor`.
template <class Target>
Tween Fade(Lifetime owner, Target&& target, float to, float seconds) {
  const Ref ref(target);
  const auto set = [ref](float alpha) { ref->SetColor(ref->GetColor().WithAlpha(alpha)); };
  return To(owner, ref, [ref] { return ref->GetColor().a; }, set, to, seconds);
}

/// Over `FillAmount` and `SetFillAmount`.
template <class Target>
Tween Fill(Lifetime owner, Target&& target, float to, float seconds) {
  const Ref ref(target);
  const auto set = [ref](float amount) { ref->SetFillAmount(amount); };
  return To(owner, ref, [ref] { return ref->FillAmount(); }, set, to, seconds);
}

/// Over `AnchoredPosition` and `SetAnchoredPosition` of a component. Like any move, its target is the object.
template <class Target>
Tween AnchoredMove(Lifetime owner, Target&& target, Vec2 to, float seconds) {
  const Ref ref(target);
  if (!ref) return {};
  const auto set = [ref](Vec2 position) { ref->SetAnchoredPosition(position); };
  return To(owner, ref->Object(), [ref] { return ref->AnchoredPosition(); }, set, to, seconds);
}

}  // namespace engine::tween
