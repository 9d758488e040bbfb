#pragma once

#include <cstdlib>

namespace test_support {

/// Whether the tests that try many cases should try them all, as `scripts/soak` asks.
inline bool IsLongRun() { return std::getenv("DUNCREST_LONG_RUN") != nullptr; }

}  // namespace test_support
