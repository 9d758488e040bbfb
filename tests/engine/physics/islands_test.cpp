#include "engine/physics/islands.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(IslandsTest, LinesUpWholeIslandsInTheOrderOfTheirFirstBodies) {
  // Islands {0, 2, 4} and {1, 5}; 3 stands alone, 6 touches nothing but a fixed body.
  Islands islands;
  islands.Reset(7);
  islands.Join(4, 2);
  islands.Join(5, 1);
  islands.Join(2, 0);
  const std::vector<int> manifoldBodies = {4, 1, 0, 6, 5, 2};

  islands.LineUp(manifoldBodies, 0);
  EXPECT_THAT(islands.Bodies(), ElementsAre(0, 2, 4, 1, 5, 3, 6));
  EXPECT_THAT(islands.Manifolds(), ElementsAre(0, 2, 5, 1, 4, 3));
  EXPECT_THAT(islands.Batches(), ElementsAre(FieldsAre(0, 3, 0, 3), FieldsAre(3, 2, 3, 2), FieldsAre(6, 1, 5, 1)));

  // Small islands share a batch, and a batch always ends with an island.
  islands.LineUp(manifoldBodies, 6);
  EXPECT_THAT(islands.Batches(), ElementsAre(FieldsAre(0, 5, 0, 5), FieldsAre(5, 2, 5, 1)));
  islands.LineUp(manifoldBodies, 100);
  EXPECT_THAT(islands.Batches(), ElementsAre(FieldsAre(0, 7, 0, 6)));

  islands.Reset(2);
  islands.LineUp({}, 0);
  EXPECT_THAT(islands.Bodies(), ElementsAre(0, 1));
  EXPECT_THAT(islands.Batches(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
