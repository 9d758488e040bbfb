#pragma once

#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "engine/storage/data_files.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace test_support {

using Texts = std::vector<std::string>;

inline std::string PathOf(std::string_view program) {
  return engine::DataFolderOfProgram().parent_path() / "bin" / program;
}

inline Texts operator+(Texts first, const Texts& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

class ProgramTest : public testing::Test {
 protected:
  Process Start(const Texts& options, const Texts& environment = {}) {
    return Process(Texts{_program} + options, Texts{"HOME=" + _home.Path().string()} + environment);
  }

  TempFolder _home;
  std::string _program = PathOf("duncrest");
};

/// The real program on an X server of its own.
class WindowTest : public ProgramTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(_server.Prints("\n"));
    _display = "DISPLAY=:" + std::to_string(std::stoi(_server.Output()));
  }

  Process Play(const Texts& options = {}) {
    return Start(Texts{"--verbose", "--size", "300x500"} + options, {_display});
  }

  /// The command line for xdotool's commands on the game's window, which is "%1" in them.
  static Texts Xdotool(const std::string& commands) {
    std::istringstream words("xdotool search --sync --name ^Duncrest$ " + commands);
    return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
  }

  /// Runs them to their end.
  void Do(const std::string& commands) {
    Process tool(Xdotool(commands), {_display});
    EXPECT_EQ(tool.ExitStatus(), 0) << tool.Output();
  }

  void AwaitWindow() { Do("search --sync --onlyvisible --name ^Duncrest$ windowfocus --sync"); }

  /// It prints the number of the free display that it has found.
  Process _server{{"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset 2>/dev/null"}};
  std::string _display;
};

}  // namespace test_support
