/*
 * Runs the built programs as child processes and judges them by their exit status and by what they
 * print. Tests without a window go through `Start`, which gives the child a `HOME` of its own;
 * those with one steer the game by xdotool on a private X server. `Prints` waits for a text and
 * searches on behind it, so successive checks also fix the order of the lines. `ExitStatus` reads
 * to the end of the process, which makes `Output` complete for the checks that follow.
 */
#include "program/program_test.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

namespace test_support {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// Exactly one line break means that the advice is all that the program wrote, on standard output
// and standard error together.
void ExpectRefusal(Process process, int status, std::string_view advice) {
  EXPECT_EQ(process.ExitStatus(), status) << process.Output();
  EXPECT_THAT(process.Output(), HasSubstr(advice));
  EXPECT_EQ(std::ranges::count(process.Output(), '\n'), 1) << process.Output();
}

TEST_F(ProgramTest, HelpAndVersionNeedNoDisplay) {
  Process help = Start({"--help"});
  EXPECT_TRUE(help.Prints("--data-dir DIR"));
  EXPECT_EQ(help.ExitStatus(), 0);
  Process version = Start({"--version"});
  EXPECT_EQ(version.ExitStatus(), 0);
  EXPECT_THAT(version.Output(), testing::MatchesRegex("duncrest [0-9]+\\.[0-9]+\n"));
}

TEST_F(ProgramTest, ABadOptionOrSettingGetsOneLine) {
  ExpectRefusal(Start({"--fullscreen"}), 2, "--fullscreen. See duncrest --help");
  ExpectRefusal(Start({"--size"}), 2, "--size");
  // The last size holds a line break, which would split the message in two if it were echoed as it
  // is.
  for (const char* size : {"540", "540x", "0x0", "-540x960", "99999x960", "540x960x2", "a\nb"}) {
    ExpectRefusal(Start({"--size", size}), 2, "such as 540x960");
  }
  ExpectRefusal(Start({"--seed", "-1"}), 2, "--seed takes a whole number");
  ExpectRefusal(Start({}, {"DUNCREST_GAME_ID=abc"}), 2, "DUNCREST_GAME_ID takes a whole number");
}

TEST_F(ProgramTest, WithoutADisplayOrAPlaceToSaveItSaysWhatToDo) {
  // The child gets no `DISPLAY` from the desktop that runs the test, since `Process` passes on
  // only `PATH`.
  ExpectRefusal(Start({}), 1, "Start the game from an X11 or Wayland desktop");
  ExpectRefusal(Start({}, {"DISPLAY=unix:4999"}), 1, "Start the game from an X11 or Wayland desktop");
  ExpectRefusal(Start({}, {"WAYLAND_DISPLAY=none"}), 1, "Start the game from an X11 or Wayland desktop");
  // /dev/null is not a folder, so no folder can be made below it.
  ExpectRefusal(Start({"--data-dir", "/dev/null/saves"}), 1, "/dev/null/saves");
  // Bypasses `Start` to leave out `HOME` too, and with it the default place for the saves.
  ExpectRefusal(Process({_program}), 1, "--data-dir");
}

TEST_F(ProgramTest, ThePlaytestToolSavesPicturesAndEndsWithItsReport) {
  _program = PathOf("duncrest-playtest");
  const fs::path shots = _home.Path() / "shots";
  Process tool = Start({"monkey", "--seed", "7", "--size", "270x480", "--shots", shots});
  EXPECT_EQ(tool.ExitStatus(), 0);
  EXPECT_THAT(tool.Output(),
              testing::MatchesRegex(R"(\{"scenario":"monkey","seed":7,"outcome":"finished","battle_seconds":[0-9.]+,)"
                                    R"("by_timer":false,"faults":0,"digest":"[0-9a-f]{16}"\})"
                                    "\n"));
  std::vector<std::string> pictures;
  for (const fs::path& file : fs::directory_iterator(shots)) pictures.push_back(file.filename());
  EXPECT_THAT(pictures, testing::Contains(testing::MatchesRegex(R"([0-9]{3}-monkey\.png)")));
  ExpectRefusal(Start({"dance"}), 2, "monkey");
}

TEST_F(WindowTest, TheMouseAndTheKeyboardReachTheGameAndSigtermQuitsIt) {
  Process game = Play();
  AwaitWindow();
  // xdotool counts y from the top and the game from the bottom: in a window 500 high, 50 becomes
  // 500 - 50 = 450.
  Do("mousemove --window %1 100 50 mousedown 1 mousemove --window %1 200 400 mouseup 1");
  EXPECT_TRUE(game.Prints("Finger down at 100, 450.") && game.Prints("Finger up at 200, 100."));
  Do("click 4");
  EXPECT_TRUE(game.Prints("Mouse gesture down at 200, 100.") && game.Prints("Mouse gesture up"));
  // This gesture begins in the middle of the screen, at 300 / 2 and 500 / 2, wherever the pointer
  // is.
  Do("mousedown 3 mousemove --window %1 100 400 mouseup 3");
  EXPECT_TRUE(game.Prints("Mouse gesture down at 150, 250.") && game.Prints("Mouse gesture up"));
  // Without --developer there is no panel to take the click.
  Do("key F1 mousemove --window %1 2 498 click 1 key Escape");
  EXPECT_TRUE(game.Prints("Finger down at 2, 2."));
  EXPECT_TRUE(game.Prints("Back key."));

  game.Signal(SIGTERM);
  EXPECT_TRUE(game.Prints("The game has quit."));
  EXPECT_EQ(game.ExitStatus(), 0) << game.Output();
  EXPECT_THAT(game.Output(), Not(HasSubstr("Fault in")));
}

TEST_F(WindowTest, AWideWindowGetsBarsAndAHiddenOnePausesTheGame) {
  Process game = Play();
  AwaitWindow();
  // At 1000x400 the picture is 300 wide between bars of 350, so the second click arrives at 400 -
  // 350 = 50 and 400 - 100 = 300. The first falls on the left bar and must not arrive: its x would
  // be 10 - 350, a negative number that the last check looks for. With the window at 0, 0,
  // positions on the screen are also positions in the window.
  Do("windowmove %1 0 0 windowsize --sync %1 1000 400 mousemove 10 10 click 1 mousemove 400 100 click 1");
  EXPECT_TRUE(game.Prints("Finger down at 50, 300."));
  Do("windowunmap");
  EXPECT_TRUE(game.Prints("The game is paused."));
  Do("windowmap");
  EXPECT_TRUE(game.Prints("The game goes on."));
  // Hidden once more, so that the signal meets a paused game.
  Do("windowunmap");
  EXPECT_TRUE(game.Prints("The game is paused."));

  game.Signal(SIGINT);
  EXPECT_EQ(game.ExitStatus(), 0) << game.Output();
  EXPECT_THAT(game.Output(), Not(HasSubstr("down at -")));
}

TEST_F(WindowTest, TheDebugPanelTakesTheMouseWhileItIsOpen) {
  Process game = Play({"--developer"});
  AwaitWindow();
  // The second F1 closes the panel. Once the last click is logged, the earlier one at 2, 2 would
  // be in the output too, had it reached the game.
  Do("key F1 mousemove --window %1 2 498 click 1 key F1 mousemove --window %1 100 50 click 1");
  EXPECT_TRUE(game.Prints("Finger down at 100, 450."));
  game.Signal(SIGTERM);
  EXPECT_EQ(game.ExitStatus(), 0) << game.Output();
  EXPECT_THAT(game.Output(), Not(HasSubstr("at 2, 2.")));
}

TEST_F(WindowTest, ASecondInstanceIsRefusedAndTheFirstPrintsNothing) {
  Process first = Start({}, {_display});
  // The first instance must be up before the second starts on the same `HOME`.
  AwaitWindow();
  ExpectRefusal(Start({}, {_display}), 1, ".local/share/duncrest");
  first.Signal(SIGTERM);
  EXPECT_EQ(first.ExitStatus(), 0);
  EXPECT_EQ(first.Output(), "");
}

TEST_F(WindowTest, WithoutAGraphicsDriverOrWithABrokenFontItSaysWhatToDo) {
  ExpectRefusal(Start({}, {_display, "__EGL_VENDOR_LIBRARY_FILENAMES=/none"}), 1, "Install a graphics driver");
  ExpectRefusal(Start({}, {_display, "MESA_GLES_VERSION_OVERRIDE=2.0"}), 1, "Install a graphics driver");
  // Where the driver that draws on the CPU is missing, the display server's own would refuse with an X error.
  ExpectRefusal(Start({}, {_display, "LIBGL_DRIVERS_PATH=/none"}), 1, "Install a graphics driver");

  // The data folder lies beside `bin`, so a copy of the program in the temporary folder finds
  // first no font and then a broken one.
  const fs::path copy = _home.Path() / "bin/duncrest";
  fs::create_directories(copy.parent_path());
  fs::copy_file(_program, copy);
  _program = copy;
  ExpectRefusal(Start({}, {_display}), 1, "font.ttf");
  fs::create_directories(_home.Path() / "data");
  std::ofstream(_home.Path() / "data/font.ttf") << "This is no font.";
  ExpectRefusal(Start({}, {_display}), 1, "font.ttf");
}

}  // namespace
}  // namespace test_support
