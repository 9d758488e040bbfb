#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine {
class SceneObject;
}

namespace playtest {

/// A running hash (FNV-1a) of the game's state, by which two runs are told apart.
class Digest {
 public:
  /// The name and pose of every active object.
  void AddScene();

  std::string Text() const;

 private:
  void AddTree(const engine::SceneObject& object);
  void AddBytes(std::span<const std::byte> bytes);

  uint64_t _hash = 0xCBF29CE484222325;
};

}  // namespace playtest
