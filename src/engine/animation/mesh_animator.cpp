#include "engine/animation/mesh_animator.h"

#include <utility>

#include "engine/render/mesh_renderer.h"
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
  _clip = &_model->ClipNamed(clip);
  _player.Play(_clip->length, _clip->loops);
}

void MeshAnimator::Awake() {
  _renderer = Object().Get<MeshRenderer>();
  _renderer->SetSharedMesh(_model->mesh);
}

void MeshAnimator::UpdateAnimation() {
  if (_clip == nullptr) return;
  _player.Advance(Time::Delta(), _clip->events, [this](const ClipEvent& event) {
    ShowPose();
    _eventReached.Invoke(event.name);
  });
  ShowPose();
}

void MeshAnimator::ShowPose() {
  const int pose = _clip->PoseAt(_player.Progress());
  _renderer->SetPose(pose);
  for (const auto& [object, bone, rest] : _attachments) object->SetLocal(_model->BoneMotion(pose, bone) * rest);
}

}  // namespace engine
