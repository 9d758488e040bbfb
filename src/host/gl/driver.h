#pragma once

namespace host::gl {

/// Whether the current context draws on the CPU.
bool IsSoftwareDriver();

/// Fits the process to the current context's driver.
void TuneForDriver();

}  // namespace host::gl
