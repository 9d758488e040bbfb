/*
 * Keeps typed values in step with the remote settings. A value subscribes when it is built, takes
 * a set that has already arrived, and tries again whenever the received event is raised. A value
 * that converts is stored before its own event is raised.
 */
#include "gm_client/remote/remote_variable.h"

#include <concepts>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "foundation/core/kov_log.h"
#include "gm_client/remote/kov_gm_remote_settings.h"

namespace gm_client {
namespace {

constexpr foundation::KovLog kLog("RemoteVariable", foundation::DebugLevels::Info);

}  // namespace

RemoteVariable::RemoteVariable(std::string remoteKey) : _remoteKey(std::move(remoteKey)) {}

void RemoteVariable::Subscribe() {
  if (_remoteKey.empty()) return;
  TryUpdateValue();
  KovGm::RemoteSettings().RemoteSettingsReceived().Add(this, &RemoteVariable::TryUpdateValue);
}

void RemoteVariable::TryUpdateValue() {
  const KovGmRemoteSettings& settings = KovGm::RemoteSettings();
  // The received event is also raised when a start-up step found no set; returning here spares the
  // error that a look-up would log.
  if (!settings.IsRemoteSettingsReceived()) return;
  if (!settings.HasKey(_remoteKey)) {
    return kLog.Warning(fmt::format("Key: '{}' does not exist in TalRemoteSettings.", _remoteKey));
  }
  if (!UpdateValue()) {
    return kLog.Warning(
        fmt::format("Key: '{}' has a value that can not be read. Keeping {}.", _remoteKey, ConvertToString()));
  }
  _isUpdated = true;
  _valueUpdated.Invoke();
}

template <class T>
RemoteValue<T>::RemoteValue(std::string remoteKey, T defaultValue)
    : RemoteVariable(std::move(remoteKey)), _default(std::move(defaultValue)), _value(_default) {
  // Called here and not in the base constructor, because it can reach the virtual UpdateValue,
  // which needs this class and its _value to be built.
  Subscribe();
}

template <class T>
std::string RemoteValue<T>::ConvertToString() const {
  if constexpr (std::same_as<T, float>) {
    return GeneralText(_value);
  } else {
    return ValueText(_value);
  }
}

template <class T>
bool RemoteValue<T>::UpdateValue() {
  std::optional<T> delivered = KovGm::RemoteSettings().Find<T>(RemoteKey());
  if (delivered) _value = std::move(*delivered);
  return delivered.has_value();
}

template class RemoteValue<int>;
template class RemoteValue<float>;
template class RemoteValue<bool>;
template class RemoteValue<std::string>;

}  // namespace gm_client
