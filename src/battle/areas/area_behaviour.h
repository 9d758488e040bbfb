#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/layer.h"
#include "battle/sides/has_owner.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Text;
}  // namespace engine

namespace battle {

class ActorController;
class ProgressBar;
class SignBehaviour;

/// The owner id of an area, or of one of its points, that nobody holds.
inline constexpr int kNoOwner = -1;

/// One sample on the rim of a capture area.
struct AreaPoint {
  bool IsCaptured() const { return ownerId != kNoOwner; }

  Vec3 point;
  int ownerId = kNoOwner;
};

/// A site on the map that belongs to the side whose ring encloses all of its rim. Its kinds add what that pays.
class AreaBehaviour : public Component, public IHasOwner {
 public:
  struct Fields {
    /// The model.
    Ref<SceneObject> content;
    /// Holds the label.
    Ref<SceneObject> textContent;
    float captureRadius = 1;
    /// Below 1. The rim's points are (1 - resolution) x 15 degrees apart.
    float captureResolution = 0.5f;
    /// When the player takes it, and when an opponent does.
    Sound capturedSound;
    Sound opponentCapturedSound;
  };

  /// Raised with the area and its new owner's id.
  static Event<AreaBehaviour&, int>& Captured();
  /// Raised with the area and `kNoOwner`.
  static Event<AreaBehaviour&, int>& Released();

  /// Once the level's sides exist.
  virtual void Initialize();
  virtual void Dispose();

  /// Its share of a turn: hands each point to the ring around it, and captures or releases the area accordingly.
  void CheckOwner();

  /// Whether it is still worth taking.
  bool CanBeCaptured() const { return _canBeCaptured; }
  bool IsCaptured() const { return _isCaptured; }
  /// Whether its kind's effect is on.
  bool IsEnabled() const { return _isEnabled; }
  float CaptureRadius() const { return _fields.captureRadius; }
  std::span<const AreaPoint> AreaPoints() const { return _areaPoints; }

  void ToggleText(bool shown) { _fields.textContent->SetActive(shown); }
  void ToggleModel(bool shown) { _fields.content->SetActive(shown); }

 protected:
  explicit AreaBehaviour(Fields fields) : IHasOwner(kNoOwner), _fields(std::move(fields)) {}

  // An override calls these too.
  virtual void Enable() { _isEnabled = true; }
  virtual void Disable() { _isEnabled = false; }
  /// `OwnerId` is the captor already.
  virtual void OnCaptured();
  /// `OwnerId` is the old owner until this has run.
  virtual void OnReleased();

  void UseUp() { _canBeCaptured = false; }
  /// Writes the player's value of that stat in place of each "*" of its label.
  void ShowBonus(std::string_view statKey, int decimals);

 private:
  virtual void OnSessionStarted() = 0;

  void Awake() override;
  void OnActorDefeated(ActorController& actor);

  void InitializeAreaPoints();
  /// Tells whether a side took the point.
  bool UpdateOwner(AreaPoint& point);
  void HandTo(int captorId);
  void ToggleOffer(bool shown);
  void UpdateProgress();

  Fields _fields;
  std::vector<AreaPoint> _areaPoints;
  Ref<ProgressBar> _progress;
  Ref<SignBehaviour> _sign;
  Ref<Text> _areaText;
  bool _canBeCaptured = true;
  bool _isCaptured = false;
  bool _isEnabled = false;
};

}  // namespace battle
