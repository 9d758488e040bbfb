#pragma once

#include <array>
#include <cstdint>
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
  /// Does nothing for a component that is not listed for the hook.
  void SetPaused(Component& component, FrameHook hook, bool paused);

  /// Starts the components that were enabled for the first time, and those that their starts enable.
  void RunStarts();
  /// Runs the pending starts, then the hook. A component enabled meanwhile waits for the next time.
  void Run(FrameHook hook);

  static void SendPause(bool paused);
  static void SendFocus(bool focused);
  static void SendQuit();

 private:
  /// A component, or none, and whether it is paused. The pause is kept in the pointer's lowest bit, which a
  /// component's alignment leaves free, so that passing over it touches nothing of it and the list stays dense.
  class Entry {
   public:
    Entry() = default;
    explicit Entry(Component* component) : _bits(reinterpret_cast<uintptr_t>(component)) {}

    Component* Get() const { return reinterpret_cast<Component*>(_bits & ~kPaused); }
    /// Null for a gap or a paused component.
    Component* ToCall() const { return (_bits & kPaused) != 0 ? nullptr : Get(); }
    void SetPaused(bool paused) { _bits = paused ? _bits | kPaused : _bits & ~kPaused; }

   private:
    static constexpr uintptr_t kPaused = 1;
    static_assert(alignof(Component) > kPaused);

    uintptr_t _bits = 0;
  };

  /// A component that leaves leaves a gap, so that the list can change while it is walked.
  struct HookList {
    std::vector<Entry> entries;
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
