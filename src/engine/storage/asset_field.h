#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/storage/data_files.h"

namespace engine {

class AssetDocument;

/// A place in one of the game's JSON files, valid during `ReadAsset`. Whatever is missing or wrong there throws an
/// `AssetError` that names the file and the field: "assets/levels/3.json: sides[1].name is missing".
class AssetField {
 public:
  /// A member of this object. One that is absent is refused only when its value is asked for.
  AssetField operator[](std::string_view name) const;

  bool Exists() const { return _value != nullptr; }

  /// As `bool`, `int`, `int64_t`, `float`, `double`, `std::string`, `Vec2` or `Vec3` (a list of numbers), or `Color`
  /// (as `ParseHexColor` reads it).
  template <class T>
  T As() const;

  /// The same for a member that may be left out.
  template <class T>
  T Or(T fallback) const {
    return Exists() ? As<T>() : std::move(fallback);
  }

  /// A number from `min` to `max`, both included.
  template <class T>
  T InRange(T min, T max) const {
    const T number = As<T>();
    if (number < min || number > max) Refuse(fmt::format("must be from {} to {}", min, max));
    return number;
  }

  /// The value that this text stands for: `OneOf<Difficulty>({{"Easy", Difficulty::Easy}, ...})`.
  template <class T>
  T OneOf(std::span<const std::pair<std::string_view, T>> choices) const {
    std::vector<std::string_view> names;
    for (const auto& choice : choices) names.push_back(choice.first);
    return choices[IndexAmong(names)].second;
  }

  template <class T>
  T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    return OneOf<T>(std::span(choices));
  }

  /// The items of this list.
  std::vector<AssetField> Items() const;

  /// The items of this list, each read by a function: `level["sides"].List(ReadSide)`.
  template <std::invocable<const AssetField&> Read>
  auto List(const Read& read) const {
    std::vector<std::invoke_result_t<Read, const AssetField&>> list;
    for (const AssetField& item : Items()) list.push_back(read(item));
    return list;
  }

  template <class T>
  std::vector<T> List() const {
    return List([](const AssetField& item) { return item.As<T>(); });
  }

  /// The names of this object's members, in order, for a table whose keys are data.
  std::vector<std::string> Names() const;

  /// For the reader's own rules: `Refuse("must lie inside the map")`.
  [[noreturn]] void Refuse(std::string_view problem) const;

 private:
  friend class AssetDocument;

  AssetField(AssetDocument& document, const Json* value, std::string path);

  const Json& Value() const;
  const Json& Object() const;
  size_t IndexAmong(std::span<const std::string_view> names) const;
  void RefuseUnreadMembers() const;

  AssetDocument* _document;
  /// Null for a member that is absent.
  const Json* _value;
  std::string _path;
};

/// A JSON data file while it is being read. Use `ReadAsset`.
class AssetDocument {
 public:
  AssetDocument(std::string_view file, std::string_view text);
  AssetDocument(const AssetDocument&) = delete;
  AssetDocument& operator=(const AssetDocument&) = delete;

  AssetField Root() { return {*this, &_root, ""}; }

  /// A member that nobody asked for is most likely a misspelt one, whose default was silently taken.
  void RefuseUnreadMembers() { Root().RefuseUnreadMembers(); }

 private:
  friend class AssetField;

  std::string _file;
  Json _root;
  std::unordered_set<const Json*> _visited;
};

/// Turns the text of a JSON file into what `read` makes of its root. Throws `AssetError` when the text is no JSON,
/// when `read` refuses a field, and when there is a member that it never looked at.
template <std::invocable<const AssetField&> Read>
auto ReadAssetText(std::string_view file, std::string_view text, const Read& read) {
  AssetDocument document(file, text);
  auto result = read(document.Root());
  document.RefuseUnreadMembers();
  return result;
}

/// The same for one of the `DataFiles`: `ReadAsset("assets/leagues.json", ReadLeagues)`.
template <std::invocable<const AssetField&> Read>
auto ReadAsset(std::string_view file, const Read& read) {
  return ReadAssetText(file, DataFiles::Read(file), read);
}

}  // namespace engine
