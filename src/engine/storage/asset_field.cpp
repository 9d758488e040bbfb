/*
 * Reads parsed JSON through small field objects, each a pointer into the document's tree plus the
 * path that led there. Looking a member up by name records it in the document's shared set of
 * visited members, while asking for its value is what throws when it is absent or of the wrong
 * kind. After the reader has finished, a recursive pass refuses the members that were never looked
 * up, so that pass must come last.
 */
#include "engine/storage/asset_field.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include <fmt/ranges.h>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {
namespace {

template <class T>
constexpr std::string_view KindName() {
  // Tested first because `std::integral` holds for `bool` as well.
  if (std::same_as<T, bool>) return "true or false";
  if (std::integral<T>) return "a whole number";
  return std::floating_point<T> ? "a number" : "a text";
}

}  // namespace

AssetField::AssetField(AssetDocument& document, const Json* value, std::string path)
    : _document(&document), _value(value), _path(std::move(path)) {}

AssetField AssetField::operator[](std::string_view name) const {
  const Json* member = Object().Find(name);
  // The lookup itself counts as reading, even if the caller goes on to ask only `Exists()`. An
  // absent member enters a null, which matches no real member later.
  _document->_visited.insert(member);
  return {*_document, member, fmt::format("{}{}{}", _path, _path.empty() ? "" : ".", name)};
}

template <class T>
T AssetField::As() const {
  if constexpr (std::same_as<T, Color>) {
    if (const auto color = ParseHexColor(Value().PlainText())) return *color;
    Refuse("must be a colour such as \"#FF8800\"");
  } else if constexpr (std::same_as<T, Vec2> || std::same_as<T, Vec3>) {
    const std::vector<float> numbers = List<float>();
    if (std::ssize(numbers) != T::length()) Refuse(fmt::format("must hold {} numbers", T::length()));
    T vector;
    for (int axis = 0; axis < T::length(); ++axis) vector[axis] = numbers[axis];
    return vector;
  } else {
    if (auto value = Value().As<T>()) return std::move(*value);
    Refuse(fmt::format("must be {}", KindName<T>()));
  }
}

// The body of `As` is visible only here, so a further type needs its own line in this list to
// link.
template bool AssetField::As() const;
template int AssetField::As() const;
template int64_t AssetField::As() const;
template float AssetField::As() const;
template double AssetField::As() const;
template std::string AssetField::As() const;
template Vec2 AssetField::As() const;
template Vec3 AssetField::As() const;
template Color AssetField::As() const;

std::vector<AssetField> AssetField::Items() const {
  if (!Value().IsArray()) Refuse("must be a list");
  std::vector<AssetField> items;
  // The size before each push is the item's index: the second item of "sides" gets the path
  // "sides[1]".
  for (const Json& item : Value().Items())
    items.push_back({*_document, &item, fmt::format("{}[{}]", _path, items.size())});
  return items;
}

std::vector<std::string> AssetField::Names() const {
  std::vector<std::string> names;
  for (const Json::Member& member : Object().Members()) names.push_back(member.name);
  return names;
}

void AssetField::Refuse(std::string_view problem) const {
  throw AssetError(_document->_file, fmt::format("{} {}", _path.empty() ? "it" : _path, problem));
}

const Json& AssetField::Value() const {
  if (_value == nullptr) Refuse("is missing");
  return *_value;
}

const Json& AssetField::Object() const {
  if (!Value().IsObject()) Refuse("must be an object");
  return Value();
}

size_t AssetField::IndexAmong(std::span<const std::string_view> names) const {
  const auto name = std::ranges::find(names, As<std::string>());
  if (name == names.end()) Refuse(fmt::format("must be one of {}", fmt::join(names, ", ")));
  // The position in `names` is also the position in the `choices` of `OneOf`, which built the one
  // list from the other.
  return name - names.begin();
}

void AssetField::RefuseUnreadMembers() const {
  for (const Json::Member& member : Value().Members()) {
    // Must be asked before the lookup below, which marks the member as visited itself.
    const bool wasVisited = _document->_visited.contains(&member.value);
    const AssetField field = (*this)[member.name];
    // A lookup yields one member per name, so when two share a name, one of them has a different
    // address from the member found.
    if (field._value != &member.value) field.Refuse("is given twice");
    if (!wasVisited) field.Refuse("is no known field");
    field.RefuseUnreadMembers();
  }
  if (!Value().IsArray()) return;
  // List items are not recorded as visited; only the members inside them are checked.
  for (const AssetField& item : Items()) item.RefuseUnreadMembers();
}

AssetDocument::AssetDocument(std::string_view file, std::string_view text) : _file(file) {
  std::string problem;
  std::optional<Json> root = Json::Parse(text, &problem);
  if (!root) throw AssetError(file, problem);
  _root = std::move(*root);
}

}  // namespace engine
