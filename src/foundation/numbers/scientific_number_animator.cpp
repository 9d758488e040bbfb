/*
 * Moves a shown number to its target over a span of scaled time, with a routine run by the host
 * component. `UpdateValue` queues the completion, stops the count under way and starts the next
 * from the value reached so far. Whatever changes the display goes through `Show`, which formats
 * the value and hands it to the replaceable setter.
 */
#include "foundation/numbers/scientific_number_animator.h"

#include <utility>

#include "engine/time/time.h"
#include "foundation/numbers/scientific_float_extensions.h"

namespace foundation {

ScientificNumberAnimator::ScientificNumberAnimator(Text& text, ScientificFloat value,
                                                   ScientificFloatFormatter formatter)
    : _behaviour(text), _setText(&text, &Text::SetText), _value(std::move(value)) {
  SetFormat(std::move(formatter));
}

std::string ScientificNumberAnimator::DefaultFormatter(const ScientificFloat& value) { return Beautify(value); }

void ScientificNumberAnimator::SetFormat(ScientificFloatFormatter formatter) {
  _formatter = formatter ? std::move(formatter) : DefaultFormatter;
  Show();
}

void ScientificNumberAnimator::UpdateValue(const ScientificFloat& to, float timer, Action onComplete) {
  // Read before the move below, which may leave the callback without its owner.
  const Lifetime owner = onComplete.OwnerLifetime();
  _updateComplete.AddOnce(owner, std::move(onComplete));
  _updateRoutine.Stop();
  // A count of no length completes inside the start, and its completion may begin the next count.
  const RoutineHandle started = _behaviour->StartRoutine(Count(to, timer));
  // In that case the stored handle may already belong to the next count and must not be
  // overwritten.
  if (started.IsRunning()) _updateRoutine = started;
}

Routine ScientificNumberAnimator::Count(ScientificFloat to, float seconds) {
  const ScientificFloat difference = to - _value;
  float left = seconds;
  while (left > Time::kTolerance) {
    co_await NextFrame();
    left -= Time::Delta();
    // Each frame adds its share of the whole difference: 0 to 100 in 0.5 seconds gains 20 in a
    // frame of 0.1.
    _value = _value + difference * Time::Delta() / seconds;
    Show();
  }
  // The last frame may overshoot and the shares carry rounding errors, so the target is set
  // outright.
  _value = to;
  Show();
  _updateComplete.Invoke();
}

void ScientificNumberAnimator::Show() { _setText(_formatter(_value)); }

}  // namespace foundation
