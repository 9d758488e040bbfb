/*
 * Renders small scenes with the real renderer and checks the colour at chosen points of the world.
 * The fixture looks straight down from a height of 20 on white ground, and its things are unlit by
 * default, so a pixel shows exactly the material's colour unless something hides, tints or shades
 * it. Later tests use renderers with hard edges and compare many points of one picture, since
 * there separate parts and kept pictures have to fit together. The last test needs no picture and
 * checks the time budget alone.
 */
#include "host/gl/renderer.h"

#include <array>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/animation/mesh_animator.h"
#include "engine/animation/rig.h"
#include "engine/render/camera.h"
#include "engine/render/cutout_controller.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_loop.h"
#include "host/offscreen_display.h"
#include "support/engine_test.h"

namespace host {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

MATCHER_P(IsAbout, expected, fmt::format("is about {} {} {}", expected.r, expected.g, expected.b)) {
  *result_listener << fmt::format("{} {} {}", arg.r, arg.g, arg.b);
  // A distance of 0.02 is about five steps of 255 in one channel, which leaves room for rounding.
  // Alpha is not compared.
  return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(expected.r, expected.g, expected.b)) < 0.02f;
}

/// A rectangle over the screen, in pixels from the lower left.
class ScreenPatch final : public Drawable {
 public:
  struct Fields {
    Rect rect;
    Color color;
  };
  explicit ScreenPatch(Fields fields) : _fields(fields) {}

 private:
  void Draw(DrawList& list) override { list.ScreenQuads().AddRect({}, _fields.rect, _fields.color); }

  Fields _fields;
};

/// Looks straight down on white ground.
class RendererTest : public test_support::EngineTest {
 protected:
  // The camera, the tile and the display are members and so are ready before this body uses the
  // camera.
  RendererTest() {
    _host.screen.size = {120, 160};
    _camera.Object().SetLocal({{0, 20, 0}, FromEuler({90, 0, 0})});
    Add({}, MeshBuilder().Disc({}, 1000).Build(), kWhite);
  }

  static MeshRenderer& Add(Vec3 position, Asset<Mesh> mesh, Color color, Shadow shadow = Shadow::None) {
    return Scene::Create("Thing", position)
        .Add<MeshRenderer>({std::move(mesh), {MakeMaterial(color, Shading::Unlit)}, shadow});
  }

  // Takes a new picture at each call. The point only picks the pixel: the colour is that of
  // whatever is nearest to the camera there, so a point should lie at the height of the surface it
  // is meant to hit.
  Color SeenAt(Vec3 point) {
    const Vec3 pixel = _camera.WorldToScreenPoint(point);
    return _display.Capture().At(RoundToInt(pixel.x), RoundToInt(pixel.y));
  }

  Camera& _camera = Scene::Create("Camera").Add<Camera>();
  Asset<Mesh> _tile = MeshBuilder().Box({}, {4, 0.2f, 4}).Build();
  OffscreenDisplay _display;
};

TEST_F(RendererTest, NearerThingsHideOrTintWhatLiesBehindAtAnyRenderResolution) {
  // Added from the nearest to the farthest, with the transparent one first, so the order of adding
  // cannot be what makes the picture right.
  Add({3, 3, 5}, _tile, kBlue.WithAlpha(0.5f));
  Add({3, 2, 3}, _tile, kRed);
  Add({2, 1, 2}, _tile, kGreen);
  for (const PixelSize resolution : {PixelSize{120, 160}, PixelSize{60, 80}}) {
    Screen::SetRenderResolution(resolution);
    EXPECT_THAT(SeenAt({3, 2, 2}), IsAbout(kRed));
    // Half blue over red; the green tile below must not shine through.
    EXPECT_THAT(SeenAt({3, 2, 4}), IsAbout(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(SeenAt({-3, 0, -3}), IsAbout(kWhite));
  }
}

TEST_F(RendererTest, SlotsTakeTheirColoursAndPaintedPartsKeepTheirs) {
  MeshBuilder shapes;
  // Three discs in a row: one of the main material, one of slot 3 with a grey of its own, and one
  // painted green.
  shapes.Disc({-4, 0, 0}, 1).Slot(3, Color{0.5f, 0.5f, 0.5f}).Disc({}, 1).Paint(kGreen).Disc({4, 0, 0}, 1);
  MeshRenderer& thing = Add(kUp, shapes.Build(), kRed);
  thing.SetMaterial(3, MakeMaterial(kBlue, Shading::Unlit));
  EXPECT_THAT(SeenAt({-4, 1, 0}), IsAbout(kRed));
  // The slot's grey multiplies its material: 0.5 * blue.
  EXPECT_THAT(SeenAt({0, 1, 0}), IsAbout(Color{0, 0, 0.5f}));
  EXPECT_THAT(SeenAt({4, 1, 0}), IsAbout(kGreen));
}

TEST_F(RendererTest, SunlitSideIsBrighterThanTheFarSide) {
  // The direction is the way the light travels, so it comes from negative x and lights that side
  // of the roof.
  Sky::SetCurrent({.light = {.direction = {1, -1, 0}}});
  Scene::Create("Roof").Add<MeshRenderer>({MeshBuilder().Cone({}, 6, 4, 4).Build()});
  EXPECT_GT(SeenAt({-2, 2, 0}).r, SeenAt({2, 2, 0}).r + 0.2f);
}

TEST_F(RendererTest, ShadowsFallAlongTheSunlightAndDoNotAddUp) {
  Sky::SetCurrent({.light = {.direction = {1, -1, 0}}});
  // The light falls at 45 degrees, so a height of 6 moves the shadow by 6 in x: a tile from -6 to
  // -2 shades the ground from 0 to 4.
  Add({-4, 6, 0}, _tile, kRed, Shadow::Outline);
  Add({-4, 6, 2}, _tile, kRed, Shadow::Outline);
  Add({-4, 6, -6}, _tile, kRed, Shadow::Blob);
  Add({5, 0.04f, -5}, MeshBuilder().Disc({}, 2).Build(), kGreen, Shadow::Outline);
  // The first point lies in one outline, the second in the overlap of two, and both must have the
  // same colour. The third is for the blob, which shades x = -2, where an outline cast along the
  // light would not reach.
  for (const Vec3& shaded : {Vec3(2, 0, -1), Vec3(2, 0, 1), Vec3(-2, 0, -5.5f)}) {
    EXPECT_THAT(SeenAt(shaded), IsAbout(Light().shadow));
  }
  EXPECT_THAT(SeenAt({5, 0, 0}), IsAbout(kWhite));
  EXPECT_THAT(SeenAt({5, 0, -5}), IsAbout(kGreen)) << "A flat thing shades itself.";
}

TEST_F(RendererTest, CutoutTrimsARowToItsBoxWhenRefreshed) {
  SceneObject& box = Scene::Create("Box");
  // Turned by 90 degrees, the box has its length of 4 along z, centred on 1: it spans -1 to 3.
  box.SetLocal({{0, 0, 1}, AngleAxis(90, kUp), {4, 1, 1}});
  auto& cutout = box.Add<CutoutController>({.box = box});
  const MaterialSet shared = Add(kUp, _tile, kRed).Materials();
  // Both tiles use one set of materials, so a cutout given that set trims the whole row, from -2
  // to 6.
  Add({0, 1, 4}, _tile, kRed).SetMaterials(shared);
  cutout.SetUpdateMode(CutoutController::UpdateMode::Manual);
  cutout.SetMaterials(shared);
  RunFrames();
  // In manual mode a frame alone trims nothing: 3.5 lies outside the box and is still red.
  EXPECT_THAT(SeenAt({0, 1, 3.5f}), IsAbout(kRed));

  cutout.Refresh();
  // One point on either side of each end of the box, at -1 and at 3.
  for (const auto& [z, color] : {std::pair(-1.5f, kWhite), {-0.5f, kRed}, {2.5f, kRed}, {3.5f, kWhite}}) {
    EXPECT_THAT(SeenAt({0, 1, z}), IsAbout(color)) << z;
  }

  // A length of 8 reaches from -3 to 5 and takes in 3.5 again, this time without a call to
  // Refresh.
  box.SetLocalScale({8, 1, 1});
  cutout.SetUpdateMode(CutoutController::UpdateMode::EveryFrame);
  RunFrames();
  EXPECT_THAT(SeenAt({0, 1, 3.5f}), IsAbout(kRed)) << "It follows the box of itself again.";
}

TEST_F(RendererTest, EachFigureOfABatchShowsItsOwnPose) {
  Rig rig;
  const Bone hand = rig.AddBone("Hand", {});
  rig.AddClip({.name = "Turn", .pose = [hand](Pose& pose, float progress) { pose.Turn(hand, {0, 90 * progress, 0}); }});
  const Asset<RiggedMesh> model = rig.Bake(MeshBuilder().Bind(hand).Disc({0, 0, 4}, 1));
  // Both figures stand in the same place with the same model, so only their poses can set them
  // apart. The animator brings the mesh, hence none here.
  Add(kUp, nullptr, kRed).Object().Add<MeshAnimator>({model, "Turn"});
  Add(kUp, nullptr, kBlue).Object().Add<MeshAnimator>({model});
  RunSeconds(1);
  // A quarter turn about the upright axis takes the disc from z = 4 to x = 4. The figure without a
  // clip keeps it at z = 4.
  EXPECT_THAT(SeenAt({4, 1, 0}), IsAbout(kRed));
  EXPECT_THAT(SeenAt({0, 1, 4}), IsAbout(kBlue));
}

TEST_F(RendererTest, GroundFadesIntoTheLevelsSky) {
  Sky::SetCurrent({.zenith = kBlue, .horizon = kRed, .hazeStart = 50, .hazeEnd = 100});
  _camera.Object().SetLocal({.position = {0, 20, 0}});
  // From a height of 20 this is sqrt(45 * 45 + 20 * 20) = 49 away, just short of where the haze
  // starts. The point at 200 is well past its end and shows the horizon's colour alone.
  EXPECT_THAT(SeenAt({0, 0, 45}), IsAbout(kWhite));
  EXPECT_THAT(SeenAt({0, 0, 200}), IsAbout(kRed));
  _camera.Object().SetRotation(FromEuler({-90, 0, 0}));
  EXPECT_THAT(SeenAt({0, 100, 0}), IsAbout(kBlue));
}

TEST_F(RendererTest, WithHardEdgesEveryPartOfThePictureShowsWhatLiesInItItsShadowAndTheScreenAbove) {
  // On a driver that draws on the CPU, threads of their own draw the picture's quarters.
  OffscreenDisplay hard(gl::Renderer::Edges::Hard);
  Sky::SetCurrent({.light = {.direction = {1, -1, 0}}});
  const Asset<Mesh> small = MeshBuilder().Box({}, {2, 0.2f, 2}).Build();
  const std::array<std::pair<Vec3, Color>, 4> corners{
      {{{-3, 1, -5}, kRed}, {{3, 1, -5}, kGreen}, {{-3, 1, 5}, kBlue}, {{3, 1, 5}, kRed}}};
  for (const auto& [place, color] : corners) Add(place, small, color);
  // Across all four quarters, and in the air, so that its shadow falls across two of them.
  Add({-1, 4, 0}, _tile, kGreen, Shadow::Outline);
  // And over the middle of the screen, a little to the lower left of the tile.
  Scene::Create("Patch").Add<ScreenPatch>({.rect = {{50, 70}, {64, 84}}, .color = kBlue});

  // One picture for all the checks below, so that they judge parts drawn together; SeenAt would
  // take new ones, and from the other display.
  const Picture picture = hard.Capture();
  const auto seenAt = [&](Vec3 point) {
    const Vec3 pixel = _camera.WorldToScreenPoint(point);
    return picture.At(RoundToInt(pixel.x), RoundToInt(pixel.y));
  };
  for (const auto& [place, color] : corners) EXPECT_THAT(seenAt(place), IsAbout(color)) << place.x << " " << place.z;
  // The tile spans -3 to 1 in x and -2 to 2 in z, so these points near its corners fall one in
  // each quarter.
  for (const Vec3& middle : {Vec3(-2.5f, 4, -1.5f), Vec3(0.5f, 4, -1.5f), Vec3(-2.5f, 4, 1.5f), Vec3(0.5f, 4, 1.5f)}) {
    EXPECT_THAT(seenAt(middle), IsAbout(kGreen)) << middle.x << " " << middle.z;
  }
  // From a height of 4 the shadow moves by 4 in x and covers 1 to 5, on both sides of z = 0.
  for (const Vec3& shaded : {Vec3(3.5f, 0, -1), Vec3(3.5f, 0, 1)}) EXPECT_THAT(seenAt(shaded), IsAbout(Light().shadow));
  EXPECT_THAT(seenAt({-5, 0, 0}), IsAbout(kWhite));
  // The picture's centre is at 60, 80, so the patch has a corner in each quarter; these pixels lie
  // just inside them.
  for (const auto& [x, y] : {std::pair(51, 71), {63, 71}, {51, 83}, {63, 83}}) {
    EXPECT_THAT(picture.At(x, y), IsAbout(kBlue)) << x << " " << y;
  }
}

TEST_F(RendererTest, WhatStaysStillShowsAsItIsNowInEveryPictureAndHidesAndShadesAsTheRestDoes) {
  OffscreenDisplay hard(gl::Renderer::Edges::Hard);
  Sky::SetCurrent({.light = {.direction = {1, -1, 0}}});
  MeshRenderer& still = Add({-3, 2, 0}, _tile, kRed, Shadow::Outline);
  still.SetStill(true);
  // Below the still tile, which hides most of it, and with a shadow that falls partly on the still one's.
  Add({-3, 1, 1}, _tile, kGreen, Shadow::Outline);
  const auto expectEachPicture = [&](Color stillColor) {
    // The first picture after a change draws it all; the next keeps a picture of what is still; the one after uses it.
    for (int picture = 0; picture < 3; ++picture) {
      const Picture shown = hard.Capture();
      const auto seenAt = [&](Vec3 point) {
        const Vec3 pixel = _camera.WorldToScreenPoint(point);
        return shown.At(RoundToInt(pixel.x), RoundToInt(pixel.y));
      };
      EXPECT_THAT(seenAt({-3, 2, 0}), IsAbout(stillColor)) << picture;
      // The green tile reaches to z = 3 and the still one above it to 2, so this strip stays
      // visible beside it.
      EXPECT_THAT(seenAt({-3, 1, 2.5f}), IsAbout(kGreen)) << picture;
      // The still tile's shadow moves by 2 and the green one's by 1. The first point lies in both,
      // the second only in the still one's, and both must look alike.
      for (const Vec3& shaded : {Vec3(-0.5f, 0, 0.5f), Vec3(0.5f, 0, -1.5f)}) {
        EXPECT_THAT(seenAt(shaded), IsAbout(Light().shadow)) << picture << " " << shaded.x;
      }
      EXPECT_THAT(seenAt({5, 0, 5}), IsAbout(kWhite)) << picture;
    }
  };
  expectEachPicture(kRed);

  // A kept picture of the red tile must not outlive the change of colour.
  still.SetColorOverride(kBlue);
  expectEachPicture(kBlue);

  // After a move of the camera the kept picture shows the wrong view, even though nothing in the
  // world has changed.
  _camera.Object().SetPosition({2, 20, 1});
  expectEachPicture(kBlue);
}

TEST_F(RendererTest, WideWindowGetsDarkBarsBesideThePicture) {
  // Drawn apart at a lower resolution and stretched, and drawn straight into a window with depth at its own.
  struct Case {
    gl::Renderer::Edges edges;
    bool hasDepthAndStencil;
    PixelSize resolution;
  };
  // Between them the cases cover both ways into the window: a resolution of half the area without
  // depth, and one equal to the area with it.
  for (const auto [edges, hasDepthAndStencil, resolution] :
       {Case{gl::Renderer::Edges::Affordable, false, {60, 80}}, Case{gl::Renderer::Edges::Hard, true, {120, 160}}}) {
    gl::Renderer renderer(edges);
    const gl::RenderTarget window({.size = {200, 160}, .hasDepthAndStencil = hasDepthAndStencil});
    renderer.Draw(ClassState<RenderLoop>().BuildList(), {.framebuffer = window.Framebuffer(),
                                                         .hasDepthAndStencil = hasDepthAndStencil,
                                                         .size = {200, 160},
                                                         .area = {40, 0, {120, 160}},
                                                         .renderResolution = resolution});

    Picture row{{200, 1}, std::vector<uint32_t>(200)};
    // Reads from the framebuffer that is bound, so it relies on the window's still being bound
    // once Draw returns.
    glReadPixels(0, 80, 200, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.pixels.data());
    // The picture starts at 40 and is 120 wide: 40 and 159 are its first and last columns, 39 and
    // 160 the nearest ones of the bars.
    for (const int x : {40, 159}) EXPECT_THAT(row.At(x, 0), IsAbout(kWhite)) << x;
    for (const int x : {39, 160}) EXPECT_LT(row.At(x, 0).g, 0.2f) << x;
  }
}

TEST(TimeBudgetTest, ForgivesStumblesButNotASlowStretch) {
  using std::chrono::milliseconds;
  gl::TimeBudget budget(milliseconds(10));
  for (int frame = 0; frame < 600; ++frame) {
    // Five frames in thirty take 200 ms, an average of 40 ms against a budget of 10, and still it
    // must not count as overrun: a plain average would fail here.
    budget.Record(milliseconds(frame % 30 < 5 ? 200 : 8));
    ASSERT_FALSE(budget.IsOverrun());
  }
  // Only 2 ms over, but in thirty frames on end, which is what the budget has to catch.
  for (int frame = 0; frame < 30; ++frame) budget.Record(milliseconds(12));
  EXPECT_TRUE(budget.IsOverrun());
}

}  // namespace
}  // namespace host
