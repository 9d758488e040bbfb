#include "separate_simulation.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <system_error>

#include <sys/wait.h>
#include <unistd.h>

#include "bare_simulation.h"

namespace bench {
namespace {

/// What the process sends back after each command, and once it has settled.
struct Reply {
  double seconds = 0;
  /// Empty unless the command failed, after which the process ends.
  std::array<char, 256> failure{};
};

void Check(bool succeeded, const char* what) {
  if (!succeeded) throw std::system_error(errno, std::generic_category(), what);
}

void Send(int answers, const Reply& reply) {
  // One write of less than a pipe's buffer arrives whole.
  if (write(answers, &reply, sizeof reply) != sizeof reply) _exit(EXIT_FAILURE);
}

Reply Failure(const char* what) {
  Reply reply;
  std::strncpy(reply.failure.data(), what, reply.failure.size() - 1);
  return reply;
}

}  // namespace

void SeparateSimulation::Serve(int64_t units, int commands, int answers) {
  try {
    BareSimulation simulation(units);
    Send(answers, {});
    for (char command = 0; read(commands, &command, 1) == 1;) {
      Reply reply;
      if (static_cast<Command>(command) == Command::PlaySecond) {
        reply.seconds = TimeOf([&] { simulation.PlaySecond(); }).count();
      } else {
        simulation.Verify();
      }
      Send(answers, reply);
    }
  } catch (const std::exception& failure) {
    Send(answers, Failure(failure.what()));
  }
  _exit(EXIT_SUCCESS);
}

SeparateSimulation::SeparateSimulation(int64_t units) {
  Check(sched_getaffinity(0, sizeof _processors, &_processors) == 0, "The processors of this process");
  cpu_set_t current;
  CPU_ZERO(&current);
  CPU_SET(sched_getcpu(), &current);
  Check(sched_setaffinity(0, sizeof current, &current) == 0, "Keeping to one processor");
  std::array<int, 2> commands{};
  std::array<int, 2> answers{};
  Check(pipe(commands.data()) == 0 && pipe(answers.data()) == 0, "A pipe to the simulation");
  // Or what this process has yet to print would be printed twice.
  std::fflush(nullptr);
  _process = fork();
  Check(_process >= 0, "The simulation's process");
  if (_process == 0) {
    close(commands[1]);
    close(answers[0]);
    Serve(units, commands[0], answers[1]);
  }
  close(commands[0]);
  close(answers[1]);
  _commands = commands[1];
  _answers = answers[0];
  try {
    Answer();
  } catch (...) {
    End();
    throw;
  }
}

SeparateSimulation::~SeparateSimulation() { End(); }

void SeparateSimulation::End() {
  // Which the process reads as the end, if it has not ended already.
  close(_commands);
  close(_answers);
  waitpid(_process, nullptr, 0);
  sched_setaffinity(0, sizeof _processors, &_processors);
}

Seconds SeparateSimulation::PlaySecond() { return Ask(Command::PlaySecond); }

void SeparateSimulation::Verify() { Ask(Command::Verify); }

Seconds SeparateSimulation::Ask(Command command) {
  Check(write(_commands, &command, sizeof command) == sizeof command, "A command to the simulation");
  return Answer();
}

Seconds SeparateSimulation::Answer() {
  Reply reply;
  if (read(_answers, &reply, sizeof reply) != sizeof reply) {
    throw std::runtime_error("The simulation's process has ended.");
  }
  if (reply.failure[0] != 0) throw std::runtime_error(reply.failure.data());
  return Seconds(reply.seconds);
}

}  // namespace bench
