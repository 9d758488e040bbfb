#pragma once

#include "battle/units/pusher_behaviour.h"

namespace battle {

/// The common pusher, which the castle turns out by itself.
class GruntBehaviour final : public PusherBehaviour {
 public:
  explicit GruntBehaviour(Fields fields) : PusherBehaviour(std::move(fields)) {}
};

}  // namespace battle
