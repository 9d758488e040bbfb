/*
 * Creates the one persistent host on demand and starts routines on it, keeping their handles so
 * that they end with the host.
 */
#include "foundation/routines/coroutine_worker.h"

#include <utility>

#include "engine/core/class_state.h"
#include "engine/scene/scene.h"

namespace foundation {
namespace {

struct State {
  Ref<CoroutineWorker> instance;
};

}  // namespace

CoroutineWorker& CoroutineWorker::Instance() {
  Ref<CoroutineWorker>& instance = ClassState<State>().instance;
  if (!instance) {
    SceneObject& host = Scene::Create("_CoroutineWorker");
    host.SetPersistent();
    instance = host.Add<CoroutineWorker>();
  }
  return *instance;
}

RoutineHandle CoroutineWorker::Run(Lifetime owner, Routine routine) {
  // Comes before any use of the list, because the first step may itself lead to another `Run`.
  const RoutineHandle started = engine::StartRoutine(owner, std::move(routine));
  // Drops the handles of ended routines, so the list does not grow with every start.
  std::erase_if(_running, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  _running.push_back(started);
  return started;
}

void CoroutineWorker::OnDestroy() {
  for (const RoutineHandle& handle : _running) handle.Stop();
}

}  // namespace foundation
