#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/part_rig.h"
#include "engine/scene/component.h"

namespace engine {

/// A small state machine whose states play clips on the objects below it, on scaled time. Whenever it is enabled
/// it starts again from the first state. It changes state once a frame at most.
class Animator final : public Component {
 public:
  struct Fields {
    std::vector<AnimatorState> states;
    /// Of several that could be taken, the first is.
    std::vector<AnimatorTransition> transitions;
    /// How long one clip takes to melt into the next.
    float fadeSeconds = 0.15f;
  };

  /// Throws if there is no state, or if a name leads to none.
  explicit Animator(Fields fields);

  /// The id of a trigger: `static constexpr int kCharge = Animator::Hash("Charge");`
  static constexpr int Hash(std::string_view name) {
    constexpr uint32_t kMultiplier = 131;
    uint32_t hash = 0;
    for (const char letter : name) hash = hash * kMultiplier + static_cast<uint8_t>(letter);
    return static_cast<int>(hash);
  }

  /// It stays set until a transition takes it or the animator is disabled.
  void SetTrigger(int trigger);

  const std::string& StateName() const { return State().name; }

  /// The behaviours of that class, in the order of the states.
  template <class T>
  std::vector<Ref<T>> Behaviours() const {
    std::vector<Ref<T>> found;
    for (const AnimatorState& state : _fields.states) {
      for (const auto& behaviour : state.behaviours) {
        if (auto* match = dynamic_cast<T*>(behaviour.get())) found.emplace_back(match);
      }
    }
    return found;
  }

 private:
  void Start() override;
  void OnDisable() override;
  void UpdateAnimation() override;

  const AnimatorState& State() const { return _fields.states[_state]; }
  size_t IndexOf(std::string_view stateName) const;
  std::optional<size_t> TakeTransition();
  void Enter(size_t state, float fadeSeconds);
  void Tell(void (StateBehaviour::*hook)()) const;
  void Pose();

  Fields _fields;
  std::optional<PartRig> _rig;
  ClipPlayer _player;
  std::vector<int> _triggers;
  size_t _state = 0;
  /// False until the first frame after each enabling.
  bool _isInState = false;
  float _fadeLeft = 0;
};

}  // namespace engine
