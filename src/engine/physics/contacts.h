#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/collider.h"

namespace engine {

class CollisionWorld;

/// Remembers what touches the triggers, and tells the objects what has changed: first the exits, then the enters, each
/// in the order in which the colliders were enabled.
class Contacts {
 public:
  void Update(CollisionWorld& world);

 private:
  struct Touch {
    /// Whether neither collider has left the world since.
    bool IsCurrent() const;

    /// The bodies' serials, the lower first. A collider that was switched off and on has another.
    std::pair<uint32_t, uint32_t> serials;
    Ref<Collider> older;
    Ref<Collider> younger;
  };

  enum class Change { Enter, Exit };

  void FindTouches(CollisionWorld& world);
  /// Reports each of `touches` that is not among `others`.
  static void Report(Change change, const std::vector<Touch>& touches, const std::vector<Touch>& others);
  static void Send(Change change, const Collider& receiver, Collider& other);

  /// Both sorted by serials.
  std::vector<Touch> _touches;
  std::vector<Touch> _previousTouches;
};

}  // namespace engine
