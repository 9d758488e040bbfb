/*
 * Plays the tutorial in several ways and checks that it can be won, that it starts afresh when
 * broken off, and that its texts and hands stay readable. The scripts follow the hints or press at
 * random, with time limits that turn a step without progress into a stuck run. A watcher runs
 * beside the script, measures what is on the screen in each frame and files each problem under the
 * tutorial step in which it arose. The fixture fails a test on any error in the log.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "app_shell/flow/in_game_controller.h"
#include "app_shell/hud/success_words_element.h"
#include "app_shell/navigation/nav.h"
#include "app_shell/navigation/popup_manager.h"
#include "app_shell/tutorial/gesture_hands.h"
#include "app_shell/tutorial/gliding_hand.h"
#include "app_shell/tutorial/hints/tutorial_controller.h"
#include "battle/feedback/floating_text_behaviour.h"
#include "battle/session/session_controller.h"
#include "battle/sides/king_behaviour.h"
#include "battle/sides/player_controller.h"
#include "battle/territory/castle_behaviour.h"
#include "content/game.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game_data/player/player_data.h"
#include "playtest/buttons.h"
#include "playtest/monkey.h"
#include "playtest/pupil.h"
#include "playtest/scenarios.h"

namespace playtest {
namespace {

using battle::SessionController;
using game_data::PlayerData;

/// The upright box around what an element and its children show, as the camera sees them if they stand in the world.
std::optional<Rect> Seen(const SceneObject& element, bool isInTheWorld) {
  // Stays empty until the first corner is met, so that the box does not start from the origin and
  // stretch to it.
  std::optional<Rect> box;
  for (const Ref<RectTransform>& part : element.GetAllInChildren<RectTransform>()) {
    const Rect local = part->LocalRect();
    // All four corners are needed: once a part is turned, two opposite ones no longer span its
    // upright box.
    for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
      const Vec3 point = part->Object().World().TransformPoint(Vec3(corner, 0));
      const Vec2 seen = isInTheWorld ? Vec2(Camera::Main()->WorldToScreenPoint(point)) : Vec2(point);
      box = box ? Rect{glm::min(box->min, seen), glm::max(box->max, seen)} : Rect{seen, seen};
    }
  }
  // Parts without any area give a box, but nothing that can be seen, so they count as absent.
  if (!box || box->IsEmpty()) return {};
  return box;
}

/// Watches, at the end of every frame of the tutorial, the texts on the screen and the hands that point.
class TutorialWatch {
 public:
  // The routine asks for the game's objects in each frame, so a watch is created inside a running
  // playtest and kept until its results are read.
  TutorialWatch() { engine::StartRoutine(_watching, Watch()); }

  /// Each step in which two texts overlapped, with the two.
  const std::set<std::string>& Overlaps() const { return _overlaps; }
  /// Each step in which a hand showed for longer than a second without a caption.
  const std::set<std::string>& LoneHands() const { return _loneHands; }
  /// Each step in which a gain that rose from the ground, or a pointing hand, covered what is to be read.
  const std::set<std::string>& Covers() const { return _covers; }

 private:
  // Loops for as long as the watch lives. The findings go into sets, so a problem that lasts for a
  // hundred frames is reported once for its step.
  Routine Watch() {
    constexpr double kLongestAlone = 1;
    std::optional<double> alone;
    for (;;) {
      // By the end of the frame the updates have moved everything, so the boxes agree with one
      // another.
      co_await EndOfFrame();
      const std::string step = TutorialStep();
      if (step.empty()) continue;
      const std::map<std::string, Rect> texts = Texts();
      // The second iterator starts after the first, so each pair is compared once and no text with
      // itself.
      for (auto one = texts.begin(); one != texts.end(); ++one) {
        for (auto other = std::next(one); other != texts.end(); ++other) {
          if (!one->second.Intersection(other->second).IsEmpty()) {
            _overlaps.insert(fmt::format("{}: {} and {}", step, one->first, other->first));
          }
        }
      }
      const auto cover = [&](const std::string& what, const std::vector<Rect>& over, const std::vector<Rect>& under) {
        for (const Rect& one : over) {
          for (const Rect& other : under) {
            if (!one.Intersection(other).IsEmpty()) _covers.insert(fmt::format("{}: {}", step, what));
          }
        }
      };
      // The bubble is absent in many frames. Gains are held against it alone, and hands against
      // the prices alone.
      if (const auto bubble = texts.find("bubble"); bubble != texts.end()) cover("a gain", Gains(), {bubble->second});
      cover("a hand", Hands(), Prices());
      // The words at an arrow marker explain a hand as well as a caption does.
      const bool hasCaption = texts.contains("caption") || texts.contains("marker");
      // The clock starts in the first frame in which a hand is alone and is cleared as soon as the
      // hand goes or words appear. A hand alone from 10.0 to 10.9 passes, but at 11.1 the step is
      // noted. The clock runs on across a change of step, and the step current at that moment gets
      // the blame.
      if (!IsAHandShown() || hasCaption) {
        alone.reset();
      } else if (!alone) {
        alone = Time::RealNow();
      } else if (Time::RealNow() - *alone > kLongestAlone) {
        _loneHands.insert(step);
      }
    }
  }

  // Gathers up to four boxes under fixed names, which the watcher looks up again. It reaches for
  // the king, the hints and the level without checking for them, so it must run during a step of
  // the tutorial.
  static std::map<std::string, Rect> Texts() {
    std::map<std::string, Rect> texts;
    const Ref<battle::KingBehaviour> king = SessionController::Player()->Castle()->King();
    if (const Ref<Canvas> bubble = king->Object().GetInChildren<Canvas>()) {
      if (const std::optional<Rect> seen = Seen(bubble->Object(), true)) texts.emplace("bubble", *seen);
    }
    const Ref<app_shell::TutorialBase> hint = app_shell::TutorialController::Instance()->ActiveTutorial();
    // A hint without words still has a caption object, whose rectangle must not count as text.
    if (hint && !hint->Text().GetText().empty()) texts.emplace("caption", hint->CaptionRect());
    const Ref<app_shell::SuccessWordsElement> banner = Scene::Find<app_shell::SuccessWordsElement>();
    if (const Ref<Text> words = banner ? banner->Object().GetInChildren<Text>() : nullptr) {
      // Measures the words as drawn, not the element's rectangle, which may be larger. A banner
      // scaled down to zero drops out below.
      const Vec2 size = words->PreferredSize() * Vec2(words->Object().World().scale);
      if (size.x > 0 && size.y > 0) texts.emplace("banner", Rect::Around(Vec2(words->Object().Position()), size));
    }
    const SceneObject& level = app_shell::InGameController::Instance()->CurrentLevel()->Object();
    for (const SceneObject* marker : level.FindChild("Markers")->Children()) {
      // If several arrows are active, the first one that is seen keeps the name, because emplace
      // does not replace an entry.
      if (marker->Name() != "Arrow" || !marker->IsActive()) continue;
      if (const std::optional<Rect> seen = Seen(*marker, false)) texts.emplace("marker", *seen);
    }
    return texts;
  }

  /// The gains that rise in the world, while they show.
  static std::vector<Rect> Gains() {
    std::vector<Rect> gains;
    for (const Ref<battle::FloatingTextBehaviour>& gain : Scene::FindAll<battle::FloatingTextBehaviour>()) {
      const Ref<Text> words = gain->Object().GetInChildren<Text>();
      // Those on the screen's canvas have a rectangle at their root.
      if (!words || words->GetColor().a <= 0 || gain->Object().Get<RectTransform>()) continue;
      if (const std::optional<Rect> seen = Seen(gain->Object(), true)) gains.push_back(*seen);
    }
    return gains;
  }

  /// The prices of the open popup.
  static std::vector<Rect> Prices() {
    std::vector<Rect> prices;
    const Ref<app_shell::PopupView> popup = app_shell::Nav::Popup()->ActivePopupView();
    if (!popup) return prices;
    for (const Ref<Text>& text : popup->Object().GetAllInChildren<Text>()) {
      if (text->Object().Name() == "Amount") prices.push_back(text->Rectangle().ScreenRect());
    }
    return prices;
  }

  /// The hands that point, with what marks their spots, each part on its own.
  static std::vector<Rect> Hands() {
    std::vector<Rect> hands;
    const Ref<app_shell::TutorialBase> hint = app_shell::TutorialController::Instance()->ActiveTutorial();
    if (hint) {
      // Starts from the parent of the hand's picture, to take in what is drawn beside it. One box
      // for each part avoids counting the empty space between them.
      for (const Ref<RectTransform>& part : hint->HandImage().Parent()->GetAllInChildren<RectTransform>()) {
        hands.push_back(part->ScreenRect());
      }
    }
    if (const Ref<app_shell::GlidingHand> hand = Scene::Find<app_shell::GlidingHand>()) {
      hands.push_back(hand->Object().Get<RectTransform>()->ScreenRect());
    }
    return hands;
  }

  // A gliding hand counts as shown by being in the scene. The pair of gesture hands may be there
  // unseen, so one of its parts must be active and have a width.
  static bool IsAHandShown() {
    if (Scene::Find<app_shell::GlidingHand>()) return true;
    const Ref<app_shell::GestureHands> pair = Scene::Find<app_shell::GestureHands>();
    return pair && std::ranges::any_of(pair->Object().Children(), [](const SceneObject* part) {
             const Ref<RectTransform> rectangle = part->Get<RectTransform>();
             return part->IsActive() && rectangle && rectangle->Size().x > 0;
           });
  }

  Scope _watching;
  std::set<std::string> _overlaps;
  std::set<std::string> _loneHands;
  std::set<std::string> _covers;
};

/// A new player's console stays clean.
class Tutorial : public testing::Test {
 protected:
  // A report can be won and still hold faults, so both are checked.
  static void ExpectWon(const Scenario& scenario, const playtest::Setup& setup) {
    const Report report = playtest::Run(scenario, setup, content::MakeGame({}));
    EXPECT_EQ(report.ending.outcome, Outcome::Won);
    EXPECT_EQ(report.faults, 0);
  }

 private:
  // As a member, the redirect is in place before the test's body starts and stays until it ends,
  // so each error line fails the test with its own text.
  LogRedirect _redirect{[](LogLevel level, std::string_view line) { EXPECT_NE(level, LogLevel::Error) << line; }};
};

// Returns at once if the step is already showing; otherwise it follows one hint after another. The
// time is checked before each hint, and after 120 seconds the exception ends the script in place
// of an endless loop.
void PlayUpTo(Playtest& test, std::string_view step) {
  constexpr double kLimit = 120;
  for (const double start = test.Seconds(); TutorialStep() != step; FollowHint(test)) {
    if (test.Seconds() - start > kLimit) throw Stuck(fmt::format("The step \"{}\" does not come.", step));
  }
}

Ending PlayAfterRandomPresses(Playtest& test) {
  constexpr double kRandomSeconds = 8;
  constexpr double kLongestStep = 60;
  // Flipping the bits of the seed gives the presses a stream of their own that does not start from
  // the game's seed, and still repeats with it.
  RandomStream random(~test.Host().seed);
  PlayUpTo(test, "Collect");
  while (SessionController::IsRunning()) {
    const std::string step = TutorialStep();
    const double start = test.Seconds();
    while (TutorialStep() == step) {
      // Each step gets its own clock. One that begins at second 30 takes random presses until 38,
      // then the hints are followed, and past 90 the run is stuck. This shows that the hints can
      // still lead out of whatever the presses have done.
      if (test.Seconds() - start > kLongestStep) throw Stuck(fmt::format("The step \"{}\" does not end.", step));
      test.Seconds() - start < kRandomSeconds ? DoAnything(test, random) : FollowHint(test);
    }
  }
  return {SessionController::Player()->IsDefeated() ? Outcome::Lost : Outcome::Won};
}

TEST_F(Tutorial, TheHintsAloneLeadToTheFirstLevel) {
  const auto play = [](Playtest& test) {
    const Ending ending = PlayTutorial(test);
    EXPECT_TRUE(PlayerData::TutorialPlayed());
    EXPECT_EQ(PlayerData::FixedPlayerLevel(), 1);
    EXPECT_LT(ending.battleSeconds, 150);
    return ending;
  };
  ExpectWon({"tutorial", play}, {.size = PixelSize{450, 1050}});
}

/// The shapes of window that the game holds, from 3:4 to 9:21.
class TutorialOnEveryShape : public Tutorial, public testing::WithParamInterface<PixelSize> {};

TEST_P(TutorialOnEveryShape, ItsTextsNeverOverlapNorAreCoveredAndNoHandPointsWithoutACaption) {
  const auto play = [](Playtest& test) {
    // The watch is made before the tutorial starts, so that no step is missed, and is read inside
    // the script, before it goes out of scope.
    const TutorialWatch watch;
    const Ending ending = PlayTutorial(test);
    EXPECT_THAT(watch.Overlaps(), testing::IsEmpty());
    EXPECT_THAT(watch.LoneHands(), testing::IsEmpty());
    EXPECT_THAT(watch.Covers(), testing::IsEmpty());
    return ending;
  };
  ExpectWon({"watched", play}, {.size = GetParam()});
}

// The sizes are 9:16, 9:21 and 3:4: a common shape and the two extremes.
INSTANTIATE_TEST_SUITE_P(Shapes, TutorialOnEveryShape,
                         testing::Values(PixelSize{540, 960}, PixelSize{450, 1050}, PixelSize{720, 960}));

TEST_F(Tutorial, ASlowPlayerWinsItToo) { ExpectWon({"tutorial-slow", PlayTutorialSlowly}, {.seed = 2}); }

TEST_F(Tutorial, RandomPressesInEveryStepLeaveItWinnable) {
  // Another --gtest_random_seed gives another game.
  const int seed = GTEST_FLAG_GET(random_seed);
  ExpectWon({"random", PlayAfterRandomPresses}, {.seed = seed, .size = PixelSize{768, 1024}});
}

TEST_F(Tutorial, LosingOrQuittingHalfWayStartsItAfresh) {
  const auto play = [](Playtest& test) {
    PlayUpTo(test, "LootBox");
    // Breaks off in the middle. Collect must then come up again within the time limit, or the
    // script is stuck.
    test.Restart();
    PlayUpTo(test, "Collect");
    // With the walls frozen and the castle's hint up.
    PlayUpTo(test, "Upgrade");
    // The second way to break off is a defeat, left through the Claim button. The tutorial must
    // not be marked as played, and its hints must lead as far as LootBox once more.
    SessionController::Player()->Defeat();
    PressButton(test, "Claim");
    PlayUpTo(test, "Collect");
    EXPECT_FALSE(PlayerData::TutorialPlayed());
    PlayUpTo(test, "LootBox");
    return Ending{Outcome::Won};
  };
  ExpectWon({"again", play}, {});
}

}  // namespace

}  // namespace playtest
