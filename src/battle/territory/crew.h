#pragma once

#include <span>
#include <vector>

#include "battle/layer.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace battle {

class PusherBehaviour;
class UnitBehaviour;

/// The pushers at work on one thing, in the order in which they came. One that is picked up or dies leaves by itself.
class Crew final : public Owner {
 public:
  std::span<const Ref<PusherBehaviour>> Members() const { return _members; }
  bool IsEmpty() const { return _members.empty(); }
  bool Contains(const PusherBehaviour& pusher) const;
  float Power() const;

  void Add(PusherBehaviour& pusher);
  /// It stays whatever becomes of it.
  void AddUnwatched(PusherBehaviour& pusher);
  void Remove(UnitBehaviour& unit);
  void Clear();
  /// As `Clear`, and they stop pushing.
  void Dismiss();

 private:
  std::vector<Ref<PusherBehaviour>> _members;
};

}  // namespace battle
