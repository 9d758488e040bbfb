/*
 * Gathers facts about a Linux machine once, at construction, and opens web pages through xdg-open.
 * The id is read from the save folder, or made and written there, so later runs find the same one.
 */
#include "host/linux_device.h"

#include <array>
#include <fstream>
#include <random>
#include <system_error>
#include <thread>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "host/environment.h"
#include "host/language_name.h"

namespace host {
namespace {

// A file that is missing or cannot be read gives an empty line, which the callers take as no
// answer.
std::string FirstLineOf(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  return line;
}

bool IsDeviceId(std::string_view text) {
  // Matches exactly what LoadOrMakeId writes; a file with any other first line is replaced.
  return text.size() == 16 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string LoadOrMakeId(const std::filesystem::path& path) {
  std::string id = FirstLineOf(path);
  if (IsDeviceId(id)) return id;
  // Padded with zeros to 16 digits, or a small number would fail IsDeviceId at the next start: 255
  // becomes "00000000000000ff".
  id = fmt::format("{:016x}", FreshRandomBits());
  std::ofstream file(path);
  // Flushed so that a failed write shows here. The id is still returned, but then lasts for this
  // run only.
  if (!(file << id << '\n' << std::flush)) Log::Error("The device's id could not be saved in {}.", path.string());
  return id;
}

std::string Model() {
  std::string model = FirstLineOf("/sys/class/dmi/id/product_name");
  return model.empty() ? "Linux computer" : model;
}

std::string OperatingSystem() {
  utsname system{};
  uname(&system);
  return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

std::string Locale() {
  // The usual order of precedence for the language of messages; a variable that is set but empty
  // is passed over.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (std::string locale = EnvironmentVariable(name); !locale.empty()) return locale;
  }
  return {};
}

/// Starts a program, with none of our files open, and does not wait for it.
std::error_code Launch(std::string program, std::string argument) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard input, output and error stay open for the child; descriptors from 3 up are closed.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  // The call wants writable text and a null at the end, which is why both strings are taken by
  // value.
  const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Somebody must collect the child's exit or it stays as a zombie, so a thread of its own waits
  // for it.
  if (error == 0) std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return {error, std::generic_category()};
}

}  // namespace

LinuxDevice::LinuxDevice(const std::filesystem::path& saveFolder)
    : _facts{.uniqueId = LoadOrMakeId(saveFolder / "device-id"),
             .model = Model(),
             .operatingSystem = OperatingSystem(),
             .language = std::string(LanguageName(Locale()))} {}

void LinuxDevice::OpenInBrowser(const std::string& url) {
  if (const std::error_code error = Launch("xdg-open", url)) {
    Log::Error("Could not start xdg-open ({}). Open {} in your browser.", error.message(), url);
  }
}

uint64_t FreshRandomBits() {
  std::random_device source;
  // One draw from the source is narrower than 64 bits; the distribution draws as often as it
  // needs.
  return std::uniform_int_distribution<uint64_t>()(source);
}

}  // namespace host
