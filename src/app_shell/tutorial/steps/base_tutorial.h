#pragma once

#include <functional>
#include <string>

#include "app_shell/tutorial/aiming.h"
#include "app_shell/tutorial/hints/tutorial_type.h"
#include "app_shell/tutorial/tutorial_level_behaviour.h"
#include "app_shell/tutorial/tutorial_player_controller.h"
#include "engine/core/rect.h"
#include "engine/time/routine.h"

namespace battle {
class PusherBehaviour;
class UnitSpawnController;
}  // namespace battle

namespace app_shell {

class TutorialBase;

/// One step of the tutorial, written as a routine from its start to its end. The switches that it sets carry over to
/// the next step; its hints, waits and subscriptions do not. A step whose wall is missing is skipped.
class BaseTutorial : public Component {
 public:
  struct Fields {
    /// A marker on the screen, for the steps that have one.
    Ref<SceneObject> arrow;
    /// Whether its banners are shown.
    bool hasInfoText = true;
  };

  virtual void Initialize(TutorialLevelBehaviour& level, Action onComplete);
  /// Executes the step, and reports when it is done.
  void Play();
  virtual void Dispose();

  static void HideInfo();

 protected:
  struct Hint {
    TutorialType type = TutorialType::Tap;
    /// Empty for the view's own.
    std::string caption;
    float yPos = 0;
    /// Without one, the hand stays by the caption.
    Aim aim;
    /// In place of `aim`: an element of the screen, in pixels, that the hand points up at from just below it.
    std::function<Rect()> pointUpAt;
    /// Where the caption would stand. Without one, it keeps clear of the player's territory if it can. Either way it
    /// makes way for the other texts.
    Aim captionAim;
  };

  /// Seconds that most of the camera's flights take.
  static constexpr float kFlight = 2;

  explicit BaseTutorial(Fields fields) : _fields(fields) {}

  /// The owner of what must end with the step.
  Lifetime Running() const { return _running; }
  RoutineHandle RunAside(Routine routine) const { return engine::StartRoutine(_running, std::move(routine)); }
  /// Ends a step that leaves the rest to the battle, and never reports.
  static Wait ForEver();

  TutorialLevelBehaviour& TutorialLevel() const { return *_tutorialLevel; }
  TutorialPlayerController& Player() const { return _tutorialLevel->TutorialPlayer(); }
  battle::UnitSpawnController& Spawner() const;
  /// The hand is switched off only once the finger has let go of what it carries. Until then the step does not end.
  void ToggleCollector(bool toggle);
  /// Lists one pusher on the wall so many times, with a power that no balance changes.
  static void Strengthen(Ref<battle::CityWall> wall, Ref<battle::PusherBehaviour> pusher, int count);

  /// A "#" breaks the line. An empty text silences him.
  void SetKingSpeech(std::string text) const;
  void ShowInfo(std::string_view text, float stayDuration = 1) const;
  /// Lets the arrow bounce above a point of the world, which it follows. The king falls silent.
  void ShowArrow(std::function<Vec3()> point) const;
  void HideArrow() const;

  /// In place of the step's last hint, as soon as the overlay is free. Awaiting it waits for the hint's end.
  RoutineHandle ShowHint(Hint hint);
  void StopHint();
  /// Whether the overlay plays this step's hint.
  bool IsHintShowing() const { return _isHintShowing; }
  /// Shows it, stops it, and shows it again, without end.
  Routine HintLoop(Hint hint);
  /// Shows it again as soon as it has ended, without end: for a hint whose caption a hand must never be without.
  Routine KeepHint(Hint hint);

  /// The object of the view that was active when the step began.
  SceneObject& Camera() const { return *_camera; }
  Routine GlideCamera(Vec3 position, float seconds = kFlight) const;
  /// Also turns it as the point is turned.
  Routine GlideAndTurnCamera(Ref<SceneObject> point) const;

 private:
  /// The step is done when this ends.
  virtual Routine Execute() = 0;
  Routine ExecuteAndComplete();
  Routine SwitchOffOnceDropped() const;
  Routine PlayHint(Hint hint);
  /// Takes the caption where the hint wants it, clear of the other texts. `home` is the height that it was shown at.
  void PlaceCaption(const TutorialBase& view, const Hint& hint, float home) const;

  Fields _fields;
  Ref<TutorialLevelBehaviour> _tutorialLevel;
  Ref<SceneObject> _camera;
  Action _completeAction;
  Scope _running;
  RoutineHandle _hint;
  RoutineHandle _switchingOff;
  /// Whether what the overlay plays is this step's, and has not been stopped.
  bool _isHintShowing = false;
};

}  // namespace app_shell
