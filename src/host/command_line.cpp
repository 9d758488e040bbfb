/*
 * Binds a program's options to its caller's variables through CLI11 and gives failures their exit
 * status. Most adders hand `AddOption` a small reader that writes the variable and tells whether
 * the text will do; a refusal becomes a `UsageError`. The readers hold references and run inside
 * `Parse`, so the variables must still exist then. `RunProgram` is where such an error gets a
 * status of its own, so the parsing belongs inside its body.
 */
#include "host/command_line.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/number_text.h"

namespace host {
namespace {

constexpr int kUsageStatus = 2;
constexpr int kShortestSide = 240;
constexpr int kLongestSide = 8192;

// A side that is no number counts as 0 and so fails the lower limit. "540x960" passes, since 540
// >= 240 and 960 <= 8192; "200x960" and "x960" give nothing.
std::optional<PixelSize> ReadSize(std::string_view text) {
  const size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const PixelSize size{ParseNumber<int>(text.substr(0, cross)).value_or(0),
                       ParseNumber<int>(text.substr(cross + 1)).value_or(0)};
  const auto [shorter, longer] = std::minmax(size.width, size.height);
  return shorter >= kShortestSide && longer <= kLongestSide ? std::optional(size) : std::nullopt;
}

// Messages from libraries may span lines, so line breaks become spaces to keep the log entry
// whole.
int Fail(std::string message, int status) {
  std::ranges::replace(message, '\n', ' ');
  Log::Write(LogLevel::Error, message);
  return status;
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description, const std::string& version)
    : _app(std::make_unique<CLI::App>(description, program)) {
  _app->set_help_flag("-h,--help", "Print this help");
  _app->set_version_flag("--version", program + " " + version, "Print the version");
}

CommandLine::~CommandLine() = default;

void CommandLine::AddFlag(const std::string& name, bool& flag, const std::string& help) {
  _app->add_flag(name, flag, help);
}

void CommandLine::AddNumber(const std::string& name, std::optional<int>& number, int least, const std::string& help) {
  // An empty optional compares below every number, so this one test refuses both a text that is no
  // number and a number under `least`. The variable is written even when the text is refused.
  AddOption(name, "N", fmt::format("a whole number from {} up", least), help,
            [&number, least](const std::string& text) { return (number = ParseNumber<int>(text)) >= least; });
}

void CommandLine::AddFolder(const std::string& name, std::optional<std::filesystem::path>& folder,
                            const std::string& help) {
  AddOption(name, "DIR", "the name of a folder", help,
            [&folder](const std::string& text) { return !folder.emplace(text).empty(); });
}

void CommandLine::AddSeed(std::optional<uint64_t>& seed, const std::string& help) {
  AddOption("--seed", "N", "a whole number from 0 up", help, [&seed](const std::string& text) {
    // The text is read as signed, so the range ends at 2^63 - 1. The test uses `number`, because
    // in the unsigned `seed` a -1 would have become a huge positive value.
    const std::optional<int64_t> number = ParseNumber<int64_t>(text);
    seed = number;
    return number >= 0;
  });
}

void CommandLine::AddSize(std::optional<PixelSize>& size, const std::string& help) {
  AddOption("--size", "WxH",
            fmt::format("a width and a height from {} to {}, such as 540x960", kShortestSide, kLongestSide), help,
            [&size](const std::string& text) { return (size = ReadSize(text)).has_value(); });
}

void CommandLine::AddChoice(const std::string& name, std::string& choice, const std::vector<std::string>& choices,
                            const std::string& help) {
  _app->add_option(name, choice, help)->required()->check(CLI::IsMember(choices))->type_name("");
}

void CommandLine::AddOption(const std::string& name, const std::string& valueName, const std::string& expected,
                            const std::string& help, const std::function<bool(const std::string&)>& read) {
  // Captures by copy, since it runs in `Parse`, long after this method's arguments are gone.
  // `{:?}` escapes line breaks in the text, which keeps the message on one line.
  const auto take = [=](const std::string& text) {
    if (!read(text)) throw UsageError(fmt::format("{} takes {}, not {:?}.", name, expected, text));
  };
  _app->add_option_function<std::string>(name, take, help)->type_name(valueName);
}

bool CommandLine::Parse(int argumentCount, const char* const* arguments) {
  try {
    _app->parse(argumentCount, arguments);
    return true;
  } catch (const CLI::Success& request) {
    // `CLI::Success` derives from `CLI::ParseError`, so it has to be caught first. `exit` prints
    // the help or the version.
    _app->exit(request);
    return false;
  } catch (const CLI::ParseError& error) {
    throw UsageError(fmt::format("{}. See {} --help.", error.what(), _app->get_name()));
  }
}

int RunProgram(const std::function<int()>& body) {
  // A closed pipe or socket must be an error to its writer, not the end of the program.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    return body();
  } catch (const UsageError& error) {
    return Fail(error.what(), kUsageStatus);
  } catch (const std::exception& error) {
    return Fail(error.what(), EXIT_FAILURE);
  }
}

}  // namespace host
