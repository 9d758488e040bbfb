/*
 * Starts a child with its output and errors on one pipe, and collects them as the caller waits for
 * a text or for the end. All waiting happens in `ReadMore`, which kills a child that stays silent
 * too long.
 */
#include "support/process.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {
namespace {

constexpr int kPatienceMilliseconds = 60'000;

// The pointers lead into `texts`, which must outlive them; the null at the end is what spawning
// requires.
std::vector<char*> AsArguments(std::vector<std::string>& texts) {
  std::vector<char*> arguments;
  arguments.reserve(texts.size() + 1);
  for (std::string& text : texts) arguments.push_back(text.data());
  arguments.push_back(nullptr);
  return arguments;
}

}  // namespace

Process::Process(std::vector<std::string> command, std::vector<std::string> environment) {
  if (const char* path = std::getenv("PATH")) environment.push_back(std::string("PATH=") + path);
  std::array<int, 2> ends{};
  // Keeps both ends out of other children; the copies made by dup2 below stay open in this one.
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  _pipe = ends[0];

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
  // A shell starts its background jobs deaf to SIGINT, and that would be inherited.
  const auto onInterrupt = std::signal(SIGINT, SIG_DFL);
  const int error = posix_spawnp(&_id, command.front().c_str(), &actions, nullptr, AsArguments(command).data(),
                                 AsArguments(environment).data());
  std::signal(SIGINT, onInterrupt);
  posix_spawn_file_actions_destroy(&actions);
  // While this end stayed open here, reading would never meet the end of the output.
  close(ends[1]);
  if (error != 0) throw std::system_error(error, std::generic_category(), command.front());
}

Process::~Process() {
  Signal(SIGTERM);
  ExitStatus();
  close(_pipe);
}

bool Process::Prints(std::string_view text) {
  while (_output.find(text, _searched) == std::string::npos) {
    if (!ReadMore()) return false;
  }
  _searched = _output.find(text, _searched) + text.size();
  return true;
}

void Process::Signal(int signal) const {
  // Once the child has been waited for, its id may belong to another process.
  if (_exitStatus < 0) kill(_id, signal);
}

int Process::ExitStatus() {
  if (_exitStatus >= 0) return _exitStatus;
  // Empties the pipe first, as a child blocked on a full one would never exit.
  while (ReadMore()) {
  }
  int status = 0;
  waitpid(_id, &status, 0);
  // As in a shell, death by SIGKILL gives 128 + 9 = 137.
  _exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return _exitStatus;
}

bool Process::ReadMore() {
  pollfd request{.fd = _pipe, .events = POLLIN};
  if (poll(&request, 1, kPatienceMilliseconds) <= 0) {
    Signal(SIGKILL);
    return false;
  }
  std::array<char, 4096> buffer{};
  const ssize_t count = read(_pipe, buffer.data(), buffer.size());
  if (count > 0) _output.append(buffer.data(), count);
  return count > 0;
}

}  // namespace test_support
