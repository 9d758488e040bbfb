#pragma once

#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

/// Calls the hooks that the frame and the application send to components. Frame hooks run in the order in which
/// the components were enabled.
class ComponentLoop {
 public:
  void Enlist(Component& component);
  void Delist(Component& component);
  void Decline(Component& component, FrameHook hook);

  /// Starts the components that were enabled for the first time, and those that their starts enable.
  void RunStarts();
  /// Runs the pending starts, then the hook. A component enabled meanwhile waits for the next time.
  void Run(FrameHook hook);

  static void SendPause(bool paused);
  static void SendFocus(bool focused);
  static void SendQuit();

 private:
  /// A component that leaves leaves a gap, so that the list can change while it is walked.
  struct HookList {
    std::vector<Component*> components;
    bool hasGaps = false;
  };

  template <class Hook>
  static void SendToActive(const char* name, Hook hook);

  void AddToLists(Component& component);
  void RemoveFromList(Component& component, size_t hook);
  void CloseGaps(size_t hook);

  std::array<HookList, static_cast<size_t>(FrameHook::Count)> _lists;
  std::vector<Ref<Component>> _unstarted;
};

}  // namespace engine
