/*
 * Runs a counter that moves a shown number towards a new value over time and writes it,
 * beautified, into a text. The tests step the engine by seconds and read the text midway, then
 * take away the animator or its text to see what the count depends on.
 */
#include "foundation/numbers/scientific_number_animator.h"

#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

namespace foundation {
namespace {

class ScientificNumberAnimatorTest : public test_support::EngineTest {
 protected:
  Text& _text = AddElement(Scene::Create("Screen"), "Counter").Add<Text>();
};

TEST_F(ScientificNumberAnimatorTest, SecondCountTakesOverAndCompletesBoth) {
  int completions = 0;
  const Action counting(EngineLifetime(), [&completions] { ++completions; });
  ScientificNumberAnimator animator(_text, 1000);
  EXPECT_EQ(_text.GetText(), "1k");
  animator.UpdateValue(3000, 1, counting);
  RunSeconds(0.5);
  EXPECT_EQ(_text.GetText(), "2k");

  // This count sets out from the 2000 shown at the moment, so three quarters of the way to 0
  // leaves 500.
  animator.UpdateValue(0, 1, counting);
  RunSeconds(0.75);
  EXPECT_EQ(_text.GetText(), "500");
  EXPECT_EQ(completions, 0);
  RunSeconds(0.25);
  EXPECT_EQ(animator.GetValue(), 0);
  animator.Dispose();
  EXPECT_EQ(completions, 2);
}

TEST_F(ScientificNumberAnimatorTest, CountEndsWithTheAnimator) {
  // The temporary animator dies at the end of this statement, before a frame has run, so the text
  // keeps its 5.
  std::make_unique<ScientificNumberAnimator>(_text, 5)->UpdateValue(100);
  RunSeconds(1);
  EXPECT_EQ(_text.GetText(), "5");
}

TEST_F(ScientificNumberAnimatorTest, AnotherHostAndWriterTakeTheTextsPlace) {
  Text& other = AddElement(Scene::Create("Other screen"), "Price").Add<Text>();
  ScientificNumberAnimator animator(_text, 5);
  animator.SetBehaviour(other);
  animator.SetText() = {other, [&other](const std::string& shown) { other.SetText("$" + shown); }};
  // With the first text's object inactive, the count has to run on the behaviour given above.
  _text.Object().SetActive(false);
  animator.UpdateValue(100);
  RunSeconds(1);
  EXPECT_EQ(other.GetText(), "$100");
  EXPECT_EQ(_text.GetText(), "5");
}

}  // namespace
}  // namespace foundation
