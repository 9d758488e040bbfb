/*
 * Reads and writes preferences through one shared `PreferenceCache`, which keeps just three kinds
 * of value. Integers and flags are stored as `int64_t`, floats as `double` and text as
 * `std::string`, so a value set as one integral type can be read as another if it fits. The
 * templates are defined here, so each type in use needs its instantiation at the end.
 */
#include "engine/storage/preferences.h"

#include <limits>
#include <variant>

#include "engine/core/class_state.h"
#include "engine/storage/preference_cache.h"

namespace engine {
namespace {

template <class T>
using StoredType =
    std::conditional_t<std::integral<T>, int64_t, std::conditional_t<std::floating_point<T>, double, std::string>>;

// Guards the narrowing cast in `Find`: a stored 2 is above the largest `bool` and reads as empty
// there, yet as 2 for an `int`. The lower bound is `lowest()`, because `min()` of a float is its
// smallest positive value.
template <class T>
bool Fits(const StoredType<T>& stored) {
  if constexpr (std::is_arithmetic_v<T>) {
    return stored >= std::numeric_limits<T>::lowest() && stored <= std::numeric_limits<T>::max();
  }
  return true;
}

PreferenceCache& Cache() { return ClassState<PreferenceCache>(); }

}  // namespace

template <PreferenceType T>
std::optional<T> Preferences::Find(std::string_view key) {
  // `get_if` gives null both for a null pointer and for another kind of value, so one test covers
  // an absent key and a wrong type.
  const auto* stored = std::get_if<StoredType<T>>(Cache().Find(key));
  if (stored == nullptr || !Fits<T>(*stored)) return std::nullopt;
  return static_cast<T>(*stored);
}

template <PreferenceType T>
void Preferences::Set(std::string_view key, const T& value) {
  Cache().Set(key, static_cast<StoredType<T>>(value));
}

// String literals land here, since a character array is no `PreferenceType`.
void Preferences::Set(std::string_view key, std::string_view text) { Cache().Set(key, std::string(text)); }

bool Preferences::Has(std::string_view key) { return Cache().Find(key) != nullptr; }

void Preferences::Delete(std::string_view key) { Cache().Delete(key); }

void Preferences::DeleteAll() { Cache().DeleteAll(); }

void Preferences::RefuseWrites() { Cache().RefuseWrites(); }

template std::optional<int> Preferences::Find(std::string_view);
template std::optional<int64_t> Preferences::Find(std::string_view);
template std::optional<float> Preferences::Find(std::string_view);
template std::optional<bool> Preferences::Find(std::string_view);
template std::optional<std::string> Preferences::Find(std::string_view);

template void Preferences::Set(std::string_view, const int&);
template void Preferences::Set(std::string_view, const int64_t&);
template void Preferences::Set(std::string_view, const float&);
template void Preferences::Set(std::string_view, const bool&);
template void Preferences::Set(std::string_view, const std::string&);

}  // namespace engine
