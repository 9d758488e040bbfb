#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/core/json.h"
#include "foundation/core/kov_log.h"
#include "foundation/core/ready_gate.h"
#include "gm_client/hub/kov_gm_helper.h"
#include "gm_client/layer.h"

namespace gm_client {

/// A set of tuning values that came from outside the game. A key whose value is null counts as missing, and every
/// look-up logs an error while no set has been received.
class KovRemoteSettingsProvider : public Owner {
 public:
  /// Whether the start-up is over, with a set or without.
  bool IsInitialized() const { return _ready.IsOpen(); }
  void DoAfterInitialized(Action action) { _ready.Do(std::move(action)); }
  bool IsRemoteSettingsReceived() const { return _settings.IsObject(); }

  /// A start-up step has loaded a set (true) or found none.
  Event<bool>& RemoteSettingsReceived() { return _received; }
  /// One physics step later, with the same flag. A set that arrives after an offline start raises both again.
  Event<bool>& Initialized() { return _initialized; }

  bool HasKey(std::string_view key) const { return !Lookup(key).IsNull(); }

  /// As an `int`, `float`, `bool` or `std::string`. Empty when the key is missing or its text is no `T`.
  template <class T>
  std::optional<T> Find(std::string_view key) const {
    return Convert<T>(Lookup(key));
  }

  int GetInt(std::string_view key, int fallback) const { return Find<int>(key).value_or(fallback); }
  float GetFloat(std::string_view key, float fallback) const { return Find<float>(key).value_or(fallback); }
  bool GetBool(std::string_view key, bool fallback) const { return Find<bool>(key).value_or(fallback); }
  std::string GetString(std::string_view key, std::string fallback) const {
    return Find<std::string>(key).value_or(std::move(fallback));
  }
  Json GetObject(std::string_view key, Json::Object fallback = {}) const;

  /// The items that convert, or the fallback when none does.
  template <class T>
  std::vector<T> GetArray(std::string_view key, std::vector<T> fallback = {}) const {
    const Json& list = Lookup(key);
    if (!list.IsNull() && !list.IsArray()) kLog.Error("Incoming object is NOT list!!!!");
    std::vector<T> items;
    for (const Json& item : list.Items()) {
      if (std::optional<T> converted = Convert<T>(item)) items.push_back(std::move(*converted));
    }
    return items.empty() ? std::move(fallback) : std::move(items);
  }

 protected:
  static constexpr foundation::KovLog kLog{"KovRemoteSettingsProvider", foundation::DebugLevels::Info};

  KovRemoteSettingsProvider() = default;

  /// Ends a start-up step with a JSON object, or with null when it found none.
  void SetRemoteSettingsReceived(Json settings);

 private:
  template <class T>
  static std::optional<T> Convert(const Json& value) {
    if (value.IsNull()) return std::nullopt;
    if constexpr (std::same_as<T, std::string>) {
      return ValueText(value);
    } else if constexpr (std::same_as<T, bool>) {
      return ParseBool(ValueText(value));
    } else {
      return ReadNumber<T>(value);
    }
  }

  const Json& Lookup(std::string_view key) const;
  void FinishStartUp();

  Json _settings;
  Event<bool> _received;
  Event<bool> _initialized;
  foundation::ReadyGate _ready;
};

}  // namespace gm_client
