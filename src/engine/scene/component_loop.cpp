/*
 * Keeps one dense list per frame hook and walks it to call that hook on the entries that are
 * neither gaps nor paused. A component waits in `_unstarted` until `RunStarts` marks it started
 * and lists it; after that, `Enlist` lists it directly. An entry and its component's `_hookPlaces`
 * point at each other, so removal needs no search: it leaves a gap, which `CloseGaps` squeezes out
 * before the next walk. Application events bypass the lists and search the scene.
 */
#include "engine/scene/component_loop.h"

#include "engine/core/fault.h"
#include "engine/core/prefetch.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr size_t kLookAhead = 2;

}  // namespace

void ComponentLoop::Enlist(Component& component) {
  if (component._hasStarted) {
    AddToLists(component);
  } else {
    _unstarted.emplace_back(component);
  }
}

void ComponentLoop::Delist(Component& component) {
  for (size_t hook = 0; hook < _lists.size(); ++hook) RemoveFromList(component, hook);
}

void ComponentLoop::Decline(Component& component, FrameHook hook) {
  RemoveFromList(component, static_cast<size_t>(hook));
  // Must follow the removal, which resets the place to `kNotListed`. `AddToLists` takes only that
  // value, so the hook stays declined when the component is enlisted again.
  component._hookPlaces[static_cast<size_t>(hook)] = Component::kDeclined;
}

void ComponentLoop::SetPaused(Component& component, FrameHook hook, bool paused) {
  const auto index = static_cast<size_t>(hook);
  const int32_t place = component._hookPlaces[index];
  if (place >= 0) _lists[index].entries[place].SetPaused(paused);
}

void ComponentLoop::RunStarts() {
  size_t next = 0;
  while (next < _unstarted.size()) {  // A start may add more.
    Component* component = _unstarted[next++].Get();
    // `Enlist` does not look for duplicates and `Delist` leaves this queue alone, so an entry may
    // be gone, disabled or already started through an earlier entry.
    if (component == nullptr || !component->_isLive || component->_hasStarted) continue;
    // Marked and listed before the call, so that a `Start` that disables and enables its own
    // component does not queue it again, and `Decline` or `SetPaused` inside it finds an entry.
    component->_hasStarted = true;
    AddToLists(*component);
    Guarded("Start", [component] { component->Start(); });
  }
  _unstarted.clear();
}

void ComponentLoop::Run(FrameHook hook) {
  // Both tables are indexed by the value of `FrameHook`, so their order must match that enum.
  static constexpr std::array kMethods = {&Component::FixedUpdate, &Component::Update, &Component::UpdateAnimation,
                                          &Component::LateUpdate, &Component::MoveCamera};
  static constexpr std::array kNames = {"FixedUpdate", "Update", "UpdateAnimation", "LateUpdate", "MoveCamera"};
  const auto index = static_cast<size_t>(hook);
  RunStarts();
  // Comes after the starts, which may leave gaps of their own.
  CloseGaps(index);

  // A hook may add to the list, which may move it.
  const std::vector<Entry>& entries = _lists[index].entries;
  // Fixed before the walk: with 5 entries, one added by a hook gets place 5 and is not reached.
  const size_t count = entries.size();
  for (size_t place = 0; place < count; ++place) {
    // The components lie all over the heap: the next but one is sent for while this one runs.
    if (place + kLookAhead < count) Prefetch(entries[place + kLookAhead].Get(), 2);
    if (Component* component = entries[place].ToCall()) {
      Guarded(kNames[index], [&] { (component->*kMethods[index])(); });
    }
  }
}

template <class Hook>
void ComponentLoop::SendToActive(const char* name, Hook hook) {
  for (const Ref<Component>& component : Scene::FindAll<Component>()) {
    // The search result is a snapshot, and an earlier hook may have deactivated an object since.
    if (component->Object().IsActiveInHierarchy()) Guarded(name, [&] { hook(*component); });
  }
}

void ComponentLoop::SendPause(bool paused) {
  SendToActive("OnApplicationPause", [paused](Component& component) { component.OnApplicationPause(paused); });
}

void ComponentLoop::SendFocus(bool focused) {
  SendToActive("OnApplicationFocus", [focused](Component& component) { component.OnApplicationFocus(focused); });
}

void ComponentLoop::SendQuit() {
  SendToActive("OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
}

void ComponentLoop::AddToLists(Component& component) {
  for (size_t hook = 0; hook < _lists.size(); ++hook) {
    if (component._hookPlaces[hook] != Component::kNotListed) continue;
    component._hookPlaces[hook] = static_cast<int32_t>(_lists[hook].entries.size());
    // A new entry is unpaused, so a pause does not outlast leaving the list.
    _lists[hook].entries.emplace_back(&component);
  }
}

void ComponentLoop::RemoveFromList(Component& component, size_t hook) {
  int32_t& place = component._hookPlaces[hook];
  // Both markers must be negative for this test to pass over them.
  if (place < 0) return;
  _lists[hook].entries[place] = {};
  _lists[hook].hasGaps = true;
  place = Component::kNotListed;
}

void ComponentLoop::CloseGaps(size_t hook) {
  HookList& list = _lists[hook];
  if (!std::exchange(list.hasGaps, false)) return;
  // Tests `Get`, not `ToCall`, which would drop paused components as well. From A, gap, B, the
  // order A, B remains, and B's place changes from 2 to 1 below.
  std::erase_if(list.entries, [](const Entry& entry) { return entry.Get() == nullptr; });
  int32_t place = 0;
  for (const Entry& entry : list.entries) entry.Get()->_hookPlaces[hook] = place++;
}

}  // namespace engine
