#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

template <class T>
concept PreferenceType = std::same_as<T, int> || std::same_as<T, int64_t> || std::same_as<T, float> ||
                         std::same_as<T, bool> || std::same_as<T, std::string>;

/// What the game keeps from one start to the next, by key. A change is seen at once. All changes of a frame are saved
/// together at its end, so a crash leaves either all of them or none.
class Preferences {
 public:
  /// Empty when the key is absent, or holds what is no `T`. Flags are the whole numbers 0 and 1.
  template <PreferenceType T>
  static std::optional<T> Find(std::string_view key);

  template <PreferenceType T>
  static T Get(std::string_view key, std::type_identity_t<T> fallback = {}) {
    return Find<T>(key).value_or(std::move(fallback));
  }

  template <PreferenceType T>
  static void Set(std::string_view key, const T& value);
  static void Set(std::string_view key, std::string_view text);

  /// Whether the key holds a value of any kind.
  static bool Has(std::string_view key);

  static void Delete(std::string_view key);
  static void DeleteAll();

  /// Ignores every later change of this run; earlier ones are still saved. After `DeleteAll`, this keeps the quit
  /// hooks from writing the old values back.
  static void RefuseWrites();
};

}  // namespace engine
