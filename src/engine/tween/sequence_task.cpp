#include "engine/tween/sequence_task.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace engine {

void SequenceTask::Reuse(Lifetime owner) {
  TweenTask::Reuse(owner, EngineLifetime(), 0);
  _parts.clear();
  _joinTime = 0;
  _shownTime = 0;
}

void SequenceTask::AppendInterval(float seconds) {
  _joinTime = static_cast<float>(Period());
  SetPeriod(double{_joinTime} + std::max(0.0f, seconds));
}

void SequenceTask::Insert(float at, TweenTask& part) {
  part.BecomePartOf(*this);
  _parts.insert(std::ranges::upper_bound(_parts, at, {}, &Part::at), {at, part});
  SetPeriod(std::max(Period(), double{at} + part.Settings().delay + part.Duration()));
}

void SequenceTask::Show(double time) {
  if (time < _shownTime) {
    Rewind(time);
    return;
  }
  _shownTime = time;
  // By index and by value: a callback may add parts.
  for (size_t index = 0; index < _parts.size(); ++index) {
    const Part part = _parts[index];
    if (part.task) part.task->PlayTo(time - part.at);
  }
}

// To before the start, so that the callbacks at the very start run again.
void SequenceTask::Restart() { Rewind(-1); }

void SequenceTask::Rewind(double time) {
  const double from = std::exchange(_shownTime, time);
  for (size_t index = _parts.size(); index-- > 0;) {
    const Part part = _parts[index];
    if (part.task && part.at <= from) part.task->RewindTo(time - part.at);
  }
}

}  // namespace engine
