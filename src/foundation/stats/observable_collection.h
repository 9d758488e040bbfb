#pragma once

#include <concepts>
#include <ranges>

#include "foundation/core/observable_model.h"

namespace foundation {

template <class T>
concept ObservableModel = std::derived_from<T, IObservableModel>;

/// What the observable list and dictionary share: they report their own changes and pass on those of their items.
class ObservableCollection : public IObservableModel {
 public:
  ObservableCollection() = default;
  ObservableCollection(const ObservableCollection&) = delete;
  ObservableCollection& operator=(const ObservableCollection&) = delete;

  Event<>& Changed() { return PropertyChanged(); }
  void RaiseChangedEvent() const { RaisePropertyChanged(); }

 protected:
  /// Listens to these items and no others. Needed after every change, because items that move lose their listeners.
  template <std::ranges::range Items>
  void Watch(Items&& items) {
    if constexpr (ObservableModel<std::ranges::range_value_t<Items>>) {
      _watching.Renew();
      for (IObservableModel& item : items) item.PropertyChanged().Add(_watching, [this] { RaiseChangedEvent(); });
    }
  }

 private:
  Scope _watching;
};

}  // namespace foundation
