/*
 * Builds one skeleton from a Physique and animates it by formula instead of stored keyframes. The
 * Add methods register clips, each with a motion that turns, moves and scales bones for a progress
 * from 0 to 1. Turns add to what the pose already holds, so the later idles can lay their own over
 * those of Breathe. Callers add the clips, and the bow's bone for an archer, before they call
 * Bake.
 */
#include "content/models/soldier_rig.h"

#include <cmath>
#include <utility>

#include "engine/animation/curve.h"

namespace content {
namespace {

constexpr float kArmSpread = 16;

constexpr float kShotSeconds = 1.1f;
constexpr float kReleaseSeconds = 0.9f;
constexpr float kBlowSeconds = 1.2f;
/// The share of a blow's time after which it lands.
constexpr float kBlowLands = 0.6f;

// A mirror in the plane x = 0 keeps the pitch but reverses yaw and roll: {10, 0, 45} becomes {10,
// 0, -45}, so both arms rise outwards.
Vec3 MirroredTurn(Vec3 degrees) { return degrees * Vec3(1, -1, -1); }

/// From 0 up to 1 and back, twice in a loop: once for each footfall.
float Bounce(float progress) { return std::abs(Swing(progress)); }

/// Taller and thinner above 0, squatter below.
Vec3 Stretch(float share) { return {1 - share / 2, 1 + share, 1 - share / 2}; }

}  // namespace

// Joints are given in the figure's own space, even under a parent. The legs are not the torso's
// children, so they stay planted when it twists. `_rig` must be declared before the bones, which
// call it as they are initialised, and `_torso` before the head and arms.
SoldierRig::SoldierRig(const Physique& physique)
    : _physique(physique),
      _torso(_rig.AddBone("Torso", kUp * physique.hip.y)),
      _head(_rig.AddBone("Head", kUp * physique.neckHeight, _torso)),
      _rightArm(_rig.AddBone("RightArm", physique.shoulder, _torso)),
      _leftArm(_rig.AddBone("LeftArm", LeftOf(physique.shoulder), _torso)),
      _rightLeg(_rig.AddBone("RightLeg", physique.hip)),
      _leftLeg(_rig.AddBone("LeftLeg", LeftOf(physique.hip))) {}

void SoldierRig::AddUnitClips() {
  const float weight = _physique.weight;
  AddClip({.name = "Idle1", .length = 1.4f, .loops = true}, &SoldierRig::Breathe);
  AddClip({.name = "Idle2", .length = 3, .loops = true}, &SoldierRig::LookAround);
  AddClip({.name = "Idle3", .length = 1.6f, .loops = true}, &SoldierRig::Sway);
  AddClip({.name = "Idle4", .length = 2.6f, .loops = true}, &SoldierRig::Limber);
  AddClip({.name = "Jog", .length = 0.5f * weight, .loops = true}, &SoldierRig::Jog);
  AddClip({.name = "Push", .length = 0.7f * weight, .loops = true}, &SoldierRig::Push);
  AddClip({.name = "Special", .length = 0.6f * weight, .loops = true}, &SoldierRig::Cheer);
  AddClip({.name = "Death", .length = 0.8f}, &SoldierRig::Fall);
  AddClip({.name = "Dangle", .length = 0.6f * weight, .loops = true}, &SoldierRig::Dangle);
}

void SoldierRig::AddPunch() { AddClip({.name = "Attack", .length = 0.5f * _physique.weight}, &SoldierRig::Punch); }

Bone SoldierRig::AddShot() {
  _bow = _rig.AddBone("Bow", LeftOf(_physique.Hand()), _leftArm);
  AddClip({.name = "Attack", .length = kShotSeconds, .events = {{kReleaseSeconds, "releaseArrow"}}},
          &SoldierRig::Shoot);
  return *_bow;
}

void SoldierRig::AddWork(std::string blowEvent) {
  Rig::Clip work{.name = "Work", .length = kBlowSeconds, .loops = true};
  // The blow lands at 0.6 * 1.2 = 0.72 s, just when the curve in Work reaches 0.
  if (!blowEvent.empty()) work.events = {{kBlowLands * kBlowSeconds, std::move(blowEvent)}};
  AddClip(std::move(work), &SoldierRig::Work);
}

void SoldierRig::AddClip(Rig::Clip clip, Motion motion) {
  // The clip holds a pointer to this object, so the rig must stay where it is once it has clips:
  // those of a copy would still call the first one.
  clip.pose = [this, motion](Pose& pose, float progress) { (this->*motion)(pose, progress); };
  _rig.AddClip(std::move(clip));
}

void SoldierRig::TurnArms(Pose& pose, Vec3 right, Vec3 left) const {
  pose.Turn(_rightArm, right).Turn(_leftArm, MirroredTurn(left));
}

void SoldierRig::TurnLegs(Pose& pose, Vec3 right, Vec3 left) const {
  pose.Turn(_rightLeg, right).Turn(_leftLeg, MirroredTurn(left));
}

void SoldierRig::Reach(Pose& pose, Vec3 point) const {
  const Vec3 span = point - _physique.shoulder;
  // The first turn lifts the hanging arm to +z, and the second carries +z onto the span, so their
  // order matters. The stretch is along the arm's own y: a span of 0.6 for an arm of 0.48 gives
  // 1.25.
  pose.Turn(_rightArm, {-90, 0, 0}).Turn(_rightArm, ToEuler(LookRotation(span)));
  pose.Scale(_rightArm, {1, glm::length(span) / _physique.armLength, 1});
}

void SoldierRig::Breathe(Pose& pose, float progress) const {
  const float breath = Swing(progress);
  const Vec3 arm{-6, 0, kArmSpread + 5 * breath};
  pose.Scale(Bone::Root, Stretch(0.03f * breath)).Turn(_head, {-7 - 3 * breath, 0, 0});
  TurnArms(pose, arm, arm);
  // A bow is held out, where it shows from above.
  if (_bow) pose.Turn(_leftArm, {-55, -40, 0}).Turn(*_bow, {50, 0, 35});
}

void SoldierRig::LookAround(Pose& pose, float progress) const {
  // Doubled and clamped, the swing lingers at either side. The head rides on the torso, so it gets
  // 16 + 34 = 50 degrees round.
  const float look = std::clamp(2 * Swing(progress), -1.0f, 1.0f);
  Breathe(pose, 2 * progress);
  pose.Turn(_torso, {0, 16 * look, 0}).Turn(_head, {0, 34 * look, 0});
}

void SoldierRig::Sway(Pose& pose, float progress) const {
  const float sway = Swing(progress);
  Breathe(pose, 2 * progress);
  pose.Turn(_torso, {0, 0, 8 * sway}).Turn(_head, {0, 0, 6 * Swing(progress - 0.1f)});
  TurnArms(pose, {22 * sway, 0, 0}, {-22 * sway, 0, 0});
}

void SoldierRig::Limber(Pose& pose, float progress) const {
  // Two hops in the first 0.3 of the loop, then a rest. The bounce is back at 0 by then, so
  // nothing jerks.
  const float hop = progress < 0.3f ? Bounce(progress / 0.3f) : 0;
  Breathe(pose, 2 * progress);
  pose.Move(Bone::Root, kUp * (0.22f * hop)).Scale(Bone::Root, Stretch(0.06f * hop));
  TurnArms(pose, {0, 0, 45 * hop}, {0, 0, 45 * hop});
  TurnLegs(pose, {0, 0, 14 * hop}, {0, 0, 14 * hop});
}

void SoldierRig::Jog(Pose& pose, float progress) const {
  const float stride = Swing(progress);
  pose.Move(Bone::Root, kUp * (0.16f * Bounce(progress))).Turn(Bone::Root, {8, 0, 4 * stride});
  pose.Turn(_torso, {8, -14 * stride, 0}).Turn(_head, {-16, 10 * stride, 0});
  TurnArms(pose, {-65 * stride, 0, 24}, {65 * stride, 0, 24});
  TurnLegs(pose, {60 * stride, 0, 0}, {-60 * stride, 0, 0});
}

void SoldierRig::Push(Pose& pose, float progress) const {
  // The feet go back, so that the hands rest on the wall that the unit's capsule touches.
  constexpr float kWall = 0.42f;
  constexpr float kLean = 32;
  // How far the hands are ahead of the feet: the lean carries the shoulder forward, and arms at 32
  // - 130 = -98 degrees are about level. A little man's is 1.02 * sin 32° + 0.48 = 1.02, so he
  // shifts back by 0.6.
  const float reach = _physique.shoulder.y * std::sin(glm::radians(kLean)) + _physique.armLength;
  const float stride = Swing(progress + 0.25f);
  pose.Move(Bone::Root, {0, 0.06f * Bounce(progress), kWall - reach}).Turn(Bone::Root, {kLean, 0, 0});
  pose.Turn(_torso, {0, 6 * stride, 5 * stride}).Turn(_head, {-24, 0, -9 * stride});
  TurnArms(pose, {-130 + 6 * stride, 0, 16}, {-130 - 6 * stride, 0, 16});
  TurnLegs(pose, {-8 + 42 * stride, 0, 6}, {-8 - 42 * stride, 0, 6});
}

void SoldierRig::Cheer(Pose& pose, float progress) const {
  const float jump = Bounce(progress / 2);
  const Vec3 arm{0, 0, 95 + 40 * jump};
  pose.Move(Bone::Root, kUp * (0.55f * jump)).Scale(Bone::Root, Stretch(0.2f * jump - 0.12f));
  pose.Turn(_head, {-20 * jump, 0, 0});
  TurnArms(pose, arm, arm);
  TurnLegs(pose, {0, 0, 24 * jump}, {0, 0, 24 * jump});
}

void SoldierRig::Fall(Pose& pose, float progress) const {
  const float down = Eased(Ease::OutBounce, progress);
  // A single arc that ends at 0.36, about when OutBounce first brings the body to the ground.
  const float hop = progress < 0.36f ? Bounce(progress / 0.72f) : 0;
  const float size = _physique.neckHeight;
  const Vec3 arm{-70 * hop, 0, kArmSpread + 70 * down};
  pose.Move(Bone::Root, Vec3(0, 0.27f * down + 0.4f * hop, 0.7f * down) * size).Turn(Bone::Root, {-86 * down, 0, 0});
  pose.Turn(_head, {0, 28 * down, 0});
  TurnArms(pose, arm, arm);
  TurnLegs(pose, {-50 * hop, 0, 24 * down}, {-20 * hop, 0, 24 * down});
}

void SoldierRig::Dangle(Pose& pose, float progress) const {
  const float kick = Swing(progress);
  const float flap = 30 * Swing(progress + 0.3f);
  pose.Turn(_torso, {0, 10 * kick, 0}).Turn(_head, {-12, -22 * kick, 0});
  TurnArms(pose, {0, 0, 75 + flap}, {0, 0, 75 - flap});
  TurnLegs(pose, {45 * kick, 0, 10}, {-45 * kick, 0, 10});
}

void SoldierRig::Punch(Pose& pose, float progress) const {
  // A negative thrust winds the fist back, by up to 0.6 * 105 = 63 degrees, before it shoots
  // forward. The head turns against the torso to keep facing ahead.
  const float thrust =
      Curve<float>{{0, 0}, {0.35f, -0.6f, Ease::OutQuad}, {0.55f, 1}, {1, 0, Ease::InOutSine}}(progress);
  pose.Turn(_torso, {14 * thrust, -35 * thrust, 0}).Turn(_head, {0, 30 * thrust, 0});
  TurnArms(pose, {-105 * thrust, 0, kArmSpread}, {30 * thrust, 0, kArmSpread});
}

void SoldierRig::Shoot(Pose& pose, float progress) const {
  // It starts and ends with the hand on the slack string, so that shot follows shot without a jump.
  constexpr float kSideOn = 62;
  constexpr float kLunge = 0.16f;
  // Keyed in seconds, so that the string flies back just when the event is raised. Until then the
  // draw creeps on from 1 to 1.04.
  const float draw =
      Curve<float>{{0, 0}, {0.7f, 1, Ease::OutQuad}, {kReleaseSeconds, 1.04f}, {kShotSeconds, 0, Ease::OutExpo}}(
          progress * kShotSeconds);
  const Quat stance = AngleAxis(kSideOn, kUp);
  // The bow hand's place once the torso is side-on, measured along the figure's axes. The
  // conjugate of the stance takes such vectors back into the torso's space, which Reach expects.
  const Vec3 grip = stance * LeftOf(_physique.shoulder) + kForward * (_physique.armLength + kLunge);
  pose.Turn(Bone::Root, {-9 * draw, 0, 0}).Turn(_torso, {0, kSideOn, 0}).Turn(_head, {-6, -kSideOn, 0});
  pose.Turn(_leftArm, {-90, -kSideOn, 0}).Move(_leftArm, glm::conjugate(stance) * kForward * kLunge);
  if (_bow) pose.Turn(*_bow, {90, 0, 30});
  Reach(pose, glm::conjugate(stance) * (grip + Vec3(0.3f * draw, 0, -0.34f - 0.58f * draw)));
  TurnLegs(pose, {24, 0, 10}, {-20, 0, 10});
}

void SoldierRig::Work(Pose& pose, float progress) const {
  // Starts and ends at 0.2, so that the loop closes. The tool falls from its highest point in 0.12
  // of the loop, or 0.144 s.
  const float raised = Curve<float>{{0, 0.2f},
                                    {kBlowLands - 0.12f, 1, Ease::InOutSine},
                                    {kBlowLands, 0, Ease::InQuad},
                                    {1, 0.2f, Ease::InOutSine}}(progress);
  pose.Turn(_torso, {20 - 36 * raised, -20 + 40 * raised, 0}).Turn(_head, {-14 + 14 * raised, 20 - 36 * raised, 0});
  TurnArms(pose, {-40 - 115 * raised, 0, 8 + 14 * raised}, {30 - 70 * raised, 0, 30});
  TurnLegs(pose, {18, 0, 6}, {-18, 0, 6});
}

}  // namespace content
