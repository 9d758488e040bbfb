#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/lifetime.h"
#include "gm_client/layer.h"

namespace gm_client {

/// A tuning value that the service may replace. It needs a running engine, so it is declared as a member of a
/// component or of a `ClassState`, and it reads as its plain value:
///
///     struct Tuning { RemoteFloat defeatTimeout{"DefeatTimeout", 180}; };
///     const float seconds = ClassState<Tuning>().defeatTimeout;
///
/// A delivery that lacks its key, or whose value does not parse, leaves it as it is.
class RemoteVariable : public Owner {
 public:
  const std::string& RemoteKey() const { return _remoteKey; }

  /// Whether a delivery was taken. One that came before the value was declared counts, and raised no event.
  bool IsUpdated() const { return _isUpdated; }
  Event<>& ValueUpdated() { return _valueUpdated; }

  virtual std::string ConvertToString() const = 0;

 protected:
  /// With an empty key it is never updated.
  explicit RemoteVariable(std::string remoteKey);

  /// Takes the delivery that is there already, and every later one.
  void Subscribe();

 private:
  /// Whether the delivered value parses.
  virtual bool UpdateValue() = 0;

  void TryUpdateValue();

  std::string _remoteKey;
  Event<> _valueUpdated;
  bool _isUpdated = false;
};

template <class T>
class RemoteValue final : public RemoteVariable {
 public:
  RemoteValue(std::string remoteKey, T defaultValue);

  const T& Value() const { return _value; }
  operator const T&() const { return _value; }
  const T& Default() const { return _default; }

  std::string ConvertToString() const override;

 private:
  bool UpdateValue() override;

  T _default;
  T _value;
};

extern template class RemoteValue<int>;
extern template class RemoteValue<float>;
extern template class RemoteValue<bool>;
extern template class RemoteValue<std::string>;

using RemoteInt = RemoteValue<int>;
using RemoteFloat = RemoteValue<float>;
using RemoteBool = RemoteValue<bool>;
using RemoteString = RemoteValue<std::string>;

}  // namespace gm_client
