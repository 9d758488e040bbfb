#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace engine {

/// `Fault` is an exception that the engine caught.
enum class LogLevel { Info, Warning, Error, Fault };

/// The engine log. It goes to the standard error stream, and works with or without a running engine.
/// Main thread only.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Info, format, fmt::make_format_args(args...));
  }

  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Warning, format, fmt::make_format_args(args...));
  }

  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Error, format, fmt::make_format_args(args...));
  }

  static void Write(LogLevel level, std::string_view line);

  /// Whether information lines and warnings are printed too. Off at first.
  static bool IsVerbose();
  static void SetVerbose(bool verbose);

 private:
  static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// While one lives, every line of the log goes to it instead of being printed. The latest one wins.
class LogRedirect {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  explicit LogRedirect(Sink sink);
  LogRedirect(const LogRedirect&) = delete;
  LogRedirect& operator=(const LogRedirect&) = delete;
  ~LogRedirect();

 private:
  Sink _sink;
  const Sink* _previous;
};

}  // namespace engine
