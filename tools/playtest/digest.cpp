/*
 * Folds the names and local poses of the active scene tree into one 64-bit number, each parent
 * before its children, so that the order of siblings counts too.
 */
#include "playtest/digest.h"

#include <array>

#include <fmt/format.h>

#include "engine/scene/scene.h"

namespace playtest {

void Digest::AddScene() {
  for (const engine::SceneObject* root : engine::Scene::Roots()) AddTree(*root);
}

std::string Digest::Text() const { return fmt::format("{:016x}", _hash); }

void Digest::AddTree(const engine::SceneObject& object) {
  if (!object.IsActive()) return;
  const auto& [at, turn, size] = object.Local();
  // The numbers are hashed by their bits, without rounding: even 0.0 and -0.0 give different
  // digests.
  const std::array pose{at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w, size.x, size.y, size.z};
  AddBytes(std::as_bytes(std::span(object.Name())));
  AddBytes(std::as_bytes(std::span(pose)));
  for (const engine::SceneObject* child : object.Children()) AddTree(*child);
}

void Digest::AddBytes(std::span<const std::byte> bytes) {
  constexpr uint64_t kPrime = 0x100000001B3;
  for (const std::byte byte : bytes) _hash = (_hash ^ std::to_integer<uint64_t>(byte)) * kPrime;
}

}  // namespace playtest
