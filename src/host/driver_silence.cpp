/*
 * Points standard error at /dev/null while the object lives and keeps a duplicate of the former
 * stream for the destructor to put back; without a duplicate, nothing is redirected.
 */
#include "host/driver_silence.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace host {

DriverSilence::DriverSilence() {
  if (engine::Log::IsVerbose()) return;
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return;
  _savedStream = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (_savedStream >= 0) dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

DriverSilence::~DriverSilence() {
  if (_savedStream < 0) return;
  dup2(_savedStream, STDERR_FILENO);
  close(_savedStream);
}

}  // namespace host
