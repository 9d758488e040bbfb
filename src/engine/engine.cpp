/*
 * Sets up, steps and ends one run of the game, on state that it reaches through ClassState. The
 * constructor stores the platform before it touches other class state, because CurrentPlatform
 * reads it from there. RunFrame fixes the order of a frame: the clock and input come first, then
 * starts, pointer routing and finished requests, then physics, updates, drawing and the
 * end-of-frame work. Changes of pause, focus and quit run their hooks outside that sequence and
 * then commit the preferences.
 */
#include "engine/engine.h"

#include <optional>
#include <utility>

#include "engine/animation/mesh_animator.h"
#include "engine/audio/audio.h"
#include "engine/core/event.h"
#include "engine/core/fault.h"
#include "engine/input/input_state.h"
#include "engine/network/http.h"
#include "engine/physics/simulation.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_loop.h"
#include "engine/scene/component_loop.h"
#include "engine/scene/scene_graph.h"
#include "engine/storage/preference_cache.h"
#include "engine/time/frame_clock.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/time.h"
#include "engine/tween/tween_scheduler.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/pointer_router.h"

namespace engine {
namespace {

/// Built first, and so torn down last.
struct Run {
  // Empty until the Engine constructor fills it; CurrentPlatform throws while it is empty.
  std::optional<Platform> platform;
  Scope lifetime;
};

}  // namespace

const Platform& CurrentPlatform() { return ClassState<Run>().platform.value(); }

Lifetime EngineLifetime() { return ClassState<Run>().lifetime; }

// Faults subtracts the count taken here, so a run reports only its own: 3 at the start and 5 now
// make 2.
Engine::Engine(const Platform& platform) : _faultsAtStart(FaultCount()) {
  ClassState<Run>().platform.emplace(platform);
  ClassState<PreferenceCache>();  // Early, so that it outlasts the state that uses it.
  ClassState<FrameClock>().Resume();
}

Engine::~Engine() {
  // The destructors of what one of them holds may add to the others.
  for (bool isEmpty = false; !isEmpty;) {
    ClassState<SceneGraph>().DestroyEverything();
    ClassState<RoutineScheduler>().StopAll();
    ClassState<TweenScheduler>().Clear();
    // Both counts are taken after the whole pass, so an object or routine that a destructor added
    // causes another one. Destructors must stop adding at some point, or the loop does not end.
    isEmpty = ClassState<SceneGraph>().ObjectCount() == 0 && ClassState<RoutineScheduler>().Count() == 0;
  }
}

void Engine::Start(Game game) {
  SceneGraph& scene = ClassState<SceneGraph>();
  if (game.onLoad) game.onLoad();
  // Read before the move below, after which the contents of game.scenes cannot be relied on.
  const bool hasScene = !game.scenes.empty();
  scene.SetBuilders(std::move(game.scenes));
  if (hasScene) scene.Load(0);
  if (game.onAwake) game.onAwake();
  ClassState<ComponentLoop>().RunStarts();
  // The time that loading took is no part of the first frame.
  ClassState<FrameClock>().Resume();
}

void Engine::RunFrame() {
  if (_isPaused || _hasQuit) return;
  FrameClock& clock = ClassState<FrameClock>();
  ComponentLoop& components = ClassState<ComponentLoop>();
  RoutineScheduler& routines = ClassState<RoutineScheduler>();
  SceneGraph& scene = ClassState<SceneGraph>();

  clock.BeginFrame();
  ClassState<InputState>().BeginFrame();
  ClassState<CanvasStack>().FitToScreen();
  components.RunStarts();
  ClassState<PointerRouter>().Route();
  Http::CompleteRequests();
  while (clock.TakePhysicsStep()) RunPhysicsStep();
  // The time left over, as a share of a step, places bodies between their last two simulated
  // positions: a quarter of a step gives 0.25.
  Simulation::Show(static_cast<float>(clock.unsimulated / Time::kPhysicsStep));
  components.Run(FrameHook::Update);
  routines.Resume(RoutinePhase::Frame);
  ClassState<TweenScheduler>().Advance();
  components.Run(FrameHook::UpdateAnimation);
  MeshAnimator::AnimateAll();
  components.Run(FrameHook::LateUpdate);
  ParticleSystem::EmitAll();
  components.Run(FrameHook::MoveCamera);
  ClassState<CanvasStack>().Arrange();
  ClassState<RenderLoop>().Run();
  routines.Resume(RoutinePhase::EndOfFrame);
  scene.EndFrame();
  routines.Sweep();
  ClassState<PreferenceCache>().EndFrame();
}

// Runs once for each step that the clock hands out, so several times in a long frame and perhaps
// not at all in a short one. FixedUpdate comes before the simulation, which uses the accelerations
// it sets; the routines resume afterwards and see the result.
void Engine::RunPhysicsStep() {
  ClassState<ComponentLoop>().Run(FrameHook::FixedUpdate);
  Simulation::Step();
  ClassState<RoutineScheduler>().Resume(RoutinePhase::PhysicsStep);
}

void Engine::SetPaused(bool paused) {
  // The flag changes before the hooks run, so asking for the state that already holds does
  // nothing, even from inside a hook.
  if (_hasQuit || std::exchange(_isPaused, paused) == paused) return;
  if (!paused) ClassState<FrameClock>().Resume();
  // Before the hooks, so that what they start while pausing is not heard.
  CurrentPlatform().speaker.SetPaused(paused);
  ClassState<ComponentLoop>().SendPause(paused);
  // After the hooks, so that preferences written by them are part of the commit.
  ClassState<PreferenceCache>().Commit();
}

void Engine::SetFocused(bool focused) {
  if (_hasQuit || std::exchange(_isFocused, focused) == focused) return;
  ClassState<ComponentLoop>().SendFocus(focused);
  ClassState<PreferenceCache>().Commit();
}

void Engine::Quit() {
  // Set before the hooks run, so that a hook which calls Quit again returns here.
  if (std::exchange(_hasQuit, true)) return;
  ClassState<ComponentLoop>().SendQuit();
  ClassState<PreferenceCache>().Commit();
}

int Engine::Faults() const { return FaultCount() - _faultsAtStart; }

Census Engine::TakeCensus() const {
  return {
      .objects = ClassState<SceneGraph>().ObjectCount(),
      .routines = ClassState<RoutineScheduler>().Count(),
      .tweens = ClassState<TweenScheduler>().Count(),
      .subscriptions = EventBase::TotalCount(),
  };
}

}  // namespace engine
