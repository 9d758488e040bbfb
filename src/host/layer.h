#pragma once

namespace engine {}

/// All that touches the machine.
namespace host {
using namespace engine;
}
