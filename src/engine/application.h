#pragma once

#include <string>
#include <string_view>

namespace engine {

struct ApplicationFacts {
  /// In the form of a reversed domain name.
  std::string identifier;
  /// "major.minor".
  std::string version;
};

/// What game code may ask of the running program.
class Application {
 public:
  static const std::string& Identifier();
  static const std::string& Version();

  /// Shows a web page in the user's browser. Anything but an http or https address is refused with a warning.
  static void OpenUrl(std::string_view url);

  /// Ends the program after this frame, through its quit hooks.
  static void Quit();
  static bool IsQuitRequested();
};

}  // namespace engine
