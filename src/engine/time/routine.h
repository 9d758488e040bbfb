#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <source_location>
#include <string_view>
#include <utility>

#include "engine/core/lifetime.h"

namespace engine {

/// Something that a routine waits for with `co_await`. Made by the functions below.
struct Wait {
  enum class Kind { NextFrame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Condition };

  Kind kind = Kind::NextFrame;
  float seconds = 0;
  std::function<bool()> condition;
};

inline Wait NextFrame() { return {Wait::Kind::NextFrame}; }
/// Until after this frame is drawn, before objects are destroyed.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// Until after the next physics step and its contacts.
inline Wait PhysicsStep() { return {Wait::Kind::PhysicsStep}; }
/// Scaled time. Lasts at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
/// Real time. Lasts at least until the next frame.
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
/// Tests the condition at once, costing no frame if it holds, and then once in every later frame.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

/// A routine that was started. Safe to keep and to use after the routine has ended; `co_await` waits for that end.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const { return _task.IsAlive() && _owner.IsAlive(); }

  /// The routine takes no further step. One that stops itself runs on to its next `co_await`.
  void Stop() const;

 private:
  friend class RoutineScheduler;

  struct Task;

  RoutineHandle(Task& task, Lifetime owner);

  Task* _target = nullptr;
  Lifetime _task;
  Lifetime _owner;
};

/// Work that waits: the result of a function that uses `co_await`. It does nothing until it is started, or awaited
/// by another routine, which runs it to its end and receives its exception.
///
/// Parameters outlive the call, so they are values and `Ref`s, never references; and a routine is never a lambda
/// with captures, which would die before it does.
class [[nodiscard]] Routine {
 public:
  class promise_type;

  /// A routine that ends at once.
  Routine() = default;
  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Routine();

  explicit operator bool() const { return static_cast<bool>(_frame); }

  /// The signature of the function that made it, class included; empty for an empty routine.
  std::string_view FunctionName() const;

  /// The same routine, but before each of its own steps it ends if the condition no longer holds.
  /// A wait or a nested routine that is under way is still seen through.
  Routine While(std::function<bool()> condition) &&;

 private:
  friend class RoutineScheduler;

  using Frame = std::coroutine_handle<promise_type>;

  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

/// The compiler's side of a routine. A suspended step leaves here what it waits for, for the scheduler to read.
class Routine::promise_type {
 public:
  struct WaitAwaiter : std::suspend_always {
    bool await_ready() const { return isOver; }

    bool isOver;
  };

  struct NestedAwaiter : std::suspend_always {
    bool await_ready() const { return !nested; }
    void await_resume() const;

    Routine nested;
  };

  /// Frames come from lists of freed ones, by size, so that a routine started often needs no new memory.
  static void* operator new(std::size_t size);
  static void operator delete(void* frame, std::size_t size) noexcept;

  Routine get_return_object(std::source_location function = std::source_location::current()) {
    _functionName = function.function_name();
    return Routine(Frame::from_promise(*this));
  }
  std::suspend_always initial_suspend() const { return {}; }
  std::suspend_always final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() { _exception = std::current_exception(); }

  WaitAwaiter await_transform(Wait wait);
  WaitAwaiter await_transform(RoutineHandle started);
  NestedAwaiter await_transform(Routine nested);

 private:
  friend class Routine;
  friend class RoutineScheduler;

  const char* _functionName = "";
  Wait _wait;
  /// The routine that this one has just begun to await, until the scheduler enters it.
  Frame _nested;
  /// The routine that awaits this one.
  Frame _parent;
  std::function<bool()> _continuesWhile;
  std::exception_ptr _exception;
};

/// Runs the routine's first step now, and the rest for as long as its owner lives. Components use their own
/// `StartRoutine`, which also ends with their object's activity.
RoutineHandle StartRoutine(Lifetime owner, Routine routine);

}  // namespace engine
