#include "engine/time/routine.h"

#include <array>

#include <sanitizer/asan_interface.h>

#include "engine/core/class_state.h"
#include "engine/time/routine_scheduler.h"

namespace engine {
namespace {

/// Frames are kept in classes of this many bytes; larger ones go straight to the heap.
constexpr size_t kFrameGrain = 64;
constexpr size_t kFrameClasses = 32;

/// A freed frame, linked to the next of its size.
struct FreeFrame {
  FreeFrame* next;
};

/// Main thread only, as routines are. Plain pointers, so that frames may be freed during the process's exit.
constinit std::array<FreeFrame*, kFrameClasses> freeFrames{};

size_t FrameClassOf(size_t size) { return (size + kFrameGrain - 1) / kFrameGrain - 1; }

}  // namespace

RoutineHandle::RoutineHandle(Task& task, Lifetime owner) : _target(&task), _task(task), _owner(owner) {}

void RoutineHandle::Stop() const {
  if (_task.IsAlive()) _target->End();
}

void* Routine::promise_type::operator new(std::size_t size) {
  const size_t frameClass = FrameClassOf(size);
  if (frameClass >= kFrameClasses) return ::operator new(size);
  FreeFrame* frame = freeFrames[frameClass];
  if (frame == nullptr) return ::operator new((frameClass + 1) * kFrameGrain);
  ASAN_UNPOISON_MEMORY_REGION(frame, (frameClass + 1) * kFrameGrain);
  freeFrames[frameClass] = frame->next;
  return frame;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  const size_t frameClass = FrameClassOf(size);
  if (frameClass >= kFrameClasses) return ::operator delete(frame);
  auto* freed = static_cast<FreeFrame*>(frame);
  freed->next = freeFrames[frameClass];
  freeFrames[frameClass] = freed;
  // The sanitizers still see a use of a frame after its end.
  ASAN_POISON_MEMORY_REGION(freed + 1, (frameClass + 1) * kFrameGrain - sizeof(FreeFrame));
}

Routine::~Routine() {
  if (_frame) _frame.destroy();
}

std::string_view Routine::FunctionName() const { return _frame ? _frame.promise()._functionName : ""; }

Routine Routine::While(std::function<bool()> condition) && {
  if (_frame) _frame.promise()._continuesWhile = std::move(condition);
  return std::move(*this);
}

void Routine::promise_type::NestedAwaiter::await_resume() const {
  if (nested && nested._frame.promise()._exception) std::rethrow_exception(nested._frame.promise()._exception);
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(Wait wait) {
  _wait = std::move(wait);
  return {{}, _wait.kind == Wait::Kind::Condition && _wait.condition()};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(RoutineHandle started) {
  return await_transform(Until([started] { return !started.IsRunning(); }));
}

Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(Routine nested) {
  _nested = nested._frame;
  return {{}, std::move(nested)};
}

RoutineHandle StartRoutine(Lifetime owner, Routine routine) {
  return ClassState<RoutineScheduler>().Start(owner, std::move(routine));
}

}  // namespace engine
