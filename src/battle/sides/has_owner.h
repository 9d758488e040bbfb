#pragma once

#include "battle/layer.h"

namespace battle {

/// The player's side id. The opponents have the ids 1 to n.
inline constexpr int kPlayerId = 0;

/// Something that belongs to one side. A side hands its id to all of them below it when it is initialised.
class IHasOwner {
 public:
  virtual ~IHasOwner() = default;

  int OwnerId() const { return _ownerId; }
  void SetOwnerId(int id) { _ownerId = id; }

 protected:
  explicit IHasOwner(int ownerId = kPlayerId) : _ownerId(ownerId) {}

 private:
  int _ownerId;
};

}  // namespace battle
