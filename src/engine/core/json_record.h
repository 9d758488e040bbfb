#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/json.h"

namespace engine {

/// One stored member of a plain record. A record lists them once, in the order in which they are written:
///
///     struct UpgradeLevelData {
///       std::string upgradeKey;
///       int upgradeLevel = 0;
///
///       static constexpr std::tuple kJsonFields{JsonField{"UpgradeKey", &UpgradeLevelData::upgradeKey},
///                                               JsonField{"UpgradeLevel", &UpgradeLevelData::upgradeLevel}};
///     };
///
/// A member is a flag, a number, a string, an enumeration (stored as its number), a colour, a record, or a vector of
/// these.
template <class Record, class T>
struct JsonField {
  constexpr JsonField(std::string_view storedName, T Record::* storedMember) : name(storedName), member(storedMember) {}

  std::string_view name;
  T Record::* member;
};

template <class T>
concept JsonRecord = requires { T::kJsonFields; };

/// A class that is stored in another form than it works in: `OnBeforeSerialize` gives that form, and
/// `OnAfterDeserialize` takes it.
template <class T>
concept JsonFlattened = requires(T value) { value.OnAfterDeserialize(value.OnBeforeSerialize()); };

template <class T>
concept JsonList = std::same_as<T, std::vector<typename T::value_type>>;

/// What becomes of a member or a list item that is of the wrong kind.
enum class OnMismatch { KeepDefault, Refuse };

template <class T>
Json ToJson(const T& value) {
  if constexpr (JsonRecord<T>) {
    const auto write = [&](const auto&... fields) {
      return Json::Object{Json::Member{std::string(fields.name), ToJson(value.*fields.member)}...};
    };
    return std::apply(write, T::kJsonFields);
  } else if constexpr (JsonFlattened<T>) {
    return ToJson(value.OnBeforeSerialize());
  } else if constexpr (std::same_as<T, Color>) {
    return Json::Object{{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}};
  } else if constexpr (JsonList<T>) {
    Json::Array items;
    for (const auto& item : value) items.push_back(ToJson(item));
    return items;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else {
    return value;
  }
}

/// Empty when the value is of the wrong kind. Members are matched by name: one that is absent or null keeps its
/// default, and unknown ones are ignored.
template <class T>
std::optional<T> FromJson(const Json& json, OnMismatch onMismatch = OnMismatch::KeepDefault) {
  const auto readPart = [onMismatch]<class Part>(const Json& source, Part& part) {
    std::optional<Part> read = FromJson<Part>(source, onMismatch);
    if (read) part = std::move(*read);
    return read || source.IsNull() || onMismatch == OnMismatch::KeepDefault;
  };

  if constexpr (JsonRecord<T>) {
    T record{};
    const auto read = [&](const auto&... fields) {
      return (readPart(json[fields.name], record.*fields.member) && ...);
    };
    if (!json.IsObject() || !std::apply(read, T::kJsonFields)) return std::nullopt;
    return record;
  } else if constexpr (JsonFlattened<T>) {
    T value;
    auto stored = FromJson<decltype(value.OnBeforeSerialize())>(json, onMismatch);
    if (!stored) return std::nullopt;
    value.OnAfterDeserialize(std::move(*stored));
    return value;
  } else if constexpr (std::same_as<T, Color>) {
    Color color;
    const bool isRead = json.IsObject() && readPart(json["r"], color.r) && readPart(json["g"], color.g) &&
                        readPart(json["b"], color.b) && readPart(json["a"], color.a);
    return isRead ? std::optional(color) : std::nullopt;
  } else if constexpr (JsonList<T>) {
    if (!json.IsArray()) return std::nullopt;
    T list;
    for (const Json& source : json.Items()) {
      typename T::value_type item{};
      if (!readPart(source, item)) return std::nullopt;
      list.push_back(std::move(item));
    }
    return list;
  } else if constexpr (std::is_enum_v<T>) {
    const std::optional<int> number = json.As<int>();
    return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
  } else {
    return json.As<T>();
  }
}

template <class T>
std::string ToJsonText(const T& value) {
  return ToJson(value).Text();
}

/// As `FromJson`, and also empty when the text is no JSON.
template <class T>
std::optional<T> FromJsonText(std::string_view text, OnMismatch onMismatch = OnMismatch::KeepDefault) {
  const std::optional<Json> json = Json::Parse(text);
  return json ? FromJson<T>(*json, onMismatch) : std::nullopt;
}

}  // namespace engine
