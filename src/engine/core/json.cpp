/*
 * Builds JSON values and answers questions about them without throwing on a wrong kind. Each
 * reader tests which alternative the variant holds; the numeric ones lean on each other, `float`
 * on `double` and `int` on `int64_t`, so that a number converts wherever it fits. Lookups by name
 * go through `Members`, which is empty for anything but an object.
 */
#include "engine/core/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

std::optional<int64_t> ToWhole(double number) {
  constexpr double kLimit = 0x1p63;
  // 2^63 is exact as a double while the largest `int64_t` is not, hence the limit and `>=`. NaN
  // differs from itself and fails the first test, infinity the second; 3.0 passes and 3.5 does
  // not.
  if (number != std::trunc(number) || std::abs(number) >= kLimit) return std::nullopt;
  return static_cast<int64_t>(number);
}

}  // namespace

Json::Json() = default;
Json::Json(int number) : _value(int64_t{number}) {}
Json::Json(int64_t number) : _value(number) {}
// Kept as a float, not widened, so that 0.1f is written as 0.1 and not with the extra digits of
// its double.
Json::Json(float number) : _value(number) {}
Json::Json(double number) : _value(number) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(const char* text) : _value(std::string(text)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Object members) : _value(std::move(members)) {}

template <>
std::optional<bool> Json::As() const {
  if (const auto* flag = std::get_if<bool>(&_value)) return *flag;
  return std::nullopt;
}

template <>
std::optional<std::string> Json::As() const {
  if (const auto* text = std::get_if<std::string>(&_value)) return *text;
  return std::nullopt;
}

template <>
std::optional<double> Json::As() const {
  if (const auto* number = std::get_if<int64_t>(&_value)) return static_cast<double>(*number);
  if (const auto* number = std::get_if<float>(&_value)) return *number;
  if (const auto* number = std::get_if<double>(&_value)) return *number;
  return std::nullopt;
}

template <>
std::optional<float> Json::As() const {
  // Rounded before it is judged: the shortest text of the largest float is a little larger than that float.
  const auto number = static_cast<float>(As<double>().value_or(std::numeric_limits<double>::infinity()));
  // A value that is no number comes as infinity, so one test refuses it along with numbers too
  // large for a float.
  return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

template <>
std::optional<int64_t> Json::As() const {
  // Taken directly, since a double would round whole numbers beyond 2^53: 9007199254740993 would
  // end in 2.
  if (const auto* whole = std::get_if<int64_t>(&_value)) return *whole;
  const std::optional<double> number = As<double>();
  return number ? ToWhole(*number) : std::nullopt;
}

template <>
std::optional<int> Json::As() const {
  const std::optional<int64_t> whole = As<int64_t>();
  if (!whole || !std::in_range<int>(*whole)) return std::nullopt;
  return static_cast<int>(*whole);
}

std::string Json::PlainText() const {
  const auto* text = std::get_if<std::string>(&_value);
  return text != nullptr ? *text : Text();
}

std::span<const Json> Json::Items() const {
  if (const auto* items = std::get_if<Array>(&_value)) return *items;
  return {};
}

std::span<const Json::Member> Json::Members() const {
  if (const auto* members = std::get_if<Object>(&_value)) return *members;
  return {};
}

const Json* Json::Find(std::string_view name) const {
  const std::span<const Member> members = Members();
  // Searched from the back, so that {"a":1,"a":2} gives 2 for "a".
  const auto member = std::ranges::find(members.rbegin(), members.rend(), name, &Member::name);
  return member != members.rend() ? &member->value : nullptr;
}

const Json& Json::operator[](std::string_view name) const {
  // Shared by all failed lookups. Null has no members either, so a chain such as `reply["a"]["b"]`
  // is valid even when "a" is absent.
  static const Json kNull;
  const Json* member = Find(name);
  return member != nullptr ? *member : kNull;
}

}  // namespace engine
