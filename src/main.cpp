#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "content/game.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "host/command_line.h"
#include "host/desktop_host.h"
#include "host/environment.h"

namespace {

using host::EnvironmentVariable;

struct Options {
  std::optional<std::filesystem::path> saveFolder;
  std::optional<engine::PixelSize> size;
  std::optional<uint64_t> seed;
  bool isVerbose = false;
  bool isDeveloper = false;
};

std::optional<Options> ReadOptions(int argumentCount, char** arguments) {
  Options options;
  host::CommandLine line("duncrest", "Duncrest: push your walls out and take your rivals' castles.",
                         content::GameFacts().version);
  line.AddFolder("--data-dir", options.saveFolder, "Where progress is saved, instead of $XDG_DATA_HOME/duncrest");
  line.AddSize(options.size, "The window's size, instead of one that fits the desktop");
  line.AddSeed(options.seed, "Seed the game's random numbers");
  line.AddFlag("--verbose", options.isVerbose, "Print warnings and information too");
  line.AddFlag("--developer", options.isDeveloper, "Let F1 open the debug panel");
  return line.Parse(argumentCount, arguments) ? std::optional(options) : std::nullopt;
}

int ReadGameId() {
  const std::string text = EnvironmentVariable("DUNCREST_GAME_ID");
  const std::optional<int> id = text.empty() ? 0 : engine::ParseNumber<int>(text);
  if (!id) throw host::UsageError(fmt::format("DUNCREST_GAME_ID takes a whole number, not {:?}.", text));
  return *id;
}

content::Settings ReadSettings(const Options& options) {
  return {
      .serviceHost = EnvironmentVariable("DUNCREST_SERVICE_HOST"),
      .gameId = ReadGameId(),
      .secretKey = EnvironmentVariable("DUNCREST_SECRET_KEY"),
      .attributionKey = EnvironmentVariable("DUNCREST_ATTRIBUTION_KEY"),
      .storeHost = EnvironmentVariable("DUNCREST_STORE_HOST"),
      .isVerbose = options.isVerbose,
  };
}

int Play(const Options& options) {
  engine::Log::SetVerbose(options.isVerbose);
  const content::Settings settings = ReadSettings(options);
  host::DesktopHost desktop({
      .title = "Duncrest",
      .application = content::GameFacts(),
      .saveFolder = options.saveFolder ? *options.saveFolder : host::UserDataFolder("duncrest"),
      .network = {.serviceHost = settings.serviceHost, .caFile = EnvironmentVariable("DUNCREST_CA_FILE")},
      .windowSize = options.size,
      .seed = options.seed,
      .hasDebugPanel = options.isDeveloper,
  });
  return desktop.Run(content::MakeGame(settings)) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argumentCount, char** arguments) {
  return host::RunProgram([=] {
    const std::optional<Options> options = ReadOptions(argumentCount, arguments);
    return options ? Play(*options) : EXIT_SUCCESS;
  });
}
