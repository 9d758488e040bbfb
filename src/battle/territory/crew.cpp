/*
 * Keeps a list of pushers and listens to the events of those that came through `Add`, so that
 * being collected or dying leads to `Remove`. Power is summed afresh at each call, and a pusher
 * listed twice counts twice.
 */
#include "battle/territory/crew.h"

#include <algorithm>
#include <utility>

#include "battle/units/pusher_behaviour.h"

namespace battle {

bool Crew::Contains(const PusherBehaviour& pusher) const {
  return std::ranges::find(_members, &pusher, &Ref<PusherBehaviour>::Get) != _members.end();
}

float Crew::Power() const {
  float power = 0;
  for (const Ref<PusherBehaviour>& pusher : _members) {
    if (pusher) power += pusher->GetPower();
  }
  return power;
}

void Crew::Add(PusherBehaviour& pusher) {
  pusher.OnCollected().Add(this, &Crew::Remove);
  pusher.Died().Add(this, &Crew::Remove);
  AddUnwatched(pusher);
}

void Crew::AddUnwatched(PusherBehaviour& pusher) { _members.emplace_back(pusher); }

void Crew::Remove(UnitBehaviour& unit) {
  unit.OnCollected().RemoveAll(this);
  unit.Died().RemoveAll(this);
  std::erase_if(_members, [&](const Ref<PusherBehaviour>& member) { return member.Get() == &unit; });
}

void Crew::Clear() {
  _members.clear();
  Renew();  // Ends the watch on all of them.
}

void Crew::Dismiss() {
  // The list is emptied before anyone is told to stop, so a pusher that reacts by leaving the crew
  // cannot disturb this loop.
  const std::vector<Ref<PusherBehaviour>> dismissed = std::exchange(_members, {});
  Clear();
  for (const Ref<PusherBehaviour>& pusher : dismissed) {
    if (pusher) pusher->StopPushing();
  }
}

}  // namespace battle
