#pragma once

namespace engine {}

/// The battle of one level: sides, their territory and units, fights, areas, opponents, cameras and feedback.
/// It shows no screen itself: what it needs of them goes through `ShellServices`.
namespace battle {

using namespace engine;

}  // namespace battle
