#pragma once

#include <functional>
#include <string>

#include "engine/core/callback.h"
#include "engine/ui/text.h"
#include "foundation/numbers/scientific_float.h"

namespace foundation {

using ScientificFloatFormatter = std::function<std::string(const ScientificFloat&)>;

/// Counts the number in a text towards a new value. A count ends with the animator or with its host's activity.
class ScientificNumberAnimator final : public Owner {
 public:
  /// Shows the value at once.
  ScientificNumberAnimator(Text& text, ScientificFloat value, ScientificFloatFormatter formatter = DefaultFormatter);
  ~ScientificNumberAnimator() override { _updateRoutine.Stop(); }

  static std::string DefaultFormatter(const ScientificFloat& value);
  const ScientificFloatFormatter& Formatter() const { return _formatter; }
  /// Shows the value anew.
  void SetFormat(ScientificFloatFormatter formatter);

  const ScientificFloat& GetValue() const { return _value; }
  /// Not shown until the next count or format.
  void SetValue(const ScientificFloat& value) { _value = value; }

  /// Runs the counts. The text, unless another is set.
  Ref<Component> Behaviour() const { return _behaviour; }
  void SetBehaviour(Component& behaviour) { _behaviour = behaviour; }

  /// Gets each text to show. It writes the text element, unless it is replaced.
  Callback<std::string>& SetText() { return _setText; }

  /// Counts for `timer` scaled seconds. It replaces a count under way, whose completion then comes with this one's.
  void UpdateValue(const ScientificFloat& to, float timer = 0.5f, Action onComplete = {});
  Event<>& UpdateComplete() { return _updateComplete; }

  /// Calls the pending completions now; a count under way goes on.
  void Dispose() { _updateComplete.Invoke(); }

 private:
  Routine Count(ScientificFloat to, float seconds);
  void Show();

  Ref<Component> _behaviour;
  Callback<std::string> _setText;
  ScientificFloat _value;
  ScientificFloatFormatter _formatter;
  Event<> _updateComplete;
  RoutineHandle _updateRoutine;
};

}  // namespace foundation
