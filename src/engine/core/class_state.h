#pragma once

#include <memory>
#include <vector>

namespace engine {

/// Holds every `ClassState` of the running engine. There is one at a time.
class ClassStateStore {
 public:
  ClassStateStore();
  ClassStateStore(const ClassStateStore&) = delete;
  ClassStateStore& operator=(const ClassStateStore&) = delete;
  ~ClassStateStore();

 private:
  template <class T>
  friend T& ClassState();

  struct SlotBase {
    virtual ~SlotBase() = default;
  };

  template <class T>
  struct Slot final : SlotBase {
    ~Slot() override { current = nullptr; }

    static inline constinit T* current = nullptr;
    T value{};
  };

  /// Throws when no engine runs.
  static ClassStateStore& Running();

  template <class T>
  [[gnu::noinline]] static T& Build() {
    ClassStateStore& store = Running();
    auto slot = std::make_unique<Slot<T>>();
    Slot<T>::current = &slot->value;
    store._slots.push_back(std::move(slot));
    return *Slot<T>::current;
  }

  /// In the order in which their construction ended, so each comes after the ones it needed.
  std::vector<std::unique_ptr<SlotBase>> _slots;
};

/// The running engine's one `T`: what another program would keep in static variables. It is built on first use
/// and torn down with the engine, in reverse order and after the scene, so a new engine starts from nothing.
///
///     namespace {
///     struct State { Event<bool> sessionEnded; bool isRunning = false; };
///     }
///     bool SessionController::IsRunning() { return ClassState<State>().isRunning; }
template <class T>
T& ClassState() {
  T* state = ClassStateStore::Slot<T>::current;
  return state != nullptr ? *state : ClassStateStore::Build<T>();
}

}  // namespace engine
