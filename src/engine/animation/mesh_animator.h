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
  std::string_view CurrentClip() const { return _clip != nullptr ? _clip->name : std::string_view(); }

  /// 1 is normal and 0 holds the pose. It stays from clip to clip.
  float Speed() const { return _player.Speed(); }
  /// Also ends any following.
  void SetSpeed(float speed) {
    _speedSource = {};
    _player.SetSpeed(speed);
  }
  /// Plays at `perSpeed` times the body's speed, as it stands when each frame's animation runs, until `SetSpeed` or
  /// `HoldSpeed`.
  void FollowSpeedOf(const Rigidbody& body, float perSpeed);
  /// Stops following, at the speed that it last followed.
  void HoldSpeed() { _speedSource = {}; }

  /// Raised with the name of each event that the clip reaches, at any speed. The followers stand in this frame's pose.
  Event<const std::string&>& EventReached() { return _eventReached; }

 private:
  struct Attachment {
    Ref<SceneObject> object;
    int bone = 0;
    Transform rest;
  };

  void Awake() override;
  void UpdateAnimation() override;
  void CatchUp() override;
  int Pose() const { return _clip->PoseAt(_player.Progress()); }
  void ShowPose();
  void PoseFollowers();
  void FollowSpeed();

  // What each frame reads comes first, so that it shares as few cache lines as it can with the rest.
  /// Points into the model.
  const RiggedMesh::Clip* _clip = nullptr;
  ClipPlayer _player;
  Ref<const Rigidbody> _speedSource;
  float _speedPerSpeed = 0;
  std::vector<Attachment> _attachments;
  /// Whether the renderer shows the pose of the clip where it stands.
  bool _isPoseShown = true;
  bool _isWaitingForPicture = false;
  Asset<RiggedMesh> _model;
  Ref<MeshRenderer> _renderer;
  Event<const std::string&> _eventReached;
};

}  // namespace engine
