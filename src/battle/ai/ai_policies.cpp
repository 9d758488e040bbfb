/*
 * Builds the policy table from an asset, with one row for each name in `kStateTypeNames` and five
 * weights in each row, read with a range of 0 to 10.
 */
#include "battle/ai/ai_policies.h"

#include "engine/storage/asset_field.h"

namespace battle {
namespace {

PolicyStats ReadPolicy(const AssetField& row) {
  constexpr int kHeaviest = 10;
  const auto weight = [&](std::string_view state) { return row[state].InRange(0, kHeaviest); };
  return {weight("attack"), weight("expand"), weight("farm"), weight("flee"), weight("upgrade")};
}

}  // namespace

AiPolicies ReadPolicies(const AssetField& root) {
  AiPolicies policies;
  for (const auto& [name, policy] : kStateTypeNames) policies.policyDictionary.Add(policy, ReadPolicy(root[name]));
  return policies;
}

}  // namespace battle
