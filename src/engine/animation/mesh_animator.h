#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/animation/rigged_mesh.h"
#include "engine/core/event.h"
#include "engine/render/drawable.h"
#include "engine/scene/component.h"

namespace engine {

class MeshRenderer;
class Rigidbody;

/// Plays the clips of a rigged mesh on its object's `MeshRenderer`, which it gives the mesh. It only picks a
/// snapshot, so a crowd costs little and stays one draw. Runs on scaled time, whether or not it is seen; the
/// snapshot is picked only for the frames that are drawn, but the followers stand in every frame's pose.
class MeshAnimator final : public Component, public LaggingLooks {
 public:
  /// A child of the animator's object that moves with a bone, from where it stands at the mesh's rest.
  struct Follower {
    Ref<SceneObject> object;
    std::string bone;
  };

  struct Fields {
    Asset<RiggedMesh> model;
    /// Plays from the start. Without one the mesh is at rest until the first `Play`.
    std::string firstClip;
    std::vector<Follower> followers;
  };

  /// Throws for a clip or a bone that the model does not have.
  explicit MeshAnimator(Fields fields);

  /// From its start, even if it is playing. Throws for a clip that the model does not have.
  void Play(std::string_view clip);
  /// Empty before the first clip. One that has ended holds its last pose.
  std::string_view CurrentClip() const {
    const RiggedMesh::Clip* clip = Head().clip;
    return clip != nullptr ? clip->name : std::string_view();
  }

  /// 1 is normal and 0 holds the pose. It stays from clip to clip.
  float Speed() const { return Head().player.Speed(); }
  /// Also ends any following.
  void SetSpeed(float speed) {
    Playhead& head = Head();
    head.speedSource = {};
    head.player.SetSpeed(speed);
  }
  /// Plays at `perSpeed` times the body's speed, as it stands when each frame's animation runs, until `SetSpeed` or
  /// `HoldSpeed`.
  void FollowSpeedOf(const Rigidbody& body, float perSpeed);
  /// Stops following, at the speed that it last followed.
  void HoldSpeed() { Head().speedSource = {}; }

  /// Raised with the name of each event that the clip reaches, at any speed. The followers stand in this frame's pose.
  Event<const std::string&>& EventReached() { return _eventReached; }

  /// Moves every enabled animator on by the frame, in the order in which they were enabled: the engine calls it once
  /// a frame, after the components' own animation.
  static void AnimateAll();

 private:
  struct Attachment {
    Ref<SceneObject> object;
    int bone = 0;
    Transform rest;
  };

  /// What each frame reads and writes of one animator. While it is enabled it lies in the engine's dense array of
  /// them, which each frame walks in one pass; otherwise the component keeps it.
  struct Playhead {
    /// Empty for a gap that a disabled animator left, which the next pass closes.
    MeshAnimator* animator = nullptr;
    /// Points into the model.
    const RiggedMesh::Clip* clip = nullptr;
    ClipPlayer player;
    Ref<const Rigidbody> speedSource;
    float speedPerSpeed = 0;
    /// Whether the renderer shows the pose of the clip where it stands.
    bool isPoseShown = true;
    bool isWaitingForPicture = false;
    /// Whether a frame poses followers, which the pass otherwise need not look for.
    bool hasFollowers = false;
    /// Disabled while the pass ran: it leaves once the pass is done.
    bool isLeaving = false;
  };
  struct Pass;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void CatchUp() override;

  /// The playhead as it stands, wherever it is kept.
  Playhead& Head() const;
  /// A frame of its playhead, which lies in the pass.
  void Animate(float seconds);
  int Pose() const;
  void ShowPose();
  void PoseFollowers();
  static void FollowSpeed(Playhead& head);

  /// Where the playhead lies in the pass, or -1 while it is kept here in `_idle`.
  int32_t _passIndex = -1;
  mutable Playhead _idle;
  std::vector<Attachment> _attachments;
  Asset<RiggedMesh> _model;
  Ref<MeshRenderer> _renderer;
  Event<const std::string&> _eventReached;
};

}  // namespace engine
