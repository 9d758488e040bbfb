/*
 * Dresses a bare scene object as a unit, the glove, the training yard or the king, then runs
 * simulated time and looks at what the animator does. Clips are checked by name, animation events
 * by the order in which they are reached, and the king's states by the triggers that lead from one
 * to the next.
 */
#include <string>
#include <vector>

#include "content/models/area_models.h"
#include "content/models/glove_model.h"
#include "content/models/king_model.h"
#include "content/models/unit_models.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace content {
namespace {

using testing::ElementsAre;

class ModelsTest : public test_support::EngineTest {
 protected:
  /// The names of the events that the animator reaches in that time.
  std::vector<std::string> EventsOf(MeshAnimator& animator, double seconds) {
    // The handler keeps a reference to this list, so the list is declared before the listener and
    // outlives it.
    std::vector<std::string> events;
    Scope listener;
    animator.EventReached().Add(&listener, [&](const std::string& name) { events.push_back(name); });
    RunSeconds(seconds);
    return events;
  }

  SceneObject& _object = Scene::Create("Object");
};

TEST_F(ModelsTest, EveryFigureHasTheClipsThatTheGameNamesAndASlotForItsSide) {
  for (const Figure figure : {Figure::Grunt, Figure::Archer, Figure::Giant}) {
    const UnitModel unit = DressUnit(_object, figure);
    for (const char* clip : {"Idle1", "Idle2", "Idle3", "Idle4", "Jog", "Push", "Attack", "Special", "Death"}) {
      EXPECT_NO_THROW(unit.animator->Play(clip)) << clip;
    }
    // Slots count from 0, so the side's slot exists only if the count is greater than its index.
    EXPECT_GT(unit.renderer->SlotCount(), kSideSlot);
    EXPECT_EQ(DressDummy(_object, figure, 0).renderer->SharedMesh(), unit.renderer->SharedMesh()) << "one draw";
  }
  const GloveModel glove = DressGlove(_object);
  for (const char* clip : {"Grab", "Open"}) EXPECT_NO_THROW(glove.animator->Play(clip)) << clip;
}

TEST_F(ModelsTest, ArcherDrawsFromTheStringAndReleasesOnce) {
  const UnitModel archer = DressUnit(_object, Figure::Archer);
  archer.animator->Play("Attack");
  RunFrames();
  EXPECT_LT(glm::distance(archer.hand->Position(), archer.string->Position()), 0.2f);
  RunSeconds(0.8);
  EXPECT_LT(archer.hand->Position().z, archer.string->Position().z - 0.4f);
  // Listening starts after the draw, and ElementsAre compares the whole list: a second release
  // within these 3 seconds fails as surely as none.
  EXPECT_THAT(EventsOf(*archer.animator, 3), ElementsAre("releaseArrow"));
}

TEST_F(ModelsTest, TrainerHitsThePuppetAgainAndAgain) {
  EXPECT_THAT(EventsOf(*DressTrainingYard(_object).trainerAnimator, 2.4), ElementsAre("hitPuppet", "hitPuppet"));
}

TEST_F(ModelsTest, KingReturnsFromAChargeButCelebratesUntilToldToStop) {
  const KingModel king = DressKing(_object);
  EXPECT_EQ(king.outfits.size(), 7U);
  const auto stateAfter = [&](const char* trigger, double seconds) {
    king.animator->SetTrigger(Animator::Hash(trigger));
    RunSeconds(seconds);
    return king.animator->StateName();
  };
  EXPECT_EQ(stateAfter("Charge", 0.5), "Charge");
  EXPECT_EQ(stateAfter("Charge", 2), "Idle");
  EXPECT_EQ(stateAfter("Victory", 2), "Victory");
  // A charge ends in Idle within 2 seconds, so a celebration broken off by this trigger would read
  // Idle here, not Victory.
  EXPECT_EQ(stateAfter("Charge", 2), "Victory");
  EXPECT_EQ(stateAfter("Idle", 2), "Idle");
}

}  // namespace
}  // namespace content
