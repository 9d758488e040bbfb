#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/time/routine.h"
#include "foundation/layer.h"
#include "foundation/routines/kov_coroutine.h"

namespace foundation {

struct CoroutineOptions {
  /// Without one, `GenerateKey` of the routine.
  std::optional<std::string_view> key;
  /// Whether a routine that holds the key is stopped. Otherwise the new one is refused with an error.
  bool overrideIfExists = false;
  /// Told whether the routine was stopped; one that throws counts as stopped. After a stop it is called only when
  /// the wait that the routine was in is over. It is not called for a routine that was refused or lost its owner.
  Callback<bool> onFinished;
};

struct DelayOptions {
  /// With a key the action can be stopped and asked about, and its wait begins a frame later.
  std::optional<std::string_view> key;
  bool overrideIfExists = false;
  bool ignoreTimeScale = true;
};

/// Runs routines under text keys, one for each key, and delayed actions. They go on across scene loads and whether
/// or not their owner is active; when the owner dies they are dropped and their key is free.
///
///     CoroutineController::StartCoroutine(this, TurnRoutine(), {.key = kTurnKey});
///     CoroutineController::DoAfterGivenTime(2, {this, &Crate::Vanish});
class CoroutineController {
 public:
  /// The routine takes its first step in the next frame.
  static void StartCoroutine(Lifetime owner, Routine routine, CoroutineOptions options = {});

  /// Frees the key at once. The routine takes no further step, though a nested one that it awaits runs to its end.
  /// Logs an error if nothing holds the key.
  static void StopCoroutine(std::string_view key);
  /// Stops what runs under the key generated from a fresh routine of the same function.
  static void StopCoroutine(const Routine& routine);
  /// For a key that may be free.
  static void StopIfRunning(std::string_view key);

  static bool IsCoroutineRunning(std::string_view key);
  static bool IsCoroutineRunning(const Routine& routine) { return IsCoroutineRunning(GenerateKey(routine)); }
  /// The keys of the running routines, in alphabetical order.
  static std::vector<std::string> ActiveCoroutines();

  /// Names the routine's class and function, so all objects of a class share it. Empty for an empty routine.
  static std::string GenerateKey(const Routine& routine);

  static void DoAfterGivenTime(float time, Action action, DelayOptions options = {});
  /// Waits as long as one physics step lasts. A live key is always overridden.
  static void DoAfterFixedUpdate(Action action, DelayOptions options = {});
  /// The predicate is asked once a frame for as long as the action's owner lives; without a key, first inside this
  /// call. A live key is always overridden.
  static void DoAfterCondition(std::function<bool()> predicate, Action action,
                               std::optional<std::string_view> key = {});

  static Event<KovCoroutine&>& CoroutineStarted();
  /// Raised when a key becomes free, with false only if its routine ended by itself.
  static Event<KovCoroutine&, bool>& CoroutineFinished();

 private:
  static Routine CallWrapper(std::shared_ptr<KovCoroutine> coroutine, Routine routine);
  static void Stop(KovCoroutine& coroutine);
};

}  // namespace foundation
