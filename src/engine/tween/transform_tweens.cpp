/*
 * Builds the tweens that move, turn and scale scene objects. A `Property` reads and writes one
 * transform value, so the same helpers serve world and local space. Simple changes go through
 * `To`; paths, jumps, punches and shakes use tracks that note the start in `Begin` and compute
 * every later value from it and the progress. Such values depend on no earlier write, so errors do
 * not add up from frame to frame.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/core/class_state.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace engine::tween {
namespace {

/// One property of an object's transform. Called with nothing it reads, with a value it writes.
template <class T, T (SceneObject::*kGet)() const, void (SceneObject::*kSet)(T)>
struct Property {
  // Both operators go through `object` without a test, so it must refer to a live object when they
  // are called.
  T operator()() const { return (*object.*kGet)(); }
  void operator()(T value) const { (*object.*kSet)(value); }

  Ref<SceneObject> object;
};

using WorldPosition = Property<Vec3, &SceneObject::Position, &SceneObject::SetPosition>;
using LocalPosition = Property<Vec3, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition>;
using WorldRotation = Property<Quat, &SceneObject::Rotation, &SceneObject::SetRotation>;
using LocalRotation = Property<Quat, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation>;
using LocalScale = Property<Vec3, &SceneObject::LocalScale, &SceneObject::SetLocalScale>;

/// Writes `shape(start value, progress)` to a property.
template <class Target, class Shape>
class ShapedTrack final : public TweenTrack {
 public:
  ShapedTrack(Target property, Shape shape) : _property(property), _shape(std::move(shape)) {}

  void Begin() override { _from = _property(); }
  // The shape gets the start value, not the present one, so anything else that writes this
  // property meanwhile is overwritten.
  void Write(float progress, bool /*snaps*/) override { _property(_shape(_from, progress)); }

 private:
  Target _property;
  Shape _shape;
  // What the property's reading call returns: `Vec3` for positions and scales, `Quat` for
  // rotations.
  std::invoke_result_t<Target> _from;
};

template <class Position>
class PathTrack final : public TweenTrack {
 public:
  PathTrack(Position position, std::vector<Vec3> points) : _position(position), _points(std::move(points)) {}

  void Begin() override {
    // The object's present position becomes the first point, so the path has one leg for each
    // point given. A second call would add another start and count the length again.
    _points.insert(_points.begin(), _position());
    for (size_t end = 1; end < _points.size(); ++end) _length += glm::distance(_points[end - 1], _points[end]);
  }

  void Write(float progress, bool /*snaps*/) override {
    // Ends on the last point exactly, whatever rounding did to the length. Progress beyond 1 stays
    // there too, so an ease that overshoots does not leave the path.
    _position(progress < 1 ? PointAt(progress * _length) : _points.back());
  }

  // 0 until `Begin` has measured the path.
  float Distance() const override { return _length; }

 private:
  // Uses up the distance leg by leg, so speed is even along the path however far apart the points
  // lie. With legs of 3 and 4, progress 0.5 is a distance of 3.5: the first leg takes 3, and the
  // remaining 0.5 lies an eighth of the way along the second.
  Vec3 PointAt(float distance) const {
    for (size_t end = 1; end < _points.size(); ++end) {
      const float leg = glm::distance(_points[end - 1], _points[end]);
      // The strict comparison passes over legs of length 0 when the distance is 0 or more, so two
      // equal points in a row do no harm.
      if (distance < leg) return Lerp(_points[end - 1], _points[end], InverseLerp(0, leg, distance));
      distance -= leg;
    }
    // Reached when rounding leaves a small rest after the last leg.
    return _points.back();
  }

  Position _position;
  std::vector<Vec3> _points;
  float _length = 0;
};

class LookTrack final : public TweenTrack {
 public:
  LookTrack(Ref<SceneObject> object, Vec3 point) : _object(object), _point(point) {}

  void Begin() override {
    // Worked out once: if the object moves during the tween, it still turns to the direction seen
    // from where it began.
    const Vec3 direction = Normalized(_point - _object->Position());
    _from = _object->Rotation();
    // A zero direction gives nothing to look along, so the object keeps its rotation.
    _to = direction != Vec3(0) ? LookRotation(direction) : _from;
  }

  void Write(float progress, bool /*snaps*/) override { _object->SetRotation(glm::slerp(_from, _to, progress)); }

 private:
  Ref<SceneObject> _object;
  Vec3 _point;
  Quat _from;
  Quat _to;
};

// Shared by all shakes, each of which draws its own seed from it.
struct ShakeRandom {
  RandomStream stream{0};
};

template <class Target, class T>
Tween Change(Lifetime owner, Target property, T to, float seconds) {
  // The property is passed twice, once as the getter and once as the setter.
  return To(owner, property.object, property, property, to, seconds);
}

template <class Target, class Shape>
Tween Shaped(Lifetime owner, Target property, float seconds, Shape shape) {
  return StartTween<ShapedTrack<Target, Shape>>(owner, property.object, seconds, property, std::move(shape));
}

template <class Position>
Tween Slide(Lifetime owner, Position position, Axis axis, float to, float seconds) {
  const auto set = [position, axis](float value) {
    // Reads the position afresh at each write and replaces one component, so tweens on different
    // axes of an object can run together.
    Vec3 point = position();
    point[static_cast<int>(axis)] = value;
    position(point);
  };
  return To(owner, position.object, [position, axis] { return position()[static_cast<int>(axis)]; }, set, to, seconds);
}

template <class Position>
Tween Travel(Lifetime owner, Position position, std::vector<Vec3> points, float seconds) {
  return StartTween<PathTrack<Position>>(owner, position.object, seconds, position, std::move(points));
}

template <class Position>
Tween Arc(Lifetime owner, Position position, Vec3 to, float height, float seconds) {
  return Shaped(owner, position, seconds, [to, height](Vec3 from, float progress) {
    // The parabola adds nothing at either end and the full height halfway: for a height of 2, it
    // adds 1.5 at progress 0.25 and 2 at 0.5. It comes on top of the straight line from start to
    // target.
    return glm::mix(from, to, progress) + kUp * (4 * height * progress * (1 - progress));
  });
}

// A whole number, so that the sine in the callers is back at zero at the end. Half a second at a
// vibrato of 10 gives 5 swings; a tenth of a second would give 1 and is raised to 2.
float SwingCount(float seconds, int vibrato) {
  return std::max(2.0f, std::round(seconds * static_cast<float>(vibrato)));
}

}  // namespace

Tween Move(Lifetime owner, Ref<SceneObject> target, Vec3 to, float seconds) {
  return Change(owner, WorldPosition{target}, to, seconds);
}

Tween LocalMove(Lifetime owner, Ref<SceneObject> target, Vec3 to, float seconds) {
  return Change(owner, LocalPosition{target}, to, seconds);
}

Tween MoveAxis(Lifetime owner, Ref<SceneObject> target, Axis axis, float to, float seconds) {
  return Slide(owner, WorldPosition{target}, axis, to, seconds);
}

Tween LocalMoveAxis(Lifetime owner, Ref<SceneObject> target, Axis axis, float to, float seconds) {
  return Slide(owner, LocalPosition{target}, axis, to, seconds);
}

Tween Path(Lifetime owner, Ref<SceneObject> target, std::vector<Vec3> points, float seconds) {
  return Travel(owner, WorldPosition{target}, std::move(points), seconds);
}

Tween LocalPath(Lifetime owner, Ref<SceneObject> target, std::vector<Vec3> points, float seconds) {
  return Travel(owner, LocalPosition{target}, std::move(points), seconds);
}

Tween Jump(Lifetime owner, Ref<SceneObject> target, Vec3 to, float height, float seconds) {
  return Arc(owner, WorldPosition{target}, to, height, seconds);
}

Tween LocalJump(Lifetime owner, Ref<SceneObject> target, Vec3 to, float height, float seconds) {
  return Arc(owner, LocalPosition{target}, to, height, seconds);
}

Tween Rotate(Lifetime owner, Ref<SceneObject> target, Quat to, float seconds) {
  return Change(owner, WorldRotation{target}, to, seconds);
}

Tween LocalRotate(Lifetime owner, Ref<SceneObject> target, Quat to, float seconds) {
  return Change(owner, LocalRotation{target}, to, seconds);
}

Tween LookAt(Lifetime owner, Ref<SceneObject> target, Vec3 point, float seconds) {
  return StartTween<LookTrack>(owner, target, seconds, target, point);
}

Tween Scale(Lifetime owner, Ref<SceneObject> target, Vec3 to, float seconds) {
  return Change(owner, LocalScale{target}, to, seconds);
}

Tween Scale(Lifetime owner, Ref<SceneObject> target, float to, float seconds) {
  return Scale(owner, target, Vec3(to), seconds);
}

Tween PunchRotation(Lifetime owner, Ref<SceneObject> target, Vec3 degrees, float seconds, int vibrato,
                    float elasticity) {
  const auto swing = [degrees, elasticity, swings = SwingCount(seconds, vibrato)](Quat from, float progress) {
    // Each swing is half a sine wave, and the last factor lets them fade out. With 5 swings, the
    // reach is 0.9 at progress 0.1 and -0.7 at 0.3.
    const float reach = std::sin(progress * swings * std::numbers::pi_v<float>) * (1 - progress);
    // `elasticity` scales only the swings to the opposite side: 0 leaves them out, 1 gives them
    // their full reach.
    return from * FromEuler(degrees * (reach < 0 ? reach * elasticity : reach));
  };
  // The shape fades by itself; another ease would make the swings uneven in length.
  return Shaped(owner, LocalRotation{target}, seconds, swing).SetEase(Ease::Linear);
}

Tween ShakeScale(Lifetime owner, Ref<SceneObject> target, float strength, float seconds, int vibrato) {
  // Drawn once per tween and captured, so the shake is a pure function of its progress.
  const uint64_t seed = ClassState<ShakeRandom>().stream.Bits();
  const auto shake = [seed, strength, jolts = SwingCount(seconds, vibrato)](Vec3 from, float progress) {
    // The whole part numbers the jolt and the fraction is the place within it. With 5 jolts,
    // progress 0.3 gives 1.5: halfway through jolt 1, where the sine is -1 and the fade 0.7.
    const float jolt = Clamp01(progress) * jolts;
    // A new stream from the seed and the jolt's number gives the same direction throughout a jolt.
    // It changes at whole numbers, where the sine is zero, so the scale does not jump.
    const Vec3 direction = Normalized(RandomStream(seed + SaturatingCast<uint64_t>(jolt)).InsideUnitSphere());
    return from + direction * (strength * std::sin(jolt * std::numbers::pi_v<float>) * (1 - progress));
  };
  return Shaped(owner, LocalScale{target}, seconds, shake).SetEase(Ease::Linear);
}

}  // namespace engine::tween
