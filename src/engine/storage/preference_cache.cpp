/*
 * Answers reads from a table loaded once at construction, and enters each accepted write both
 * there and in a set of pending changes. A commit hands that set to the platform's store and
 * empties it only on success, so a failed save is tried again together with whatever was added
 * since.
 */
#include "engine/storage/preference_cache.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr std::chrono::seconds kRetryInterval{1};

std::chrono::nanoseconds Now() { return CurrentPlatform().clock.Monotonic(); }

}  // namespace

PreferenceCache::PreferenceCache() : _values(CurrentPlatform().preferences.Load()) {}

const PreferenceValue* PreferenceCache::Find(std::string_view key) const {
  const auto entry = _values.find(key);
  return entry != _values.end() ? &entry->second : nullptr;
}

void PreferenceCache::Set(std::string_view key, PreferenceValue value) {
  const PreferenceValue* held = Find(key);
  // Setting an equal value leaves nothing to save. The type counts too: a whole 1 differs from a
  // real 1.0.
  if (_refusesWrites || (held != nullptr && *held == value)) return;
  _changes.values[std::string(key)] = value;
  _values[std::string(key)] = std::move(value);
}

void PreferenceCache::Delete(std::string_view key) {
  if (_refusesWrites || _values.erase(std::string(key)) == 0) return;
  _changes.values[std::string(key)] = std::nullopt;
}

void PreferenceCache::DeleteAll() {
  if (_refusesWrites) return;
  _values.clear();
  // Replaces the pending changes, which the deletion outdates; values set afterwards are saved
  // after it.
  _changes = {.deletesAll = true};
}

void PreferenceCache::Commit() {
  if (_changes.IsEmpty()) return;
  try {
    CurrentPlatform().preferences.Save(_changes);
    _changes = {};
    if (std::exchange(_retryTime, std::nullopt)) Log::Info("Progress is being saved again.");
  } catch (const StorageError& error) {
    // Logged only for the first of several failures in a row.
    if (!_retryTime) Log::Error("{} The game keeps trying to save.", error.what());
    _retryTime = Now() + kRetryInterval;
  }
}

void PreferenceCache::EndFrame() {
  // After a failure at 10 s, frames before 11 s skip the save.
  if (!_retryTime || Now() >= *_retryTime) Commit();
}

}  // namespace engine
