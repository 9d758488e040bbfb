#pragma once

namespace host {

/// Mutes the standard error stream while it lives, unless the log is verbose. Sound and graphics drivers complain
/// there about every device that they try in vain.
class DriverSilence {
 public:
  DriverSilence();
  DriverSilence(const DriverSilence&) = delete;
  DriverSilence& operator=(const DriverSilence&) = delete;
  ~DriverSilence();

 private:
  int _savedStream = -1;
};

}  // namespace host
