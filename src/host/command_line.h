#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/screen.h"
#include "host/layer.h"

namespace CLI {  // NOLINT(readability-identifier-naming): the library names it.
class App;
}

namespace host {

/// The program was started wrongly. The message is one line.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The options of a program. Each is bound to a variable, which keeps its value unless the option is given.
class CommandLine {
 public:
  CommandLine(const std::string& program, const std::string& description, const std::string& version);
  ~CommandLine();

  void AddFlag(const std::string& name, bool& flag, const std::string& help);
  /// A whole number from `least` up.
  void AddNumber(const std::string& name, std::optional<int>& number, int least, const std::string& help);
  void AddFolder(const std::string& name, std::optional<std::filesystem::path>& folder, const std::string& help);
  /// `--seed N`.
  void AddSeed(std::optional<uint64_t>& seed, const std::string& help);
  /// `--size WxH`.
  void AddSize(std::optional<PixelSize>& size, const std::string& help);
  /// An argument without a name, which must be given.
  void AddChoice(const std::string& name, std::string& choice, const std::vector<std::string>& choices,
                 const std::string& help);

  /// False if the program has nothing more to do, because the help or the version was asked for and has been
  /// printed. Throws `UsageError`.
  [[nodiscard]] bool Parse(int argumentCount, const char* const* arguments);

 private:
  /// `read` is false for a text that is not what `expected` describes.
  void AddOption(const std::string& name, const std::string& valueName, const std::string& expected,
                 const std::string& help, const std::function<bool(const std::string&)>& read);

  std::unique_ptr<CLI::App> _app;
};

/// Runs a program's body and gives its exit status. An exception out of it is printed as one line, and the status is
/// then 2 for a `UsageError` and 1 for any other.
int RunProgram(const std::function<int()>& body);

}  // namespace host
