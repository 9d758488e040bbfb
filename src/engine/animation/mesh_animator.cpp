#include "engine/animation/mesh_animator.h"

#include <algorithm>
#include <utility>

#include "engine/core/class_state.h"
#include "engine/core/fault.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace engine {

/// The playheads of the enabled animators, in the order in which they were enabled. One that leaves leaves a gap,
/// which the next pass closes; one that comes while the pass runs waits for its end, so that the array stays put
/// while the game's handlers run.
struct MeshAnimator::Pass {
  std::vector<Playhead> heads;
  std::vector<MeshAnimator*> arriving;
  bool hasGaps = false;
  bool isRunning = false;

  /// Takes the animator's playhead back to it.
  void Leave(MeshAnimator& animator);
  /// Closes the gaps and lets in those that wait.
  void Close();
};

void MeshAnimator::Pass::Leave(MeshAnimator& animator) {
  Playhead& head = heads[static_cast<size_t>(std::exchange(animator._passIndex, -1))];
  head.isLeaving = false;
  // What is left behind is a gap.
  animator._idle = std::exchange(head, {});
  hasGaps = true;
}

void MeshAnimator::Pass::Close() {
  for (const Playhead& head : heads) {
    if (head.isLeaving) Leave(*head.animator);
  }
  if (std::exchange(hasGaps, false)) {
    std::erase_if(heads, [](const Playhead& head) { return head.animator == nullptr; });
    int32_t place = 0;
    for (const Playhead& head : heads) head.animator->_passIndex = place++;
  }
  for (MeshAnimator* animator : std::exchange(arriving, {})) {
    if (animator == nullptr) continue;
    animator->_passIndex = static_cast<int32_t>(heads.size());
    heads.push_back(std::move(animator->_idle));
  }
}

MeshAnimator::MeshAnimator(Fields fields) : _model(std::move(fields.model)) {
  _idle.animator = this;
  for (const auto& [object, bone] : fields.followers) {
    _attachments.push_back({object, _model->BoneNamed(bone), object->Local()});
  }
  _idle.hasFollowers = !_attachments.empty();
  if (!fields.firstClip.empty()) Play(fields.firstClip);
}

void MeshAnimator::Play(std::string_view clip) {
  const RiggedMesh::Clip& next = _model->ClipNamed(clip);
  // The frame that is drawn next still shows where the last clip was left.
  if (!Head().isPoseShown) ShowPose();
  Playhead& head = Head();
  head.clip = &next;
  head.player.Play(next.length, next.loops);
}

void MeshAnimator::AnimateAll() {
  Pass& pass = ClassState<Pass>();
  if (pass.hasGaps) pass.Close();
  const float seconds = Time::Delta();
  pass.isRunning = true;
  // A handler may add to the array's end, which waits, or leave gaps, which are passed over.
  const size_t count = pass.heads.size();
  for (size_t place = 0; place < count; ++place) {
    Playhead& head = pass.heads[place];
    if (head.isLeaving) continue;
    // What calls nothing of the game's is done here, without reading the component.
    if (!head.hasFollowers && (head.clip == nullptr || head.clip->events.empty())) {
      FollowSpeed(head);
      if (head.clip == nullptr) continue;
      head.player.Advance(seconds);
      head.isPoseShown = false;
      if (!std::exchange(head.isWaitingForPicture, true)) ClassState<RenderLoop>().CatchUpBeforeDrawing(*head.animator);
    } else {
      MeshAnimator& animator = *head.animator;
      Guarded("UpdateAnimation", [&] { animator.Animate(seconds); });
    }
  }
  pass.isRunning = false;
  pass.Close();
}

MeshAnimator::Playhead& MeshAnimator::Head() const {
  return _passIndex < 0 ? _idle : ClassState<Pass>().heads[static_cast<size_t>(_passIndex)];
}

void MeshAnimator::Awake() {
  _renderer = Object().Get<MeshRenderer>();
  _renderer->SetSharedMesh(_model->mesh);
}

void MeshAnimator::OnEnable() {
  Pass& pass = ClassState<Pass>();
  if (_passIndex >= 0) {
    Head().isLeaving = false;
  } else if (pass.isRunning) {
    pass.arriving.push_back(this);
  } else {
    _passIndex = static_cast<int32_t>(pass.heads.size());
    pass.heads.push_back(std::move(_idle));
  }
}

void MeshAnimator::OnDisable() {
  Pass& pass = ClassState<Pass>();
  if (_passIndex < 0) {
    std::ranges::replace(pass.arriving, this, nullptr);
    return;
  }
  if (pass.isRunning) {
    Head().isLeaving = true;
  } else {
    pass.Leave(*this);
  }
}

void MeshAnimator::FollowSpeedOf(const Rigidbody& body, float perSpeed) {
  Playhead& head = Head();
  head.speedSource = body;
  head.speedPerSpeed = perSpeed;
  FollowSpeed(head);
}

void MeshAnimator::FollowSpeed(Playhead& head) {
  if (const Rigidbody* body = head.speedSource.Get()) {
    head.player.SetSpeed(head.speedPerSpeed * glm::length(body->Velocity()));
  }
}

// A handler may play another clip, or disable the animator, but the playhead stays where it lies until the pass ends.
void MeshAnimator::Animate(float seconds) {
  Playhead& head = Head();
  FollowSpeed(head);
  if (head.clip == nullptr) return;
  head.player.Advance(seconds, head.clip->events, [this](const ClipEvent& event) {
    PoseFollowers();
    _eventReached.Invoke(event.name);
  });
  PoseFollowers();
  head.isPoseShown = false;
  if (!std::exchange(head.isWaitingForPicture, true)) ClassState<RenderLoop>().CatchUpBeforeDrawing(*this);
}

void MeshAnimator::CatchUp() {
  Playhead& head = Head();
  head.isWaitingForPicture = false;
  if (!head.isPoseShown) ShowPose();
}

int MeshAnimator::Pose() const {
  const Playhead& head = Head();
  return head.clip->PoseAt(head.player.Progress());
}

void MeshAnimator::ShowPose() {
  Head().isPoseShown = true;
  if (_renderer) _renderer->SetPose(Pose());
}

// The game reads where they stand, to draw a bow string or to loose an arrow from the hand.
void MeshAnimator::PoseFollowers() {
  if (_attachments.empty()) return;
  const int pose = Pose();
  for (const auto& [object, bone, rest] : _attachments) object->SetLocal(_model->BoneMotion(pose, bone) * rest);
}

}  // namespace engine
