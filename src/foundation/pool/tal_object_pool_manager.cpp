/*
 * Hands out copies of templates and takes them back, so that they can be used again. A copy goes
 * from `Take`, which lists it in `_spawnedObjects`, to `Recycle`, which unlists it and parks it in
 * its pool's `idle`. That list decides whether a copy is in use: a plain `Recycle` of anything
 * else destroys it. The static methods work on the one manager that `Instance` finds or makes.
 * Delayed recycles are routines known by a key, and are cancelled when their copy is parked,
 * destroyed by `Recycle` or handed out again.
 */
#include "foundation/pool/tal_object_pool_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/class_state.h"
#include "engine/scene/scene.h"
#include "foundation/routines/coroutine_controller.h"

namespace foundation {
namespace {

struct State {
  Ref<TalObjectPoolManager> instance;
};

/// Removes the entries up to the first live copy and returns that; empty if there is none.
Ref<SceneObject> PopOldest(std::vector<Ref<SceneObject>>& idle) {
  const auto oldest = std::ranges::find_if(idle, [](const Ref<SceneObject>& copy) { return static_cast<bool>(copy); });
  const Ref<SceneObject> copy = oldest != idle.end() ? *oldest : nullptr;
  // From two destroyed copies followed by A and B, this returns A and leaves B. If none is alive,
  // the list ends up empty.
  idle.erase(idle.begin(), copy ? oldest + 1 : oldest);
  return copy;
}

}  // namespace

TalObjectPoolManager& TalObjectPoolManager::Instance() {
  Ref<TalObjectPoolManager>& instance = ClassState<State>().instance;
  if (!instance) instance = Scene::Find<TalObjectPoolManager>();
  if (!instance) instance = Scene::Create("TalObjectPoolManager").Add<TalObjectPoolManager>();
  // Tested on every call, because the container is not made persistent as the manager is and can
  // go with its scene.
  if (!instance->_pooledObjectsContainer) {
    instance->_pooledObjectsContainer = Scene::Create("PooledObjects");
    instance->_pooledObjectsContainer->SetActive(false);
  }
  return *instance;
}

void TalObjectPoolManager::Awake() {
  Object().SetPersistent();
  // Comes before the start-up pools, which are filled through `Instance` and must land in this
  // manager.
  ClassState<State>().instance = this;
  if (_fields.startupPoolMode == StartupPoolModes::Awake) CreateStartupPools();
}

void TalObjectPoolManager::Start() {
  if (_fields.startupPoolMode == StartupPoolModes::Start) CreateStartupPools();
}

void TalObjectPoolManager::CreatePool(Ref<Template> prefab, int initialPoolSize) {
  if (prefab) Instance().EnsurePool(*prefab, initialPoolSize);
}

void TalObjectPoolManager::CreateStartupPools() {
  TalObjectPoolManager& manager = Instance();
  // The flag is set before the first copy is made, so a copy that wakes and calls this again
  // changes nothing.
  if (std::exchange(manager._startupPoolsCreated, true)) return;
  for (const StartupPool& pool : manager._fields.startupPools) CreatePool(pool.prefab, pool.size);
}

void TalObjectPoolManager::Fill(Ref<Template> prefab, int idleCount) {
  if (!prefab) return;
  TalObjectPoolManager& manager = Instance();
  Pool& pool = manager.EnsurePool(*prefab, 0);
  const auto isGone = [](const Ref<SceneObject>& copy) { return !copy; };
  // Destroyed copies leave empty references, which would otherwise count towards the number
  // wanted.
  std::erase_if(pool.idle, isGone);
  std::erase_if(pool.spares, isGone);
  const auto count = static_cast<size_t>(std::max(idleCount, 0));
  pool.spares.reserve(count);
  // Made asleep, so that nothing of theirs wakes before they are first spawned.
  while (pool.idle.size() + pool.spares.size() < count) {
    pool.spares.emplace_back(prefab->Instantiate(manager._pooledObjectsContainer));
  }
  // Each copy may be in use at once, and may come back.
  const size_t copies = pool.idle.size() + pool.spares.size() + static_cast<size_t>(CountSpawned(prefab));
  // Used spares come back to `idle`, so it needs room for all: 3 idle, 7 spares and 2 in use make
  // 12.
  pool.idle.reserve(copies);
  // Room for what is in use now plus the waiting copies of every pool, since all pools share this
  // list.
  manager._spawnedObjects.reserve(manager._spawnedObjects.size() + static_cast<size_t>(CountAllPooled()));
}

void TalObjectPoolManager::Recycle(SceneObject& copy) {
  TalObjectPoolManager& manager = Instance();
  if (const Ref<Template> prefab = manager.TemplateOf(copy)) return Recycle(copy, prefab);
  // It lives until the end of the frame, and must not be handed out meanwhile.
  manager.DropFromPools(copy);
  copy.Destroy();
}

// The template must not be empty; its pool is made here if there is none.
void TalObjectPoolManager::Recycle(SceneObject& copy, Ref<Template> prefab) {
  TalObjectPoolManager& manager = Instance();
  Pool& pool = manager.EnsurePool(*prefab, 0);
  const auto isCopy = [&](const Spawned& spawned) { return spawned.copy.Get() == &copy; };
  // A copy that was not in use may already be parked. Without the drop it would be listed twice
  // and could be handed out to two users.
  if (std::erase_if(manager._spawnedObjects, isCopy) == 0) manager.DropFromPools(copy);
  // A timer left running would later recycle the copy in the middle of its next use.
  manager.CancelDelayedRecycles(copy);
  manager.Park(copy, pool.idle);
}

void TalObjectPoolManager::Recycle(Component& copy, float delay, Action onComplete) {
  TalObjectPoolManager& manager = Instance();
  const Ref<SceneObject> object = copy.Object();
  // The key is per component, so two components of one copy can each have a delayed recycle.
  const std::string key = fmt::format("particleDelayedDestroyRoutine{}", copy.InstanceId());
  if (!CoroutineController::IsCoroutineRunning(key)) manager._delayedRecycles.push_back({object, key});

  auto recycle = [self = &manager, object, key, onComplete = std::move(onComplete)] {
    // The entry goes first. Otherwise `Recycle` would find it and stop the very routine that this
    // runs in, before `onComplete`.
    std::erase_if(self->_delayedRecycles, [&](const DelayedRecycle& delayed) { return delayed.key == key; });
    // The copy may have been destroyed during the delay.
    if (!object) return;
    Recycle(*object);
    onComplete();
  };
  CoroutineController::DoAfterGivenTime(delay, {manager, std::move(recycle)}, {.key = key});
}

// Both walk a list of their own, and check each copy again: one that is disabled may recycle others.
void TalObjectPoolManager::RecycleAll(Ref<Template> prefab) {
  for (const Ref<SceneObject>& copy : GetSpawned(prefab)) {
    if (IsSpawned(*copy)) Recycle(*copy);
  }
}

void TalObjectPoolManager::RecycleAll() {
  for (const Spawned& spawned : std::vector(Instance()._spawnedObjects)) {
    if (spawned.copy && IsSpawned(*spawned.copy)) Recycle(*spawned.copy);
  }
}

void TalObjectPoolManager::DestroyPooled(Ref<Template> prefab) {
  Pool* pool = Instance().FindPool(prefab);
  if (pool == nullptr) return;
  for (std::vector<Ref<SceneObject>>* copies : {&pool->idle, &pool->spares}) {
    // The list is emptied before the copies are destroyed, because they live on until the end of
    // the frame and a spawn must not find them.
    for (const Ref<SceneObject>& copy : std::exchange(*copies, {})) {
      if (copy) copy->Destroy();
    }
  }
}

void TalObjectPoolManager::DestroyPooled() {
  // The pools themselves stay in place, so the loop can go on while their copies are destroyed.
  for (const Pool& pool : Instance()._pools) DestroyPooled(pool.prefab);
}

void TalObjectPoolManager::DestroyAll(Ref<Template> prefab) {
  // Must come first: it moves the copies in use to the pool, where the next call destroys them.
  RecycleAll(prefab);
  DestroyPooled(prefab);
}

bool TalObjectPoolManager::IsSpawned(const SceneObject& copy) { return static_cast<bool>(Instance().TemplateOf(copy)); }

int TalObjectPoolManager::CountAllPooled() {
  size_t count = 0;
  for (const Pool& pool : Instance()._pools) count += pool.idle.size() + pool.spares.size();
  return static_cast<int>(count);
}

// Null if the template has no pool. The pointer stays valid when pools are added, since they go to
// the end of the deque and none is removed.
TalObjectPoolManager::Pool* TalObjectPoolManager::FindPool(Ref<Template> prefab) {
  const auto found = std::ranges::find(_pools, prefab, &Pool::prefab);
  return found != _pools.end() ? &*found : nullptr;
}

TalObjectPoolManager::Pool& TalObjectPoolManager::EnsurePool(Template& prefab, int initialSize) {
  if (Pool* existing = FindPool(prefab)) return *existing;
  // Listed before its first copy is made, so that a copy which spawns the same template on waking
  // finds this pool and does not add a second.
  Pool& pool = _pools.emplace_back(Pool{.prefab = prefab});
  while (std::ssize(pool.idle) < initialSize) Park(prefab.Instantiate(), pool.idle);
  return pool;
}

// Empty for a copy that is not in use, whether idle or never pooled.
Ref<Template> TalObjectPoolManager::TemplateOf(const SceneObject& copy) const {
  const auto found = std::ranges::find(_spawnedObjects, &copy, [](const Spawned& each) { return each.copy.Get(); });
  return found != _spawnedObjects.end() ? found->prefab : nullptr;
}

SceneObject& TalObjectPoolManager::Take(Template& prefab, Ref<SceneObject> parent, Vec3 position, Quat rotation) {
  Pool& pool = EnsurePool(prefab, 0);
  Ref<SceneObject> idle = PopOldest(pool.idle);
  if (!idle) {
    idle = PopOldest(pool.spares);
    // It wakes as a new copy would: at the root, where its template put it.
    if (idle) idle->SetParent(nullptr, Keep::Local);
  }
  SceneObject& copy = idle ? *idle : prefab.Instantiate();
  // A delayed recycle can also have been asked for while the copy lay idle, and would cut this use
  // short.
  CancelDelayedRecycles(copy);
  // Copies destroyed while in use never come back through `Recycle`, so their entries are swept
  // here.
  std::erase_if(_spawnedObjects, [](const Spawned& spawned) { return !spawned.copy; });
  // Listed before the new parent can enable it: a component that recycles its copy at once must
  // find it in use, or the copy would be destroyed.
  _spawnedObjects.push_back({copy, prefab});

  // A copy from `idle` is placed while still under the inactive container, so its components are
  // enabled at the right spot. `Keep::World` then holds that placement under any parent.
  copy.SetPosition(position);
  copy.SetRotation(rotation);
  copy.SetParent(parent, Keep::World);
  return copy;
}

void TalObjectPoolManager::Park(SceneObject& copy, std::vector<Ref<SceneObject>>& copies) {
  // Joins at the back while `PopOldest` takes from the front, which makes the list a queue.
  copies.emplace_back(copy);
  copy.SetParent(_pooledObjectsContainer, Keep::Local);
}

void TalObjectPoolManager::DropFromPools(const SceneObject& copy) {
  for (Pool& pool : _pools) {
    const auto isCopy = [&](const Ref<SceneObject>& idle) { return idle.Get() == &copy; };
    std::erase_if(pool.idle, isCopy);
    std::erase_if(pool.spares, isCopy);
  }
}

void TalObjectPoolManager::CancelDelayedRecycles(const SceneObject& copy) {
  // Loops because a copy can have several entries, one for each component that asked.
  for (;;) {
    const auto delayed =
        std::ranges::find(_delayedRecycles, &copy, [](const DelayedRecycle& each) { return each.copy.Get(); });
    if (delayed == _delayedRecycles.end()) return;
    // Taken out before the entry is erased, which would destroy the string that the stop needs.
    const std::string key = std::move(delayed->key);
    _delayedRecycles.erase(delayed);
    CoroutineController::StopCoroutine(key);
  }
}

}  // namespace foundation
