/*
 * Registers options under two lifetimes and reads their order back as one string of labels.
 */
#include "engine/debug/debug_options.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using DebugOptionsTest = test_support::EngineTest;

std::string Labels() {
  std::string labels;
  for (const DebugOption& option : DebugOptions::All()) labels += option.label;
  return labels;
}

TEST_F(DebugOptionsTest, OptionsAreListedByCategoryAndSortWhileTheirOwnerLives) {
  Scope owner;
  DebugOptions::Add(EngineLifetime(), {{.category = "Player", .label = "c", .sort = 2},
                                       {.category = "Game", .label = "d"},
                                       {.category = "Player", .label = "a", .sort = 1}});
  EXPECT_EQ(Labels(), "acd");
  // b ties with a on sort and was added later, so it follows a, while its category keeps it ahead
  // of d.
  DebugOptions::Add(owner, {{.category = "Player", .label = "b", .sort = 1}});
  EXPECT_EQ(Labels(), "abcd");
  // Renewing the scope ends the lifetime that b was added under; the others belong to the
  // engine's.
  owner.Renew();
  EXPECT_EQ(Labels(), "acd");
}

}  // namespace
}  // namespace engine
