#pragma once

#include "battle/units/pusher_behaviour.h"

namespace battle {

/// The big pusher that has to be bought. Hands and castles keep it apart from grunts.
class GiantBehaviour final : public PusherBehaviour {
 public:
  explicit GiantBehaviour(Fields fields) : PusherBehaviour(std::move(fields)) {}
};

}  // namespace battle
