#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace test_support {

/// A running program whose output and errors are read as one text. It is ended with this object at the latest.
/// Every wait gives up after a minute.
class Process {
 public:
  /// The environment holds PATH and the given "NAME=value" entries, and nothing else.
  explicit Process(std::vector<std::string> command, std::vector<std::string> environment = {});
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  /// Reads on until the text comes, after that which the last call found.
  [[nodiscard]] bool Prints(std::string_view text);
  void Signal(int signal) const;
  /// Waits for the program's end. 128 and more stand for the signal that ended it.
  int ExitStatus();

  /// All that has been read.
  const std::string& Output() const { return _output; }

 private:
  /// False at the end of the output.
  bool ReadMore();

  pid_t _id = 0;
  int _pipe = -1;
  std::string _output;
  size_t _searched = 0;
  int _exitStatus = -1;
};

}  // namespace test_support
