/*
 * Turns the trigger pairs of each step into enter and exit calls by comparing the touches found
 * now with those of the update before. Both lists are complete and sorted before any hook runs,
 * and each pair is checked again just before it is reported, since an earlier hook may have
 * switched a collider off.
 */
#include "engine/physics/contacts.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/physics/collision_world.h"
#include "engine/scene/scene_object.h"

namespace engine {

bool Contacts::Touch::IsCurrent() const {
  // Serials (4, 9) no longer match once the second collider is off, with 0, or on again, with a
  // higher one.
  return older && younger && serials == std::pair(Body::Of(*older).Serial(), Body::Of(*younger).Serial());
}

void Contacts::Update(CollisionWorld& world) {
  std::swap(_touches, _previousTouches);
  FindTouches(world);
  Report(Change::Exit, _previousTouches, _touches);
  Report(Change::Enter, _touches, _previousTouches);
}

void Contacts::FindTouches(CollisionWorld& world) {
  _touches.clear();
  for (const auto& [a, b] : world.TriggerPairs()) {
    if (!world.Touch(*a, *b)) continue;
    // Gives a pair the same key whichever way round Bullet lists it.
    const auto [older, younger] = a->Serial() < b->Serial() ? std::pair(a, b) : std::pair(b, a);
    _touches.push_back({{older->Serial(), younger->Serial()}, older->ColliderRef(), younger->ColliderRef()});
  }
  std::ranges::sort(_touches, {}, &Touch::serials);
}

void Contacts::Report(Change change, const std::vector<Touch>& touches, const std::vector<Touch>& others) {
  auto other = others.begin();
  for (const Touch& touch : touches) {
    while (other != others.end() && other->serials < touch.serials) ++other;
    // Both lists ascend, so `other` never steps back. With touches (1, 2) and (1, 5) against (1,
    // 2), only (1, 5) is reported.
    const bool isUnchanged = other != others.end() && other->serials == touch.serials;
    if (isUnchanged || !touch.IsCurrent()) continue;
    Send(change, *touch.older, *touch.younger);
    Send(change, *touch.younger, *touch.older);
  }
}

// Components that are switched off are told too, or one that counts its visitors would lose count.
void Contacts::Send(Change change, const Collider& receiver, Collider& other) {
  // Size and activity are read anew on each turn: added components are reached, and a hook that
  // deactivates the object ends the round.
  const SceneObject& object = receiver.Object();
  // By index: a hook may add components.
  for (size_t index = 0; index < object.Components().size() && object.IsActiveInHierarchy(); ++index) {
    Component& component = *object.Components()[index];
    if (change == Change::Enter) {
      Guarded("OnTriggerEnter", [&] { component.OnTriggerEnter(other); });
    } else {
      Guarded("OnTriggerExit", [&] { component.OnTriggerExit(other); });
    }
  }
}

}  // namespace engine
