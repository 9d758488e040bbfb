/*
 * Hands each line to the latest redirect unfiltered, or else prints it to the standard error
 * stream if its level is wanted. `Format` asks `IsWanted` before `Write` does, so that an unwanted
 * message is not even formatted.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <string>

namespace engine {
namespace {

constinit bool isVerbose = false;
constinit const LogRedirect::Sink* redirectedTo = nullptr;

bool IsWanted(LogLevel level) { return redirectedTo != nullptr || isVerbose || level >= LogLevel::Error; }

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  if (redirectedTo != nullptr) {
    (*redirectedTo)(level, line);
  } else if (IsWanted(level)) {
    constexpr std::array kLabels = {"info", "warning", "error", "error"};
    // Not fmt::print, which throws when the stream is closed.
    const std::string text = fmt::format("{}: {}\n", kLabels[static_cast<size_t>(level)], line);
    std::fwrite(text.data(), 1, text.size(), stderr);
  }
}

bool Log::IsVerbose() { return isVerbose; }

void Log::SetVerbose(bool verbose) { isVerbose = verbose; }

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
  if (IsWanted(level)) Write(level, fmt::vformat(format, args));
}

// Redirects form a stack linked through `_previous`. `redirectedTo` points into the newest object
// itself, so redirects must end in the reverse order of their making.
LogRedirect::LogRedirect(Sink sink) : _sink(std::move(sink)), _previous(std::exchange(redirectedTo, &_sink)) {}

LogRedirect::~LogRedirect() { redirectedTo = _previous; }

}  // namespace engine
