#include "engine/animation/mesh_animator.h"

#include <utility>

#include "engine/core/class_state.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace engine {

MeshAnimator::MeshAnimator(Fields fields) : _model(std::move(fields.model)) {
  for (const auto& [object, bone] : fields.followers) {
    _attachments.push_back({object, _model->BoneNamed(bone), object->Local()});
  }
  if (!fields.firstClip.empty()) Play(fields.firstClip);
}

void MeshAnimator::Play(std::string_view clip) {
  const RiggedMesh::Clip& next = _model->ClipNamed(clip);
  // The frame that is drawn next still shows where the last clip was left.
  if (!_isPoseShown) ShowPose();
  _clip = &next;
  _player.Play(_clip->length, _clip->loops);
}

void MeshAnimator::Awake() {
  _renderer = Object().Get<MeshRenderer>();
  _renderer->SetSharedMesh(_model->mesh);
}

void MeshAnimator::FollowSpeedOf(const Rigidbody& body, float perSpeed) {
  _speedSource = body;
  _speedPerSpeed = perSpeed;
  FollowSpeed();
}

void MeshAnimator::FollowSpeed() {
  if (const Rigidbody* body = _speedSource.Get()) _player.SetSpeed(_speedPerSpeed * glm::length(body->Velocity()));
}

void MeshAnimator::UpdateAnimation() {
  FollowSpeed();
  if (_clip == nullptr) return;
  _player.Advance(Time::Delta(), _clip->events, [this](const ClipEvent& event) {
    PoseFollowers();
    _eventReached.Invoke(event.name);
  });
  PoseFollowers();
  _isPoseShown = false;
  if (!std::exchange(_isWaitingForPicture, true)) ClassState<RenderLoop>().CatchUpBeforeDrawing(*this);
}

void MeshAnimator::CatchUp() {
  _isWaitingForPicture = false;
  if (!_isPoseShown) ShowPose();
}

void MeshAnimator::ShowPose() {
  _isPoseShown = true;
  if (_renderer) _renderer->SetPose(Pose());
}

// The game reads where they stand, to draw a bow string or to loose an arrow from the hand.
void MeshAnimator::PoseFollowers() {
  if (_attachments.empty()) return;
  const int pose = Pose();
  for (const auto& [object, bone, rest] : _attachments) object->SetLocal(_model->BoneMotion(pose, bone) * rest);
}

}  // namespace engine
