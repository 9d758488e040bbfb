#pragma once

#include <span>

#include "battle/layer.h"
#include "engine/scene/scene_object.h"

namespace battle {

class PusherBehaviour;
class WallBehaviour;

/// What pushers can be put to work on: a city wall or a castle.
class IPushable {
 public:
  virtual ~IPushable() = default;

  /// The object that they move.
  virtual SceneObject& PushedObject() const = 0;
  virtual std::span<const Ref<PusherBehaviour>> Pushers() const = 0;

  /// Sets the pusher to work until it is picked up or dies. One that is refused is left as it was.
  virtual bool AddPusher(PusherBehaviour& pusher, Vec3 addPosition) = 0;
  /// Its power no longer counts. It is not told to stop.
  virtual void RemovePusher(PusherBehaviour& pusher) = 0;

  /// What pushers that are added at that point push, and what lights up while a drop there is aimed: a city wall
  /// itself, or the castle's side nearest to the point.
  virtual Ref<WallBehaviour> FaceAt(Vec3 addPosition) = 0;
};

}  // namespace battle
