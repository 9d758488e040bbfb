/*
 * Links coroutines to the scheduler: each `co_await` is turned into a wait or a nested routine
 * that is noted in the promise, where the scheduler finds it once the coroutine has suspended.
 */
#include "engine/time/routine.h"

#include "engine/core/class_state.h"
#include "engine/core/recycled_memory.h"
#include "engine/time/routine_scheduler.h"

namespace engine {

RoutineHandle::RoutineHandle(Task& task, Lifetime owner) : _target(&task), _task(task), _owner(owner) {}

void RoutineHandle::Stop() const {
  // The lifetime is asked first, because the scheduler reuses task objects: `_target` may by now
  // belong to a later routine.
  if (_task.IsAlive()) _target->End();
}

void* Routine::promise_type::operator new(std::size_t size) { return recycled::Take(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept { recycled::GiveBack(frame, size); }

Routine::~Routine() {
  if (_frame) _frame.destroy();
}

std::string_view Routine::FunctionName() const { return _frame ? _frame.promise()._functionName : ""; }

Routine Routine::While(std::function<bool()> condition) && {
  if (_frame) _frame.promise()._continuesWhile = std::move(condition);
  return std::move(*this);
}

void Routine::promise_type::NestedAwaiter::await_resume() const {
  // The awaiter owns the nested routine, so its promise and exception still exist when the
  // awaiting routine resumes.
  if (nested && nested._frame.promise()._exception) std::rethrow_exception(nested._frame.promise()._exception);
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(Wait wait) {
  _wait = std::move(wait);
  // The awaiter is ready if the condition already holds, and the routine then runs on without
  // suspending.
  return {{}, _wait.kind == Wait::Kind::Condition && _wait.condition()};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(RoutineHandle started) {
  return await_transform(Until([started] { return !started.IsRunning(); }));
}

Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(Routine nested) {
  // A plain handle is noted before the move empties `nested`; ownership goes to the awaiter, which
  // lives in the awaiting frame.
  _nested = nested._frame;
  return {{}, std::move(nested)};
}

RoutineHandle StartRoutine(Lifetime owner, Routine routine) {
  return ClassState<RoutineScheduler>().Start(owner, std::move(routine));
}

}  // namespace engine
