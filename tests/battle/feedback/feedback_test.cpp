/*
 * Drives the battle's feedback to the player and checks what comes out of it: vibration pulses,
 * floating gain texts, a sign, confetti, and the king's poses and speech. The tests move time on
 * with RunSeconds and RunFrames, and many expectations sit just before or just after a change, so
 * the durations belong together. Pulses are read from the log of the virtual host, the rest from
 * objects in the scene. Floating texts come from a pool, and several tests follow one copy through
 * its return and its next use.
 */
#include <vector>

#include "battle/battle_test.h"
#include "battle/feedback/confetti_behaviour.h"
#include "battle/feedback/floating_text_behaviour.h"
#include "battle/feedback/floating_text_controller.h"
#include "battle/feedback/haptic_controller.h"
#include "battle/feedback/sign_behaviour.h"
#include "battle/feedback/text_bubble_behaviour.h"
#include "battle/sides/king_behaviour.h"
#include "battle/territory/castle_behaviour.h"
#include "battle/territory/castle_wall_controller.h"
#include "battle/territory/wall_section.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "foundation/pool/tal_object_pool_manager.h"
#include "game_data/player/player_data.h"

namespace battle {
namespace {

using game_data::CurrencyType;
using game_data::PlayerData;
using testing::ElementsAre;

class HapticsTest : public BattleTest {
 protected:
  // The log is not cleared during a test, so this is the total since its start and not the count
  // since the last call.
  size_t Pulses() const { return _host.haptics.played.size(); }

  Ref<HapticController> _haptics = HapticController::Instance();
};

// The second impact leaves one running, so it must have ended the first. Requests made while
// haptics are off are dropped and not held back: the second that runs after they are switched on
// again would otherwise bring pulses of the two patterns into the log.
TEST_F(HapticsTest, AnImpactCutsOffTheLastAndNonePlaysWhileTheyAreSwitchedOff) {
  _haptics->StartHardHaptic();
  _haptics->StartLightHaptic();
  EXPECT_EQ(_host.haptics.running, 1);

  PlayerData::SetHapticEnabled(false);
  _haptics->StartMediumHaptic();
  _haptics->StartCustomEndlessHaptic(HapticKind::SoftImpact, 0.1f);
  _haptics->StartCustomContiniousHaptic(HapticKind::SoftImpact, 3, 0.1f);
  PlayerData::SetHapticEnabled(true);
  RunSeconds(1);
  EXPECT_THAT(_host.haptics.played, ElementsAre(HapticKind::HeavyImpact, HapticKind::LightImpact));
}

TEST_F(HapticsTest, ACountedPatternPulsesThatOftenOnScaledTime) {
  // With time stopped, a whole second must bring no pulse and must not count towards the first
  // wait either.
  Time::SetScale(0);
  RunFrames();
  _haptics->StartCustomContiniousHaptic(HapticKind::LightImpact, 3, 0.5f);
  RunSeconds(1);
  Time::SetScale(1);
  RunSeconds(0.25);
  // The samples fall midway between pulses, so a frame more or less cannot change them. Pulses are
  // due at 0.5, 1.0 and 1.5 scaled seconds, and the reads at 0.25, 0.75, 1.25, 1.75 and 2.25 find
  // 0, 1, 2, 3 and 3.
  for (const size_t expected : {0, 1, 2, 3, 3}) {
    EXPECT_EQ(Pulses(), expected);
    RunSeconds(0.5);
  }
}

TEST_F(HapticsTest, EndlessPatternsPulseAtOnceAndAllStopTogether) {
  RunFrames();
  _haptics->StartCustomEndlessHaptic(HapticKind::MediumImpact, 0.8f);
  RunFrames();
  EXPECT_EQ(Pulses(), 1);
  // The wait that is under way keeps its old length and only the next ones are shorter. After the
  // pulse at 0 come those at about 0.8 and 1.0, which makes 3 by 1.1 seconds. Were the wait cut
  // short at once, there would be about 6.
  _haptics->ChangeInterval(0.2f);
  RunSeconds(1.1);
  EXPECT_EQ(Pulses(), 3);

  // A second pattern joins the one still running, and both stop before a frame passes. The count
  // therefore stays at 3 only if the stop reaches the two of them and the new one has not pulsed
  // yet.
  _haptics->StartCustomEndlessHaptic(HapticKind::MediumImpact, 0.2f);
  _haptics->StopCustomEndlessHaptic();
  RunSeconds(1);
  EXPECT_EQ(Pulses(), 3);
}

using FeedbackTest = BattleTest;

TEST_F(FeedbackTest, AGainIsShownInItsCurrencysColourWithItsIcon) {
  LoadLevel();
  FloatingTextController::Show(25, CurrencyType::Gold, {});
  FloatingTextController::Show(2.0f, CurrencyType::Diamond, {});
  FloatingTextController::Show("+3 Grunt", kWhite, Vec3(), "Unknown");
  const auto texts = _shell->level->GetAllInChildren<FloatingTextBehaviour>();
  ASSERT_EQ(texts.size(), 3);
  // A missing Image and an Image without a sprite both read as null, so either counts as no icon.
  const auto shown = [&](size_t index) {
    const Ref<Text> text = texts[index]->Object().GetInChildren<Text>();
    const Ref<Image> icon = texts[index]->Object().GetInChildren<Image>();
    return std::tuple(text->GetText(), text->GetColor(), icon ? icon->GetSprite() : nullptr);
  };
  EXPECT_EQ(shown(0), std::tuple("+25", Color::Hex(0xFFEB04), Sprite::Load("icons/gold")));
  EXPECT_EQ(shown(1), std::tuple("+2.0", Color::Hex(0xF562AE), Sprite::Load("icons/diamond")));
  EXPECT_EQ(shown(2), std::tuple("+3 Grunt", kWhite, nullptr));
}

TEST_F(FeedbackTest, TextsRiseFadeReportAndGoBackToThePool) {
  LoadLevel();
  std::vector<float> heights;
  std::vector<Ref<FloatingTextBehaviour>> texts;
  // The number of heights noted so far picks the text to read, so this relies on the world text
  // reporting before the screen text. It captures the vectors by reference, and texts must be
  // filled before the first report, or at() throws.
  const Action noteHeight{_shell, [&] { heights.push_back(texts.at(heights.size())->Object().Position().y); }};
  FloatingTextController::Show("World", kWhite, Vec3(0, 7, 0), "Gold", noteHeight);
  FloatingTextController::Show("Screen", kWhite, Vec2(300, 400), "Gold", noteHeight);
  // The text placed by a Vec3 hangs below the level, the one placed by a Vec2 below the
  // controller, so each is looked up in its own place.
  texts = {_shell->level->GetInChildren<FloatingTextBehaviour>(),
           FloatingTextController::Instance()->Object().GetInChildren<FloatingTextBehaviour>()};
  const Ref<Text> text = texts[0]->Object().GetInChildren<Text>();
  // Noted while the copy is new, to compare with after a dark text has used the same copy.
  const Color outline = text->GetOutlineColor();

  // A text lives for about 2 seconds. It is still opaque at 0.95, almost gone at 1.95 and has
  // reported by 2.05.
  RunSeconds(0.95);
  EXPECT_EQ(text->GetColor().a, 1);
  RunSeconds(1);
  EXPECT_LT(text->GetColor().a, 0.05f);
  EXPECT_LT(texts[0]->Object().GetInChildren<Image>()->GetColor().a, 0.05f);
  RunSeconds(0.1);
  // The world text rises by 1 unit, from 7 to 8, and the screen text by 50 pixels, from 400 to
  // 450.
  EXPECT_THAT(heights, ElementsAre(testing::FloatEq(8), testing::FloatEq(450)));
  for (const Ref<FloatingTextBehaviour>& done : texts) {
    EXPECT_FALSE(done->IsActiveAndEnabled());
    EXPECT_FALSE(foundation::TalObjectPoolManager::IsSpawned(*done));
  }

  // A copy comes back as fresh as a new one, whatever it showed before.
  FloatingTextController::Show("Dark", Color::Hex(0x101010), Vec3(0, 7, 0), "Gold");
  RunSeconds(2.1);
  FloatingTextController::Show("Light", kWhite, Vec3(0, 7, 0), "Gold");
  // Without the same copy, the checks on text and outline below would say nothing about reuse.
  ASSERT_EQ(_shell->level->GetInChildren<FloatingTextBehaviour>(), texts[0]);
  EXPECT_EQ(text->GetColor().a, 1);
  EXPECT_EQ(texts[0]->Object().GetInChildren<Image>()->GetColor().a, 1);
  EXPECT_EQ(text->GetOutlineColor(), outline);
}

TEST_F(FeedbackTest, AGainGivesWayToTheKingsWordsAndToNothingElse) {
  constexpr float kOverTheKing = 2.3f;  // Where the castle's income shows.
  StartEmptyBattle();
  const KingBehaviour& king = *Side(0).Castle()->King();
  const Vec3 overTheKing = king.Object().Position() + kUp * kOverTheKing;
  // Ends as the ring's corner furthest left on the screen, a place that the king's words should
  // leave free.
  Vec3 corner = overTheKing;
  for (const Ref<WallSection>& section : Side(0).WallController()->Corners()) {
    if (OnScreen(section->Object().Position()).x < OnScreen(corner).x) corner = section->Object().Position();
  }
  // Finds the new gain by its exact position, which works only before a frame lets it rise. Older
  // gains have left the place by then, and the result is null if none matches.
  const auto show = [this](Vec3 place) {
    FloatingTextController::Show(1.0f, CurrencyType::Gold, place);
    for (const Ref<FloatingTextBehaviour>& gain : _shell->level->GetAllInChildren<FloatingTextBehaviour>()) {
      if (gain->Object().Position() == place) return gain;
    }
    return Ref<FloatingTextBehaviour>();
  };
  // A gain that gave way stays in the scene but no Text is found below it, so this looks for the
  // Text and not for the gain.
  const auto isShown = [](const Ref<FloatingTextBehaviour>& gain) {
    return static_cast<bool>(gain->Object().GetInChildren<Text>());
  };

  const Ref<FloatingTextBehaviour> rising = show(overTheKing);
  RunSeconds(0.5);
  EXPECT_TRUE(isShown(rising)) << "while he is silent";
  king.SetTextBubble("Gather the men!");
  // One gain is already rising when the king speaks and one starts while he does. Both have to
  // give way, by separate moments of the same rule.
  const Ref<FloatingTextBehaviour> below = show(overTheKing);
  const Ref<FloatingTextBehaviour> aside = show(corner);
  RunSeconds(0.5);
  const std::optional<Rect> words = king.TextBubble().WordsOnScreen();
  ASSERT_TRUE(words);
  // The corner must lie more than 50 pixels left of the words, or the gain there could overlap
  // them and prove nothing.
  ASSERT_LT(OnScreen(corner).x, words->min.x - 50) << "the corner on the left should be beside his words";
  EXPECT_FALSE(isShown(rising));
  EXPECT_FALSE(isShown(below));
  EXPECT_TRUE(isShown(aside));

  RunSeconds(KingBehaviour::kSpeechSeconds);
  ASSERT_FALSE(king.TextBubble().WordsOnScreen());
  // Every copy of the pool, those that gave way among them.
  for (int gain = 0; gain < 16; ++gain) EXPECT_TRUE(isShown(show(overTheKing + kUp * (gain * 0.01f))));
}

TEST_F(FeedbackTest, IncomeGivesWayToTheNextFromTheSameSourceOnly) {
  LoadLevel();
  SceneObject& castle = _shell->level->AddChild("Castle");
  SceneObject& quarry = _shell->level->AddChild("Quarry");
  const auto alpha = [](const Ref<FloatingTextBehaviour>& shown) {
    return shown->Object().GetInChildren<Text>()->GetColor().a;
  };
  // Three gains start together: one of the castle, one of the quarry and one without a source. The
  // castle's next one appears at another place, so it is the source that links the two and not the
  // position.
  FloatingTextController::Show(1.0f, CurrencyType::Gold, Vec3(0, 7, 0), &castle);
  FloatingTextController::Show(0.5f, CurrencyType::Gold, Vec3(6, 7, 0), &quarry);
  FloatingTextController::Show(100, CurrencyType::Gold, Vec3(0, 7, 0));
  const auto firsts = _shell->level->GetAllInChildren<FloatingTextBehaviour>();
  ASSERT_EQ(firsts.size(), 3);
  RunSeconds(0.5);
  FloatingTextController::Show(1.0f, CurrencyType::Gold, Vec3(2, 7, 0), &castle);
  RunSeconds(0.3);
  EXPECT_EQ(alpha(firsts[0]), 0);
  EXPECT_EQ(alpha(firsts[1]), 1) << "another source's";
  EXPECT_EQ(alpha(firsts[2]), 1) << "a gain that has no source";
  EXPECT_EQ(alpha(_shell->level->GetAllInChildren<FloatingTextBehaviour>().back()), 1);
  // This brings the first gain to 2.1 seconds. One that gave way is only invisible at first and
  // keeps its copy until its normal time is over.
  RunSeconds(1.3);
  EXPECT_FALSE(firsts[0]->IsActiveAndEnabled()) << "it goes back to the pool when its time is up";

  // A copy that comes back for another gain is no longer the castle's.
  FloatingTextController::Show(25, CurrencyType::Gold, Vec3(0, 7, 0));
  const Ref<FloatingTextBehaviour> reward = _shell->level->GetAllInChildren<FloatingTextBehaviour>().back();
  ASSERT_EQ(reward, firsts[0]) << "the castle's copy comes back";
  // The copy now shows a reward without a source. If it still remembered the castle, this income
  // would fade it.
  FloatingTextController::Show(1.0f, CurrencyType::Gold, Vec3(0, 7, 0), &castle);
  RunSeconds(0.3);
  EXPECT_EQ(alpha(reward), 1);
}

TEST_F(FeedbackTest, ATextThatGaveWayJustBeforeItsEndComesBackWhole) {
  LoadLevel();
  SceneObject& castle = _shell->level->AddChild("Castle");
  FloatingTextController::Show(1.0f, CurrencyType::Gold, Vec3(0, 7, 0), &castle);
  const Ref<FloatingTextBehaviour> first = _shell->level->GetInChildren<FloatingTextBehaviour>();
  // The text gives way at 1.95 seconds and its life ends at about 2, so it returns to the pool
  // with the fade hardly begun. A fade left running would then dim the next gain that uses the
  // copy, which the last 0.3 seconds would reveal.
  RunSeconds(1.95);
  FloatingTextController::Show(1.0f, CurrencyType::Gold, Vec3(0, 7, 0), &castle);
  RunSeconds(0.07);
  ASSERT_FALSE(first->IsActiveAndEnabled());
  FloatingTextController::Show(25, CurrencyType::Gold, Vec3(0, 7, 0));
  ASSERT_TRUE(first->IsActiveAndEnabled()) << "the copy comes back at once";
  RunSeconds(0.3);
  EXPECT_EQ(first->Object().GetInChildren<Text>()->GetColor().a, 1);
}

TEST_F(FeedbackTest, ASignFacesTheCameraUntilTheBattleEnds) {
  StartEmptyBattle();
  SceneObject& post = _shell->level->AddChild("Sign", {10, 3, 0});
  SceneObject& board = post.AddChild("Board");
  post.Add<SignBehaviour>({.content = board, .signObject = board});
  RunFrames(2);
  const Vec3 toCamera = Normalized(Camera::Main()->Object().Position() - board.Position());
  // Both vectors have length 1, so a dot product of 1 means that they point the same way.
  EXPECT_NEAR(glm::dot(board.Forward(), toCamera), 1, 1e-4f);

  SessionController::EndSession(false);
  EXPECT_FALSE(board.IsActive());
}

TEST_F(FeedbackTest, ConfettiCoversTheScreenAndOnlyAWholeLaunchReportsItsEnd) {
  int ends = 0;
  ConfettiBehaviour::LaunchEnd().Add(_shell, [&] { ++ends; });
  const Ref<ConfettiBehaviour> confetti = Scene::Find<ConfettiBehaviour>();
  ConfettiBehaviour::Launch();
  RunSeconds(1);
  // Relaunching after 1 second cuts the first launch short. That one must not report, which is why
  // ends is 1 at the finish and not 2.
  ConfettiBehaviour::Launch();
  RunSeconds(2.5);

  std::array<int, 8> pieces{};  // In two columns of four.
  for (const Ref<ParticleSystem>& system : confetti->Object().GetAllInChildren<ParticleSystem>()) {
    for (const Particle& piece : system->Particles()) {
      const Vec2 point = Camera::Main()->WorldToViewportPoint(system->Object().Position() + piece.position);
      // Only points from 0 up to but not including 1 equal their own fraction, so the index stays
      // within 0 to 7. A piece at 0.7, 0.3 counts in cell 1 * 4 + 1 = 5.
      if (point == glm::fract(point))
        ++pieces.at(static_cast<size_t>(point.x * 2) * 4 + static_cast<size_t>(point.y * 4));
    }
  }
  EXPECT_THAT(pieces, testing::Each(testing::Gt(5)));
  RunSeconds(5);
  EXPECT_EQ(ends, 1);

  confetti->SetComponentEnabled(false);
  EXPECT_FALSE(ConfettiBehaviour::SceneHasConfetti());
}

class KingTest : public BattleTest {
 protected:
  static KingBehaviour& King(int id) { return *Side(id).Castle()->King(); }
  static std::string Pose(int id) { return King(id).Object().GetInChildren<Animator>()->StateName(); }
  static TextBubbleBehaviour& Bubble() { return *King(kPlayerId).Object().GetInChildren<TextBubbleBehaviour>(); }

  /// What can be read in the player's king's bubble.
  static std::string Speech() {
    const Ref<Text> text = Bubble().Object().GetInChildren<Text>();
    // The world scale includes that of the parents, so a bubble shrunk to nothing reads as empty
    // even if its Text still holds words.
    return text && text->Object().World().scale.x > 0 ? text->GetText() : "";
  }
};

TEST_F(KingTest, OnlyThePlayersKingWatchesTheFingerChargesAtItsDropAndCelebratesItsWin) {
  StartEmptyBattle();
  EXPECT_EQ(King(1).GetKingClothing(), game_data::KingsClothing::Viking);
  const Vec3 castle = Side(kPlayerId).Object().Position();
  const auto units = SpawnUnits(kPlayerId, 2, castle + Vec3(0, 0, -6));
  RunSeconds(1);
  const Quat opponentFacing = King(1).Object().Rotation();
  Sweep(units);
  DropAt(castle + Vec3(7, 0, 0));
  // The drop is straight along x from the castle, and a forward x above 0.7 means that the king
  // has turned to within about 45 degrees of it.
  EXPECT_GT(King(kPlayerId).Object().Forward().x, 0.7f);
  EXPECT_EQ(King(1).Object().Rotation(), opponentFacing);
  EXPECT_THAT(std::pair(Pose(kPlayerId), Pose(1)), testing::Pair("Charge", "Idle"));

  _shell->levelCompleted.Invoke(false);
  // Gives the charge time to end, so that Idle shows a lost level brings no new pose.
  RunSeconds(1.5);
  EXPECT_THAT(std::pair(Pose(kPlayerId), Pose(1)), testing::Pair("Idle", "Idle"));
  _shell->levelCompleted.Invoke(true);
  RunFrames();
  EXPECT_THAT(std::pair(Pose(kPlayerId), Pose(1)), testing::Pair("Victory", "Idle"));
}

TEST_F(KingTest, ASpeechStaysForFourSecondsUnlessAnotherReplacesOrClosesIt) {
  LoadLevel();
  King(kPlayerId).SetTextBubble("First");
  RunSeconds(3);
  King(kPlayerId).SetTextBubble("Second");
  // At 6.9 seconds the first speech's own end, due at 4, has passed without closing the second.
  // The second is due to end at 7, and the read at 7.3 leaves time for the bubble to close.
  RunSeconds(3.9);
  EXPECT_EQ(Speech(), "Second");
  RunSeconds(0.4);
  EXPECT_EQ(Speech(), "");

  King(kPlayerId).SetTextBubble("Third");
  RunSeconds(1);
  King(kPlayerId).SetTextBubble("");
  EXPECT_EQ(Speech(), "");
}

TEST_F(KingTest, TheBubbleTypesATextAndGivesWayToAnEmoji) {
  LoadLevel();
  Bubble().Activate("...", 10);
  RunSeconds(0.5);
  // Three letters over 0.3 seconds make one every 0.1. The first shows before any frame has run,
  // and the routine goes on for one more step after the last.
  const RoutineHandle typing = Bubble().StartRoutine(Bubble().SetTextRoutine("Run", 0.3f));
  for (const char* typed : {"R", "Ru", "Run"}) {
    EXPECT_EQ(Speech(), typed);
    EXPECT_TRUE(typing.IsRunning());
    RunSeconds(0.1);
  }
  EXPECT_FALSE(typing.IsRunning());

  Bubble().Activate(EmojiType::Cool);
  RunSeconds(0.5);
  EXPECT_EQ(Speech(), "");
  const auto emojis = Bubble().Object().GetAllInChildren<ParticleSystem>();
  // The bubble holds several emoji systems, and exactly one of them may play.
  EXPECT_EQ(std::ranges::count_if(emojis, &ParticleSystem::IsPlaying), 1);
}

}  // namespace
}  // namespace battle
