#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "virtual_host/virtual_host.h"

namespace bench {

/// The crowd of crowd.h in the engine's own physics and nothing else: capsules with the pushers' rigid bodies, the
/// pushed walls and the flanks as box colliders on the battle's layers, stepped as a frame of the game steps them.
/// What the game spends beyond it is the game's own. It runs an engine, so no other may run beside it.
class BareSimulation {
 public:
  explicit BareSimulation(int64_t units);
  BareSimulation(const BareSimulation&) = delete;
  BareSimulation& operator=(const BareSimulation&) = delete;
  ~BareSimulation();

  void PlaySecond();
  /// Throws unless every capsule has stayed behind its wall.
  void Verify() const;

 private:
  void RunFrame();

  virtual_host::VirtualHost _host;
  std::optional<engine::Engine> _engine;
  std::vector<engine::Ref<engine::SceneObject>> _pushedWalls;
  std::vector<engine::Ref<engine::SceneObject>> _units;
  int64_t _frames = 0;
};

}  // namespace bench
