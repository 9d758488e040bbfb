#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/core/json_record.h"
#include "engine/storage/preferences.h"
#include "foundation/core/kov_log.h"
#include "gm_client/layer.h"

namespace gm_client {

/// One preference, with its key and type written once: `constexpr StoredValue<int> kDuration("gmSessionDuration");`
/// Nothing is cached.
template <PreferenceType T>
class StoredValue {
 public:
  constexpr explicit StoredValue(std::string_view key) : _key(key) {}

  std::string_view Key() const { return _key; }
  bool Exists() const { return Preferences::Has(_key); }
  T Get(T fallback = {}) const { return Preferences::Get<T>(_key, std::move(fallback)); }
  void Set(const T& value) const { Preferences::Set(_key, value); }
  void Delete() const { Preferences::Delete(_key); }

 private:
  std::string_view _key;
};

/// The record that a preference holds as JSON. One that cannot be read is logged and deleted, and reads as empty.
template <class Record>
Record ReadRecord(StoredValue<std::string> stored, const foundation::KovLog& log) {
  if (!stored.Exists()) return {};
  if (std::optional<Record> record = FromJsonText<Record>(stored.Get(), OnMismatch::Refuse)) return std::move(*record);
  log.Error(fmt::format("Stored {} can not be read and counts as empty.", stored.Key()));
  stored.Delete();
  return {};
}

}  // namespace gm_client
