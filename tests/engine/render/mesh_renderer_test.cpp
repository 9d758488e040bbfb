/*
 * Checks what a mesh renderer shows and what the render loop puts in its draw list: colours,
 * bounds, visibility, culling, order and choice of mesh. Most tests place boxes before a camera at
 * the origin that looks along z, then read the list from Drawn or run frames for the visibility
 * reports. No test needs pixels, since the list already tells which instances go to which batches.
 */
#include "engine/render/mesh_renderer.h"

#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/render_loop.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

class MeshRendererTest : public test_support::EngineTest {
 protected:
  MeshRendererTest() { Scene::Create("Camera").Add<Camera>(); }

  MeshRenderer& AddBox(Vec3 position, MaterialSet materials = {}, Shadow shadow = Shadow::None) {
    return Scene::Create("Box", position).Add<MeshRenderer>({_box, std::move(materials), shadow});
  }

  // Builds the list from the scene as it is at the moment of the call, so a change shows in the
  // next call without a frame in between.
  static const DrawList& Drawn() { return ClassState<RenderLoop>().BuildList(); }

  // Stands on its origin, from y = 0 to 2, and uses slot 1, so slot 0 has no faces.
  Asset<Mesh> _box = MeshBuilder().Slot(1).Box({0, 1, 0}, {1, 2, 4}).Build();
};

TEST_F(MeshRendererTest, SlotOverrideBeatsRendererOverrideBeatsSharedMaterial) {
  const SharedMaterial shared = MakeMaterial(kBlack);
  MeshRenderer& plain = AddBox({}, {shared, shared});
  MeshRenderer& tinted = AddBox({}, {shared, shared});
  // The slot comes first on purpose: the later override for the whole renderer must not wipe it
  // out.
  tinted.SetColorOverride(1, kBlue);
  tinted.SetColorOverride(kRed);
  // Changed after it was handed out, so this reaches only a renderer that refers to the material
  // instead of holding a copy.
  shared->SetBaseColor(kWhite);

  EXPECT_EQ(tinted.ShownColor(0), kRed);
  EXPECT_EQ(tinted.ShownColor(1), kBlue);
  EXPECT_EQ(plain.ShownColor(1), kWhite);
}

TEST_F(MeshRendererTest, BoundsFollowTheObject) {
  MeshRenderer& box = AddBox({});
  box.Object().SetLocal({{10, 0, 0}, AngleAxis(90, kUp), {1, 3, 2}});
  // Scaling makes (1, 2, 4) into (1, 6, 8), and the quarter turn swaps x and z. The centre, 1
  // above the origin, rises to 3.
  EXPECT_LT(glm::distance(box.WorldBounds().Size(), Vec3(8, 6, 1)), 1e-4f);
  EXPECT_LT(glm::distance(box.WorldBounds().Center(), Vec3(10, 3, 0)), 1e-4f);
}

TEST_F(MeshRendererTest, ReportsEachChangeOfVisibilityWithoutADisplay) {
  MeshRenderer& box = AddBox({0, 0, 20});
  std::vector<bool> reports;
  box.VisibilityChanged().Add(box, [&reports](bool isVisible) { reports.push_back(isVisible); });

  // Five places make just three reports, as a move that leaves the visibility as it was is silent.
  // Deactivation adds the last one, and destroying the hidden box adds none.
  for (const Vec3& position : {Vec3(0, 0, 20), Vec3(7, 0, 20), Vec3(9, 0, 20), Vec3(0, 0, -20), Vec3(0, 0, 30)}) {
    box.Object().SetPosition(position);
    RunFrames(2);
  }
  box.Object().SetActive(false);
  RunFrames();
  box.Object().Destroy();
  RunFrames(2);
  EXPECT_THAT(reports, ElementsAre(true, false, true, false));
}

TEST_F(MeshRendererTest, ListHoldsOnlyWhatCanShow) {
  AddBox({0, 0, 20}).Object().SetActive(false);
  AddBox({0, 0, 20});
  // Behind the camera, with a shadow that falls out of sight too.
  AddBox({0, 0, -20}, {}, Shadow::Outline);
  // Wholly clear, so it belongs in neither the solid nor the see-through list.
  AddBox({0, 0, 20}).SetColorOverride(kClear);
  // Out of sight, but its shadow is not.
  AddBox({-15, 30, 10}, {}, Shadow::Outline);

  const DrawList& list = Drawn();
  EXPECT_EQ(list.Solid().InstanceCount(), 1);
  EXPECT_EQ(list.SeeThrough().InstanceCount(), 0);
  EXPECT_EQ(list.Shadows().InstanceCount(), 1);
}

TEST_F(MeshRendererTest, WhatHasSunkIntoTheGroundCastsNoShadow) {
  // Its top is at -1 + 2 = 1, above the ground; the next one's is at -8.
  AddBox({0, -1, 30}, {}, Shadow::Outline);
  AddBox({0, -10, 30}, {}, Shadow::Outline);
  EXPECT_EQ(Drawn().Shadows().InstanceCount(), 1);
}

TEST_F(MeshRendererTest, SeeThroughMeshesAreDrawnFromFarToNear) {
  // Neither rising nor falling, so the order of creation cannot pass for a sorted one.
  for (const float depth : {20.0f, 40.0f, 30.0f}) AddBox({0, 0, depth}).SetColorOverride(1, kRed.WithAlpha(0.5f));

  const auto batches = Drawn().SeeThrough().Batches();
  // One batch keeps its instances in drawing order, so the sorting has to happen within it.
  ASSERT_EQ(batches.size(), 1);
  std::vector<float> depths;
  for (const MeshInstance& instance : batches[0]->instances) depths.push_back(instance.Position().z);
  EXPECT_THAT(depths, ElementsAre(40, 30, 20));
}

TEST_F(MeshRendererTest, StillMeshesComeFirstWithAKeyThatChangesWhenTheyDo) {
  MeshRenderer& still = AddBox({0, 0, 20}, {}, Shadow::Outline);
  still.SetStill(true);
  AddBox({2, 0, 30}).SetStill(true);
  MeshRenderer& moving = AddBox({-2, 0, 25});
  const DrawList& list = Drawn();
  EXPECT_EQ(list.StillSolid().InstanceCount(), 2);
  EXPECT_EQ(list.Solid().InstanceCount(), 1);
  EXPECT_EQ(list.Shadows().InstanceCount(), 1) << "Shadows fall on all below them, still or not.";

  const uint64_t first = Drawn().StillKey();
  moving.Object().SetPosition({-3, 0, 25});
  // The key covers still meshes alone, so what moves does not spoil it.
  EXPECT_EQ(Drawn().StillKey(), first);
  const std::vector<std::function<void()>> changes{
      [&] { still.SetColorOverride(kRed); },
      [&] { still.Object().SetPosition({0, 0, 21}); },
      [&] { still.SetPose(1); },
      [&] { still.Object().SetActive(false); },
  };
  // Each key is compared with the one before, since the changes add up and each must count by
  // itself.
  uint64_t last = first;
  for (const auto& change : changes) {
    change();
    const uint64_t key = Drawn().StillKey();
    EXPECT_NE(key, last);
    last = key;
  }
}

TEST_F(MeshRendererTest, AStandInIsDrawnWhereTheMeshShowsSmall) {
  const Asset<Mesh> plain = MeshBuilder().Box({0, 1, 0}, {1, 2, 4}).Build();
  // Same shape but another slot, so the two are different meshes of equal size and only the
  // distance decides.
  const Asset<Mesh> fine = MeshBuilder().Slot(1).Box({0, 1, 0}, {1, 2, 4}).Build({}, {plain, 20});
  Scene::Create("Near", {0, 0, 10}).Add<MeshRenderer>({fine, {}, Shadow::Outline});
  Scene::Create("Far", {0, 0, 250}).Add<MeshRenderer>({fine, {}, Shadow::Outline});
  for (const MeshBatches* batches : {&Drawn().Solid(), &Drawn().Shadows()}) {
    // One instance each of two meshes: the choice is made per instance, and the shadows follow it
    // as well.
    ASSERT_EQ(batches->Batches().size(), 2);
    for (const MeshBatch* batch : batches->Batches()) {
      EXPECT_EQ(batch->mesh, batch->instances.at(0).Position().z < 100 ? fine : plain);
    }
  }

  // The plain mesh was built without poses, so it cannot stand in for one that has a bone.
  PoseTable poses{.boneCount = 1, .bones = {MatrixRows()}};
  EXPECT_THROW(Mesh({}, {}, std::move(poses), {plain, 20}), std::invalid_argument) << "Its poses differ.";
}

}  // namespace
}  // namespace engine
