/*
 * Reads a scenario's name and its setup from the command line, plays the scenario on a newly made
 * game and prints the report as JSON. The exit code follows the report, so that a calling script
 * can tell a failed run without reading the output.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/game.h"
#include "host/command_line.h"
#include "playtest/scenarios.h"

namespace playtest {
namespace {

// Taken from the scenario table itself, so an entry added there becomes a valid choice without a
// change here.
std::vector<std::string> ScenarioNames() {
  std::vector<std::string> names;
  for (const Scenario& scenario : Scenarios()) names.emplace_back(scenario.name);
  return names;
}

int Main(int argumentCount, char** arguments) {
  std::string name;
  Setup setup;
  host::CommandLine line("duncrest-playtest", "Plays Duncrest without a window, through scripted touches.",
                         content::GameFacts().version);
  line.AddChoice("SCENARIO", name, ScenarioNames(), "What to play");
  line.AddSeed(setup.seed, "Seeds the game and its player; 1 unless given");
  line.AddNumber("--level", setup.level, 1, "Start at this level, after the tutorial");
  line.AddNumber("--minutes", setup.minutes, 1, "How long the monkey plays; 1 unless given");
  line.AddFolder("--data-dir", setup.saveFolder, "Keep the saved data here, instead of in memory");
  line.AddSize(setup.size, "The screen's size; 540x960 unless given");
  line.AddFolder("--shots", setup.shotsFolder, "Save pictures here");
  if (!line.Parse(argumentCount, arguments)) return EXIT_SUCCESS;

  // The name has to be one from Scenarios(), as the result of the search is used directly;
  // AddChoice is given that same list.
  const Report report = Run(*std::ranges::find(Scenarios(), name, &Scenario::name), setup, content::MakeGame({}));
  fmt::print("{}\n", report.ToJson());
  return report.HasPassed() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace playtest

int main(int argumentCount, char** arguments) {
  return host::RunProgram([=] { return playtest::Main(argumentCount, arguments); });
}
