#pragma once

#include "engine/core/event.h"
#include "foundation/layer.h"

namespace foundation {

/// Base of a value that reports its own changes. Listeners stay with the object: a copy starts without any, and an
/// assignment neither changes nor tells them.
class IObservableModel {
 public:
  IObservableModel() = default;
  IObservableModel(const IObservableModel& /*other*/) {}
  IObservableModel& operator=(const IObservableModel& /*other*/) { return *this; }

  Event<>& PropertyChanged() { return _propertyChanged; }
  void RaisePropertyChanged() const { _propertyChanged.Invoke(); }

 private:
  Event<> _propertyChanged;
};

}  // namespace foundation
