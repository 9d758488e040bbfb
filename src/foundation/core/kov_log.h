#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "foundation/layer.h"

namespace foundation {

/// A higher number is more severe.
enum class DebugLevels { None = 0, Debug = 5, Info = 10, Warning = 20, Exception = 30, Error = 40, Special = 50 };

/// One component's logger: `constexpr KovLog kLog("PlayerStats", DebugLevels::Info);`
/// Every logger is silent until `SetDebugModeOn`. The prefix of a line names the operation that writes it.
class KovLog {
 public:
  /// The name is not copied, so that a logger can be a constant: give it a literal. `debugLevel` is the lowest level
  /// that gets through.
  constexpr KovLog(std::string_view componentName, DebugLevels debugLevel)
      : _componentName(componentName), _debugLevel(debugLevel) {}

  static bool IsDebugModeOn();
  static void SetDebugModeOn(bool on);

  /// As it begins a line: "[Name] ", or nothing for an empty name.
  std::string ComponentName() const;
  /// Copies the name.
  void SetComponentName(std::string_view name) { _componentName = std::string(name); }
  DebugLevels DebugLevel() const { return _debugLevel; }
  void SetDebugLevel(DebugLevels level) { _debugLevel = level; }

  void Debug(std::string_view log, std::string_view prefix = {}) const { Offer(log, DebugLevels::Debug, prefix); }
  void Info(std::string_view log, std::string_view prefix = {}) const { Offer(log, DebugLevels::Info, prefix); }
  void Warning(std::string_view log, std::string_view prefix = {}) const { Offer(log, DebugLevels::Warning, prefix); }
  void Error(std::string_view log, std::string_view prefix = {}) const { Offer(log, DebugLevels::Error, prefix); }

  /// Writes a line whatever the logger's own level is.
  void ShowLog(std::string_view log, DebugLevels level, std::string_view prefix = {}) const;

 private:
  void Offer(std::string_view log, DebugLevels level, std::string_view prefix) const {
    if (_debugLevel <= level) ShowLog(log, level, prefix);
  }

  /// The constructor's literal, or a copy of a later name.
  std::variant<std::string_view, std::string> _componentName;
  DebugLevels _debugLevel;
};

}  // namespace foundation
