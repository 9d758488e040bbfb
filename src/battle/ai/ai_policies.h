#pragma once

#include "battle/ai/state_types.h"
#include "foundation/core/serializable_dictionary.h"

namespace engine {
class AssetField;
}  // namespace engine

namespace battle {

/// How one policy shares the pushers out among the five strategy states. Each weight is from 0 to 10.
struct PolicyStats {
  int attack = 0;
  int expand = 0;
  int farm = 0;
  int flee = 0;
  int upgrade = 0;
};

using PolicyTypesDictionary = foundation::SerializableDictionary<StateTypes, PolicyStats>;

/// The policy table.
struct AiPolicies {
  PolicyTypesDictionary policyDictionary;
};

/// Refuses a table that lacks a policy: a decision may choose any of them.
AiPolicies ReadPolicies(const AssetField& root);

}  // namespace battle
