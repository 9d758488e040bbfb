/*
 * Builds log lines and passes them to the engine's log. The named methods first compare their
 * level with the logger's own in `Offer`; `ShowLog` then checks the switch that all loggers share,
 * before any formatting is done.
 */
#include "foundation/core/kov_log.h"

#include <fmt/format.h>

#include "engine/core/class_state.h"
#include "engine/core/log.h"

namespace foundation {
namespace {

struct State {
  bool isDebugModeOn = false;
};

}  // namespace

bool KovLog::IsDebugModeOn() { return ClassState<State>().isDebugModeOn; }

void KovLog::SetDebugModeOn(bool on) { ClassState<State>().isDebugModeOn = on; }

std::string KovLog::ComponentName() const {
  // A view into the member, whichever alternative it holds, so nothing is copied.
  const std::string_view name = std::visit([](const auto& text) -> std::string_view { return text; }, _componentName);
  return name.empty() ? "" : fmt::format("[{}] ", name);
}

void KovLog::ShowLog(std::string_view log, DebugLevels level, std::string_view prefix) const {
  if (!IsDebugModeOn()) return;
  const std::string operation = prefix.empty() ? "" : fmt::format("[{}]", prefix);
  // The name "PlayerStats" and the prefix "Load" give "[PlayerStats] [Load]: " before the text.
  const std::string line = fmt::format("{}{}: {}", ComponentName(), operation, log);
  switch (level) {
    case DebugLevels::Debug:
      // Goes out as a warning, and the mark tells it from a real one.
      return Log::Write(LogLevel::Warning, "[DEBUG] " + line);
    case DebugLevels::Info:
      return Log::Write(LogLevel::Info, line);
    case DebugLevels::Warning:
      return Log::Write(LogLevel::Warning, line);
    case DebugLevels::Exception:
      return Log::Write(LogLevel::Fault, line);
    case DebugLevels::Error:
    case DebugLevels::Special:
      return Log::Write(LogLevel::Error, line);
    case DebugLevels::None:
      return;
  }
}

}  // namespace foundation
