/*
 * Tries out helper functions one group at a time: number ranges at compile time, then hierarchy
 * searches, tweens of motion and colour, random picks, lists, strings and components that adjust
 * themselves. The tests with tweens start them and then let engine time run before they look at
 * the result.
 */
#include <functional>
#include <numeric>

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "foundation/helpers/billboard.h"
#include "foundation/helpers/color_extensions.h"
#include "foundation/helpers/game_helpers.h"
#include "foundation/helpers/hierarchy.h"
#include "foundation/helpers/list_extensions.h"
#include "foundation/helpers/material_helper.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/helpers/ui_scale_utility.h"
#include "foundation/numbers/number_extensions.h"
#include "support/engine_test.h"

namespace foundation {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using HelpersTest = test_support::EngineTest;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

MATCHER_P(IsAbout, point, "") { return glm::distance(arg, point) < 1e-3f; }

// The bounds may be given in reverse, and a value equal to a bound lies between them.
static_assert(Clamp(12.0f, 10, 0) == 10 && IsBetween(-1, 0, -1) && !IsBetween(1, 0, -1));
// Map does not clamp: 30 lies two spans above 10, so the result is 1 + 2 * 1 = 3.
static_assert(Map(30, 10, 20, 1, 2) == 3);

TEST_F(HelpersTest, RecursiveSearchLooksAtAllChildrenDepthFirst) {
  SceneObject& root = Scene::Create("Flag");
  root.AddChild("Gate");
  SceneObject& deep = root.AddChild("Tower").AddChild("Flag");
  SceneObject& shallow = root.AddChild("Flag");
  const Ref<Billboard> billboard = deep.Add<Billboard>();
  DisableChildren(root);
  // Depth first means that Tower's child comes before the later sibling of the same name. The
  // root's own name does not count, but disabled children do.
  EXPECT_EQ(FindRecursive(root, "Flag").Get(), &deep);
  EXPECT_FALSE(FindRecursive(root, "flag"));
  EXPECT_EQ(TryGetComponentInChildren<Billboard>(root), billboard);

  const auto isLeaf = [](const SceneObject& child) { return child.Children().empty(); };
  EXPECT_EQ(GetFirstChild(root, isLeaf)->Name(), "Gate");
  EXPECT_EQ(GetLastChild(root, isLeaf).Get(), &shallow);
  // Gate and the last Flag; the Flag under Tower is a leaf too but not a direct child.
  EXPECT_EQ(std::ranges::distance(GetChildren(root, isLeaf)), 2);
}

TEST_F(HelpersTest, RotationAroundAPointCarriesAndTurnsTheObject) {
  SceneObject& cart = Scene::Create("Cart", {1, 0, 3});
  SceneObject& doomed = Clone(cart);
  DoRotateAround(EngineLifetime(), cart, {1, 0, 1}, kUp, 90, 1);
  DoRotateAround(EngineLifetime(), doomed, cart, kUp, 90, 1);
  doomed.Destroy();
  RunSeconds(1);
  // The offset 0,0,2 from the centre turns to 2,0,0, which added to 1,0,1 gives 3,0,1. The
  // destroyed clone must not disturb this.
  EXPECT_THAT(cart.Position(), IsAbout(Vec3(3, 0, 1)));
  EXPECT_THAT(cart.Forward(), IsAbout(kRight));
}

TEST_F(HelpersTest, RectangleIsProjectedOntoItsPlaneThroughTheCamera) {
  const Camera& camera = Scene::Create("Camera").Add<Camera>();
  SceneObject& element = AddElement(Scene::Create("Screen"), "Element");
  element.SetPosition({200, 300, 10});
  EXPECT_THAT(camera.WorldToScreenPoint(GetWorldPosition(*element.Get<RectTransform>())), IsAbout(Vec3(200, 300, 10)));
}

TEST_F(HelpersTest, AlphaKeepsEachSlotsColourAndTheMaterialsUntouched) {
  const MaterialSet materials = {MakeMaterial(kRed), MakeMaterial(kRed)};
  auto& renderer = Scene::Create("Wall").Add<MeshRenderer>({.materials = materials});
  DoChangeColor(EngineLifetime(), renderer, 1, kBlue, 0.5f);
  EXPECT_EQ(GetColor(renderer), kClear);
  RunSeconds(0.5);
  // Changes the alpha of both slots but leaves red and blue as they are. The shown colours belong
  // to the renderer, so the shared material stays red.
  SetAlpha(renderer, 0.5f);
  EXPECT_EQ(renderer.ShownColor(0), kRed.WithAlpha(0.5f));
  EXPECT_EQ(renderer.ShownColor(1), kBlue.WithAlpha(0.5f));
  EXPECT_EQ(materials[0]->BaseColor(), kRed);
}

TEST_F(HelpersTest, GradientMeetsItsKeysAndStretchesTheLastToTheEnd) {
  auto& text = AddElement(Scene::Create("Screen"), "Label").Add<Text>();
  const std::vector<GradientKey> gradient = {{0, kBlack}, {0.25f, kRed}, {0.5f, kBlue}};
  DOGradientColor(EngineLifetime(), text, gradient, 2);
  EXPECT_EQ(text.GetColor(), kBlack);
  RunSeconds(0.5);
  EXPECT_NEAR(text.GetColor().r, 1, 0.01);
  RunSeconds(0.75);
  tween::Kill(text);
  RunSeconds(1);
  // The last key, set at 0.5, is reached only at the end. Red stood at 0.5 s, so at 1.25 s the way
  // to blue is 0.75 / 1.5 = half done, and the kill freezes it there.
  EXPECT_NEAR(text.GetColor().b, 0.5, 0.01);
}

TEST_F(HelpersTest, RandomPicksKeepToTheirRangeAndGiveUpOnAHopelessPredicate) {
  const std::vector<int> digits = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (int pick = 0; pick < 20; ++pick) {
    // The end index is left out, so 3 is the one odd digit among 2, 3 and 4.
    EXPECT_EQ(GetRandomElement(digits, 2, 5, [](int digit) { return digit % 2 == 1; }), 3);
  }
  int draws = 0;
  // The predicate counts its calls and refuses each, so the search gives up after 100 draws.
  GetRandomElement(digits, [&draws](int /*digit*/) { return ++draws < 0; });
  EXPECT_EQ(draws, 100);
  EXPECT_THROW(GetRandomElement(std::vector<int>()), std::out_of_range);
}

TEST_F(HelpersTest, ListsAreShuffledSlicedAndSearched) {
  std::vector<int> digits(10);
  std::iota(digits.begin(), digits.end(), 0);
  EXPECT_THAT(Subset(digits, 3, 6), ElementsAre(3, 4, 5));
  EXPECT_THAT(Subset(digits, 3, 3), IsEmpty());
  std::vector<int> shuffled = digits;
  Shuffle(shuffled);
  EXPECT_NE(shuffled, digits);
  EXPECT_TRUE(std::ranges::is_permutation(shuffled, digits));

  const std::vector<Ref<SceneObject>> rows = {Scene::Create("Row"), Scene::Create("Row")};
  EXPECT_EQ(IndexOf(rows, rows[1]), 1);
  EXPECT_EQ(IndexOf(rows, Scene::Create("Row")), -1);
}

TEST_F(HelpersTest, CamelCaseSplitsBeforeEachCapital) {
  EXPECT_EQ(SplitCamelCase("PushPower"), "Push Power");
  // Each capital gets a space, even side by side, and the trailing blank is trimmed.
  EXPECT_EQ(SplitCamelCase("maxHP "), "max H P");
  EXPECT_EQ(SplitCamelCase(""), "");
}

TEST_F(HelpersTest, BillboardFacesAsTheCameraDoesWithoutItsRollWhateverTurnsIt) {
  SceneObject& camera = Scene::Create("Camera").Add<Camera>().Object();
  camera.SetRotation(FromEuler({50, 120, 30}));
  SceneObject& cart = Scene::Create("Cart");
  SceneObject& sign = cart.AddChild("Sign", {5, 0, 5});
  sign.Add<Billboard>();
  const std::vector<std::function<void()>> turns = {
      [] {},
      [&] { camera.SetRotation(FromEuler({20, -40, 0})); },
      [&] { cart.SetRotation(AngleAxis(90, kUp)); },
      [&] { sign.SetLocalRotation(Quat()); },
  };
  for (size_t turn = 0; turn < turns.size(); ++turn) {
    turns[turn]();
    RunFrames();
    EXPECT_THAT(sign.Forward(), IsAbout(camera.Forward())) << "After turn " << turn;
    // A level right axis means no roll, although the camera starts with 30 degrees of it.
    EXPECT_NEAR(sign.Right().y, 0, 1e-4);
  }
}

TEST_F(HelpersTest, ElementIsScaledByTheScreensShapeWhileEnabled) {
  SceneObject& panel = Scene::Create("Panel");
  SceneObject& content = panel.AddChild("Content");
  content.SetLocalScale(Vec3(2));
  panel.Add<UIScaleUtility>({.scaleContent = true});
  const std::vector<std::pair<PixelSize, float>> cases = {
      {{1536, 2048}, 1.624f}, {{2000, 1000}, 1.7f}, {{100, 2000}, 0.5f}};
  for (const auto& [size, factor] : cases) {
    // The factor is taken when the component is enabled, so the size changes in between. It
    // applies to the original scale of 2 and does not pile up from case to case.
    panel.SetActive(false);
    _host.screen.size = size;
    panel.SetActive(true);
    EXPECT_THAT(content.LocalScale(), IsAbout(Vec3(2 * factor)));
  }
}

}  // namespace
}  // namespace foundation
