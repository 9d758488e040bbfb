#pragma once

#include <deque>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "foundation/layer.h"

namespace foundation {

/// When the start-up pools are filled.
enum class StartupPoolModes { Awake = 0, Start = 1, CallManually = 2 };

struct StartupPool {
  Ref<Template> prefab;
  int size = 0;
};

/// Keeps copies of templates for reuse. An idle copy is parked under one inactive object, so recycling disables its
/// components and spawning enables them; the pool changes nothing else about it but its placement.
///
/// Whatever returns copies returns their objects, or with a type their component: `Spawn<Arrow>(_arrow, parent)`.
class TalObjectPoolManager final : public Component {
 public:
  struct Fields {
    StartupPoolModes startupPoolMode = StartupPoolModes::Awake;
    std::vector<StartupPool> startupPools;
  };

  explicit TalObjectPoolManager(Fields fields) : _fields(std::move(fields)) {}

  /// The latest to wake, else the one in the scene, else a new one. It survives scene loads; its idle copies do not.
  static TalObjectPoolManager& Instance();

  /// Does nothing for an empty template or one that has a pool.
  static void CreatePool(Ref<Template> prefab, int initialPoolSize = 0);
  /// Does nothing the second time.
  static void CreateStartupPools();
  /// Makes copies until that many are idle, and room for all of them to be in use and to come back, so that as many
  /// spawns and recycles take no new memory. A level fills its pools when it loads.
  static void Fill(Ref<Template> prefab, int idleCount);

  /// The copy that has been idle longest, or a new one. It is placed in the world, whatever its parent is.
  template <class T = SceneObject>
  static Ref<T> Spawn(Ref<Template> prefab, Ref<SceneObject> parent = {}, Vec3 position = {}, Quat rotation = {}) {
    return As<T>(Instance().Take(*prefab, parent, position, rotation));
  }

  template <class T = SceneObject>
  static Ref<T> Spawn(Ref<Template> prefab, Vec3 position, Quat rotation = {}) {
    return Spawn<T>(prefab, nullptr, position, rotation);
  }

  /// Parks a copy that is in use. Any other object is destroyed, an idle copy included.
  static void Recycle(SceneObject& copy);
  static void Recycle(Component& copy) { Recycle(copy.Object()); }
  /// Parks any object in that template's pool.
  static void Recycle(SceneObject& copy, Ref<Template> prefab);
  /// Recycles after `delay` real seconds, counted from the next frame. Nothing happens, `onComplete` included, if
  /// the copy is recycled or destroyed first, or already has a delayed recycle.
  static void Recycle(Component& copy, float delay, Action onComplete = {});
  static void RecycleAll(Ref<Template> prefab);
  static void RecycleAll();

  static void DestroyPooled(Ref<Template> prefab);
  static void DestroyPooled();
  /// The copies in use too.
  static void DestroyAll(Ref<Template> prefab);

  static bool IsSpawned(const SceneObject& copy);
  static bool IsSpawned(const Component& copy) { return IsSpawned(copy.Object()); }
  static int CountSpawned(Ref<Template> prefab) { return static_cast<int>(GetSpawned(prefab).size()); }
  /// Copies that were destroyed while idle count until a spawn passes over them.
  static int CountPooled(Ref<Template> prefab) { return static_cast<int>(GetPooled(prefab).size()); }
  static int CountAllPooled();

  /// The idle copies, in the order in which they will be spawned, after what `list` holds if `appendList`.
  template <class T = SceneObject>
  static std::vector<Ref<T>> GetPooled(Ref<Template> prefab, std::vector<Ref<T>> list = {}, bool appendList = false) {
    if (!appendList) list.clear();
    if (const Pool* pool = Instance().FindPool(prefab)) {
      for (const Ref<SceneObject>& copy : pool->idle) list.push_back(copy ? As<T>(*copy) : nullptr);
      for (const Ref<SceneObject>& copy : pool->spares) list.push_back(copy ? As<T>(*copy) : nullptr);
    }
    return list;
  }

  /// The copies in use, in the order in which they were spawned, after what `list` holds if `appendList`.
  template <class T = SceneObject>
  static std::vector<Ref<T>> GetSpawned(Ref<Template> prefab, std::vector<Ref<T>> list = {}, bool appendList = false) {
    if (!appendList) list.clear();
    for (const Spawned& spawned : Instance()._spawnedObjects) {
      if (spawned.prefab == prefab && spawned.copy) list.push_back(As<T>(*spawned.copy));
    }
    return list;
  }

 private:
  struct Pool {
    Ref<Template> prefab;
    /// Copies that have been in use.
    std::vector<Ref<SceneObject>> idle;
    /// Copies made ahead by `Fill`, handed out only when no other is idle: so a spawn gets the copy that it would
    /// have got without them, only not made on the spot.
    std::vector<Ref<SceneObject>> spares;
  };

  struct Spawned {
    Ref<SceneObject> copy;
    Ref<Template> prefab;
  };

  struct DelayedRecycle {
    Ref<SceneObject> copy;
    std::string key;
  };

  template <class T>
  static Ref<T> As(SceneObject& copy) {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return copy;
    } else {
      return copy.Get<T>();
    }
  }

  void Awake() override;
  void Start() override;

  Pool* FindPool(Ref<Template> prefab);
  Pool& EnsurePool(Template& prefab, int initialSize);
  Ref<Template> TemplateOf(const SceneObject& copy) const;
  SceneObject& Take(Template& prefab, Ref<SceneObject> parent, Vec3 position, Quat rotation);
  void Park(SceneObject& copy, std::vector<Ref<SceneObject>>& copies);
  void DropFromPools(const SceneObject& copy);
  void CancelDelayedRecycles(const SceneObject& copy);

  Fields _fields;
  /// A deque, because a copy that wakes may add a pool while its own is in use.
  std::deque<Pool> _pools;
  std::vector<Spawned> _spawnedObjects;
  std::vector<DelayedRecycle> _delayedRecycles;
  Ref<SceneObject> _pooledObjectsContainer;
  bool _startupPoolsCreated = false;
};

}  // namespace foundation
