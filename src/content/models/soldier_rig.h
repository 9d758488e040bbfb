#pragma once

#include <optional>
#include <string>

#include "content/layer.h"
#include "engine/animation/rig.h"

namespace content {

/// Where a soldier's joints are. Arms and legs hang straight down at rest.
struct Physique {
  /// The middle of the right fist.
  constexpr Vec3 Hand() const { return {shoulder.x, shoulder.y - armLength, shoulder.z}; }

  /// Of the right leg and the right arm.
  Vec3 hip;
  Vec3 shoulder;
  float neckHeight = 0;
  float armLength = 0;
  /// Multiplies the length of a stride in time: a big figure moves slowly.
  float weight = 1;
};

/// The skeleton that all soldiers and workmen share, and the clips that they choose from.
class SoldierRig {
 public:
  explicit SoldierRig(const Physique& physique);

  Bone Torso() const { return _torso; }
  Bone Head() const { return _head; }
  Bone Arm(bool isLeft) const { return isLeft ? _leftArm : _rightArm; }
  Bone Leg(bool isLeft) const { return isLeft ? _leftLeg : _rightLeg; }

  /// Every clip of a unit but "Attack".
  void AddUnitClips();
  /// An "Attack" with the fists.
  void AddPunch();
  /// An "Attack" with a bow in the left hand. Returns the bow's bone.
  Bone AddShot();
  /// "Work": blow after blow with a tool in the right hand, each of which raises the event if there is one.
  void AddWork(std::string blowEvent = {});

  Asset<RiggedMesh> Bake(const MeshBuilder& shapes) const { return _rig.Bake(shapes); }
  Asset<RiggedMesh> Bake(const MeshBuilder& shapes, const MeshBuilder& plainer, float belowPixels) const {
    return _rig.Bake(shapes, plainer, belowPixels);
  }

 private:
  using Motion = void (SoldierRig::*)(Pose& pose, float progress) const;

  void AddClip(Rig::Clip clip, Motion motion);

  /// Degrees as for the right limb; the left one mirrors them.
  void TurnArms(Pose& pose, Vec3 right, Vec3 left) const;
  void TurnLegs(Pose& pose, Vec3 right, Vec3 left) const;
  /// Points the right arm at a point of the torso's space, and stretches it that far.
  void Reach(Pose& pose, Vec3 point) const;

  void Breathe(Pose& pose, float progress) const;
  void LookAround(Pose& pose, float progress) const;
  void Sway(Pose& pose, float progress) const;
  void Limber(Pose& pose, float progress) const;
  void Jog(Pose& pose, float progress) const;
  void Push(Pose& pose, float progress) const;
  void Cheer(Pose& pose, float progress) const;
  void Fall(Pose& pose, float progress) const;
  void Dangle(Pose& pose, float progress) const;
  void Punch(Pose& pose, float progress) const;
  void Shoot(Pose& pose, float progress) const;
  void Work(Pose& pose, float progress) const;

  Physique _physique;
  Rig _rig;
  Bone _torso;
  Bone _head;
  Bone _rightArm;
  Bone _leftArm;
  Bone _rightLeg;
  Bone _leftLeg;
  std::optional<Bone> _bow;
};

/// The same point on the figure's other side.
constexpr Vec3 LeftOf(Vec3 point) { return {-point.x, point.y, point.z}; }

}  // namespace content
