/*
 * Keeps one shared map from text keys to routines and runs each keyed routine inside a wrapper on
 * the worker. `StartCoroutine` clears the key, starts the wrapper, records the routine and
 * announces it; the wrapper waits a frame, steps the routine while it may run, calls the starter
 * back and frees the key. A stop sets flags and frees the key at once, so a wrapper can outlive
 * its map entry. Delayed actions are small routines that take the same path if they have a key and
 * go straight to the worker if not.
 */
#include "foundation/routines/coroutine_controller.h"

#include <cctype>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "engine/core/class_state.h"
#include "engine/core/fault.h"
#include "engine/time/time.h"
#include "foundation/core/kov_log.h"
#include "foundation/routines/coroutine_worker.h"

namespace foundation {
namespace {

constexpr KovLog kLog("CoroutineController", DebugLevels::Warning);

struct State {
  // `std::less<>` lets `Find` look up a `string_view` without building a `std::string`.
  std::map<std::string, std::shared_ptr<KovCoroutine>, std::less<>> coroutines;
  Event<KovCoroutine&> started;
  Event<KovCoroutine&, bool> finished;
};

std::shared_ptr<KovCoroutine> Find(std::string_view key) {
  const auto& coroutines = ClassState<State>().coroutines;
  const auto found = coroutines.find(key);
  return found != coroutines.end() ? found->second : nullptr;
}

/// Frees the routine's key, unless it has done so before.
void Unregister(KovCoroutine& coroutine, bool isStopped) {
  // This reference keeps the routine alive through the erase, which is given a key stored inside
  // the routine itself, and through the event.
  const std::shared_ptr<KovCoroutine> holder = Find(coroutine.Key());
  // The key may have passed on: if B has overridden A under the same key, A's late call finds B
  // here and must leave it in place.
  if (holder.get() != &coroutine) return;
  ClassState<State>().coroutines.erase(coroutine.Key());
  // Raised after the erase, so a listener finds the key free and may start a routine under it.
  ClassState<State>().finished.Invoke(coroutine, isStopped);
}

/// Frees the key of a routine that the engine drops in mid-wait because its owner has died.
class KeyGuard {
 public:
  explicit KeyGuard(KovCoroutine& coroutine) : _coroutine(coroutine) {}
  KeyGuard(const KeyGuard&) = delete;
  KeyGuard& operator=(const KeyGuard&) = delete;
  ~KeyGuard() { Unregister(_coroutine, true); }

 private:
  KovCoroutine& _coroutine;
};

// Both parameters are taken by value, so they live in the coroutine's frame; references would
// dangle once `DoAfter` returns.
Routine WaitThen(Wait wait, Action action) {
  co_await std::move(wait);
  action();
}

void DoAfter(Wait wait, Action action, const DelayOptions& options) {
  // Read before the action is moved from.
  const Lifetime owner = action.OwnerLifetime();
  Routine routine = WaitThen(std::move(wait), std::move(action));
  if (options.key) {
    CoroutineController::StartCoroutine(owner, std::move(routine), {options.key, options.overrideIfExists});
  } else {
    CoroutineWorker::Instance().Run(owner, std::move(routine));
  }
}

}  // namespace

void CoroutineController::StartCoroutine(Lifetime owner, Routine routine, CoroutineOptions options) {
  if (!owner.IsAlive()) return;
  // An own copy, made before the routine is moved into the wrapper below.
  const std::string key = options.key ? std::string(*options.key) : GenerateKey(routine);
  // A loop, because a listener to the stop may take the key again.
  while (const std::shared_ptr<KovCoroutine> holder = Find(key)) {
    // Asks the wrapper, not `Running`: a routine stopped directly through `KovCoroutine::Stop`
    // still holds its key while it waits, and without the override it still blocks a new one.
    if (holder->_wrapper.IsRunning() && !options.overrideIfExists) {
      kLog.Error(
          fmt::format("Coroutine ALREADY exists! Key: {}\nHint: You can override it or if you want multiple "
                      "instances then give this coroutine a key!",
                      key));
      return;
    }
    kLog.Info("Coroutine already exists! It will be OVERRIDEN! Key: " + key);
    Stop(*holder);
  }

  kLog.Debug("Coroutine will be started. Key: " + key);
  const auto coroutine = std::make_shared<KovCoroutine>(key, std::move(options.onFinished));
  // Runs the wrapper as far as its first wait, so nothing of the routine itself has run when the
  // key is recorded on the next line.
  coroutine->_wrapper = CoroutineWorker::Instance().Run(owner, CallWrapper(coroutine, std::move(routine)));
  ClassState<State>().coroutines.emplace(key, coroutine);
  CoroutineStarted().Invoke(*coroutine);
}

Routine CoroutineController::CallWrapper(std::shared_ptr<KovCoroutine> coroutine, Routine routine) {
  // Destroyed before the parameter `coroutine`, which keeps the guard's reference valid.
  const KeyGuard guard(*coroutine);
  // Without this wait a short routine could end inside `Run`, before its key is in the map, and
  // the entry added afterwards would stay there.
  co_await NextFrame();
  try {
    // The raw pointer to the flag holds because this frame shares ownership of `coroutine`.
    co_await std::move(routine).While([running = &coroutine->_running] { return *running; });
  } catch (...) {
    ReportFault(coroutine->Key());
    // Marks the routine as stopped, so the callback below is told true.
    Stop(*coroutine);
  }
  coroutine->_running = false;
  // After a normal end the key is still held during this callback, though `Running` already gives
  // false. After a stop the key was freed earlier.
  Guarded("the completion of a keyed routine", [&] { coroutine->_onFinished(coroutine->_stopped); });
  Unregister(*coroutine, coroutine->_stopped);
  coroutine->_finished.Invoke(*coroutine, coroutine->_stopped);
}

// The caller must share ownership of the routine, because `Unregister` drops the map's reference
// and the key is read again for the log. The flags are set first, so listeners see it as not
// running.
void CoroutineController::Stop(KovCoroutine& coroutine) {
  coroutine.Stop();
  Unregister(coroutine, true);
  kLog.Debug("Coroutine is STOPPED! Key: " + coroutine.Key());
}

void CoroutineController::StopCoroutine(std::string_view key) {
  if (const std::shared_ptr<KovCoroutine> coroutine = Find(key)) {
    Stop(*coroutine);
  } else {
    kLog.Error(fmt::format("Coroutine does NOT exist! Key: {}", key));
  }
}

void CoroutineController::StopCoroutine(const Routine& routine) {
  if (routine) StopCoroutine(GenerateKey(routine));
}

void CoroutineController::StopIfRunning(std::string_view key) {
  // A key whose holder no longer counts as running is passed over without an error.
  if (IsCoroutineRunning(key)) StopCoroutine(key);
}

bool CoroutineController::IsCoroutineRunning(std::string_view key) {
  const std::shared_ptr<KovCoroutine> coroutine = Find(key);
  return coroutine && coroutine->Running();
}

std::vector<std::string> CoroutineController::ActiveCoroutines() {
  std::vector<std::string> keys;
  for (const auto& [key, coroutine] : ClassState<State>().coroutines) {
    if (coroutine->Running()) keys.push_back(key);
  }
  return keys;
}

std::string CoroutineController::GenerateKey(const Routine& routine) {
  // The return type and the namespaces go. Of all the words in a signature, only `Routine` and the names of
  // classes and functions begin with a capital.
  constexpr std::string_view kReturnType = "Routine ";
  std::string_view name = routine.FunctionName();
  if (const size_t at = name.find(kReturnType); at != std::string_view::npos) {
    // For example, `engine::Routine game::Board::Turn()` becomes `game::Board::Turn()` here and
    // `Board::Turn()` after the loop. A name without a capital ends up empty.
    name.remove_prefix(at + kReturnType.size());
  }
  while (!name.empty() && std::isupper(static_cast<unsigned char>(name.front())) == 0) name.remove_prefix(1);
  return std::string(name);
}

void CoroutineController::DoAfterGivenTime(float time, Action action, DelayOptions options) {
  DoAfter(options.ignoreTimeScale ? RealSeconds(time) : Seconds(time), std::move(action), options);
}

void CoroutineController::DoAfterFixedUpdate(Action action, DelayOptions options) {
  // This has an effect only with a key; without one, several such actions wait side by side.
  options.overrideIfExists = true;
  DoAfterGivenTime(Time::kPhysicsStep, std::move(action), options);
}

void CoroutineController::DoAfterCondition(std::function<bool()> predicate, Action action,
                                           std::optional<std::string_view> key) {
  DoAfter(Until(std::move(predicate)), std::move(action), {.key = key, .overrideIfExists = true});
}

Event<KovCoroutine&>& CoroutineController::CoroutineStarted() { return ClassState<State>().started; }

Event<KovCoroutine&, bool>& CoroutineController::CoroutineFinished() { return ClassState<State>().finished; }

}  // namespace foundation
