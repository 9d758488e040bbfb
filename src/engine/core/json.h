#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value. Members keep their order. Asking for what is not there gives null or nothing, and never throws:
///
///     const Json reply = Json::Parse(text).value_or(Json());
///     const std::optional<int64_t> playerId = reply["playerId"].As<int64_t>();
///
/// Plain records are read and written whole with json_record.h.
class Json {
 public:
  struct Member;
  using Array = std::vector<Json>;
  using Object = std::vector<Member>;

  /// Null.
  Json();
  template <std::same_as<bool> Bool>
  Json(Bool flag) : _value(flag) {}
  Json(int number);
  Json(int64_t number);
  Json(float number);
  Json(double number);
  Json(std::string text);
  Json(const char* text);
  Json(Array items);
  Json(Object members);

  /// Empty unless the text is one JSON value in valid UTF-8, nested at most 64 deep. `problem` then says why.
  static std::optional<Json> Parse(std::string_view text, std::string* problem = nullptr);

  /// Without blanks. A float takes the shortest form that reads back as the same float; a number that is not finite
  /// becomes null, and bytes that are not UTF-8 the replacement character.
  std::string Text() const;

  /// The content of a string, and `Text` of anything else: 7 and "7" both give 7.
  std::string PlainText() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
  /// A number of 64 bits that is written without a decimal point or an exponent.
  bool IsInteger() const { return std::holds_alternative<int64_t>(_value); }
  bool IsArray() const { return std::holds_alternative<Array>(_value); }
  bool IsObject() const { return std::holds_alternative<Object>(_value); }

  /// As `bool`, `int`, `int64_t`, `float`, `double` or `std::string`. Empty when the value is of another kind, or a
  /// number that the type cannot hold.
  template <class T>
  std::optional<T> As() const;

  /// None unless this is an array.
  std::span<const Json> Items() const;
  /// None unless this is an object.
  std::span<const Member> Members() const;

  /// The last member of that name, if there is one.
  const Json* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  /// The same, or else null.
  const Json& operator[](std::string_view name) const;

 private:
  std::variant<std::monostate, bool, int64_t, float, double, std::string, Array, Object> _value;
};

struct Json::Member {
  std::string name;
  Json value;
};

template <>
std::optional<bool> Json::As() const;
template <>
std::optional<int> Json::As() const;
template <>
std::optional<int64_t> Json::As() const;
template <>
std::optional<float> Json::As() const;
template <>
std::optional<double> Json::As() const;
template <>
std::optional<std::string> Json::As() const;

}  // namespace engine
