/*
 * Builds the meshes of walls, towers, castle, ruin, door, flag and drop marker. Small helpers add
 * courses, merlons, arches and towers to a builder, mostly for one side, and Around repeats them
 * about the y axis. Paint and Slot choose the brush for the solids that follow, and what is to
 * take a side's colour goes to kSideSlot. The castle is a bailey with a keep on top, so heights in
 * the two have to agree.
 */
#include "content/models/fortifications.h"

#include <initializer_list>
#include <vector>

#include "content/models/paints.h"
#include "engine/render/mesh_builder.h"

namespace content {
namespace {

using namespace paint;

/// Calls `add` for the face to +z, and again turned round.
void OnBothFaces(MeshBuilder& mesh, const auto& add) { mesh.Around(2, add); }

/// A band of a section's +z face through points of (z, height) that run upward.
void AddCourse(MeshBuilder& mesh, std::initializer_list<Vec2> profile) {
  // Joins neighbouring points, so n points give n - 1 faces across the section's length. {0.62, 0}
  // and {0.5, 0.25}, for example, make one face that leans in from the ground. There must be at
  // least one point, because the loop looks one ahead before it tests for the end.
  constexpr float kHalf = kSectionLength / 2;
  for (const Vec2* low = profile.begin(); low + 1 != profile.end(); ++low) {
    const Vec2 high = low[1];
    mesh.Face({{-kHalf, low->y, low->x}, {kHalf, low->y, low->x}, {kHalf, high.y, high.x}, {-kHalf, high.y, high.x}});
  }
}

/// A block without an underside, standing on `base`.
void AddMerlon(MeshBuilder& mesh, Vec3 base, Vec3 size) {
  // A square with corners 0.7071 from its middle has sides of 1, so the scale gives the block's
  // true size at its base. The top is 0.92 of that.
  constexpr float kCornerRadius = 0.7071f;
  mesh.At({.position = base, .scale = size},
          [&] { mesh.Lathe({}, {{kCornerRadius, 0}, {kCornerRadius * 0.92f, 1}, {0, 1}}, 4); });
}

// Goes round from the bottom left corner. For a width of 1.5 and a height of 1.95, the sides are
// straight up to 1.2, and the flat top spans 0.45. The height must be more than half the width, or
// the sides would fold over.
std::vector<Vec2> Arch(float width, float height) {
  const float half = width / 2;
  return {{-half, 0},
          {half, 0},
          {half, height - half},
          {half * 0.75f, height - half * 0.35f},
          {half * 0.3f, height},
          {-half * 0.3f, height},
          {-half * 0.75f, height - half * 0.35f},
          {-half, height - half}};
}

/// A round tower with a pointed roof. `stone` takes up the brush for a shade of its masonry.
void AddTower(MeshBuilder& mesh, float radius, float height, const auto& stone) {
  // The wall starts at the point where the footing ends. Its heights are measured down from the
  // top, so the tower must be taller than 1.47 for the profile to keep rising. The roof comes on
  // top of `height` and adds 2.1 times the radius, plus the ball.
  stone(kFooting).Lathe({}, {{radius * 1.14f, 0}, {radius * 1.1f, 0.5f}, {radius, 0.62f}});
  stone(kStone).Lathe(
      {},
      {{radius, 0.62f}, {radius * 0.94f, height - 0.85f}, {radius * 1.12f, height - 0.55f}, {radius * 1.12f, height}});
  mesh.Slot(kSideSlot, kShade).Lathe({0, height, 0}, {{radius * 1.3f, -0.12f}, {radius * 1.3f, 0.1f}});
  mesh.Slot(kSideSlot).Lathe({0, height, 0},
                             {{radius * 1.3f, 0.1f}, {radius * 0.62f, radius * 0.85f}, {0, radius * 2.1f}});
  mesh.Paint(kGold).Sphere({0, height + radius * 2.1f, 0}, radius * 0.24f, 5);
  mesh.Around(4, [&] { AddPatch(mesh.Paint(kSlate), {0, height - 1.35f, radius * 0.91f}, {radius * 0.3f, 0.6f}); });
}

void AddBailey(MeshBuilder& mesh) {
  constexpr float kHeight = 2.5f;
  constexpr float kWidth = kCastleFace * 2;
  AddMerlon(mesh.Paint(kFooting), {}, {kWidth + 0.4f, 0.5f, kWidth + 0.4f});
  mesh.Paint(kStone).Box({0, kHeight / 2, 0}, {kWidth, kHeight, kWidth});
  mesh.Paint(kWood).Box({0, kHeight, 0}, {kWidth - 0.5f, 0.1f, kWidth - 0.5f});
  // A pass adds one side's battlements and the turret at its +x end, so four passes fill the four
  // corners. The parapet's ends, at 1.75, run into the turrets, which begin at about 1.43.
  mesh.Around(4, [&](int side) {
    mesh.Paint(kBrick).Box({0, kHeight, kCastleFace - 0.15f}, {kWidth - 1.6f, 0.4f, 0.55f});
    for (const float x : {-0.95f, 0.0f, 0.95f}) {
      AddMerlon(mesh.Paint(kStone), {x, kHeight + 0.2f, kCastleFace - 0.15f}, {0.6f, 0.42f, 0.55f});
    }
    mesh.At({.position = {kTurretOffset, 0, kTurretOffset}},
            [&] { AddTower(mesh, 0.72f, 3.55f, [&](Color shade) -> MeshBuilder& { return mesh.Paint(shade); }); });
    constexpr int kGateSide = 2;
    if (side == kGateSide) {
      // Side 2 is turned by 180 degrees and so faces -z. The dark arch stands 0.05 further out
      // than its surround, which would otherwise cover it.
      mesh.Paint(kFooting).Prism({0, 0, kCastleFace + 0.1f}, Arch(kDoorWidth + 0.6f, 2.25f), 0.3f);
      mesh.Paint(kInk).Prism({0, 0, kCastleFace + 0.15f}, Arch(kDoorWidth, 1.95f), 0.3f);
    } else {
      mesh.Slot(kSideSlot).Prism({0, 0.75f, kCastleFace},
                                 {{0, 0}, {0.55f, 0.4f}, {0.55f, 1.6f}, {-0.55f, 1.6f}, {-0.55f, 0.4f}}, 0.16f);
      mesh.Paint(kGold).Prism({0, 1.6f, kCastleFace}, {{0, -0.36f}, {0.28f, 0}, {0, 0.36f}, {-0.28f, 0}}, 0.26f);
    }
  });
}

// Starts at 2.5, the height of the bailey's walls, which is a constant of AddBailey and must be
// changed in both places. The parapet's ring ends at a radius of 1.45, and the floor disc fills
// the rest.
void AddKeep(MeshBuilder& mesh) {
  mesh.Paint(kStone).Lathe({}, {{1.55f, 2.5f}, {1.45f, kKeepHeight - 0.7f}, {1.8f, kKeepHeight - 0.35f}});
  // Nothing up here wears the side's colour: the king does, and would be lost in it.
  mesh.Lathe({}, {{1.8f, kKeepHeight - 0.35f}, {1.8f, kKeepHeight}, {1.45f, kKeepHeight}});
  mesh.Paint(kDarkWood).Disc({0, kKeepHeight, 0}, 1.45f, MeshBuilder::kSides);
  mesh.Around(8, [&] { AddMerlon(mesh.Paint(kStone), {0, kKeepHeight, 1.47f}, {0.7f, 0.4f, 0.4f}); });
  mesh.Around(4, [&] { AddPatch(mesh.Paint(kSlate), {0, 3.45f, 1.43f}, {0.4f, 0.65f}); });
}

}  // namespace

// The walk of either face reaches z = 0, where the two halves meet. The bricks lie 0.02 in front
// of the stone so as not to share its plane. The merlon is sunk 0.05 into the walk and tops out at
// exactly kWallHeight; being 0.6 long on a section of 1, it leaves gaps of 0.4 in a row.
Asset<Mesh> WallSectionMesh() {
  constexpr float kWalk = 1.25f;
  MeshBuilder mesh;
  OnBothFaces(mesh, [&] {
    AddCourse(mesh.Slot(0, kFooting), {{0.62f, 0}, {0.5f, 0.25f}});
    AddCourse(mesh.Slot(0, kStone), {{0.5f, 0.25f}, {0.5f, 1}});
    // The trim slopes where it juts out, so that it never shares a plane with that of an enemy wall against it.
    AddCourse(mesh.Slot(kSideSlot), {{0.68f, 0.75f}, {0.68f, 1.1f}, {0.3f, kWalk}});
    AddCourse(mesh.Slot(0, kFooting), {{0.3f, kWalk}, {0, kWalk}});
    AddPatch(mesh.Slot(0, kBrick), {-0.2f, 0.38f, 0.52f}, {0.5f, 0.2f});
    AddPatch(mesh, {0.25f, 0.62f, 0.52f}, {0.4f, 0.2f});
  });
  // Of stone, against which the helmets of those who push stand out.
  AddMerlon(mesh.Slot(0, kStone), {0, kWalk - 0.05f, 0}, {0.6f, kWallHeight - kWalk + 0.05f, 0.6f});
  return mesh.Build();
}

Asset<Mesh> CornerTowerMesh() {
  MeshBuilder mesh;
  AddTower(mesh, 0.92f, 2.7f, [&](Color shade) -> MeshBuilder& { return mesh.Slot(0, shade); });
  return mesh.Build();
}

Asset<Mesh> CastleMesh() {
  MeshBuilder mesh;
  AddBailey(mesh);
  AddKeep(mesh);
  return mesh.Build();
}

Asset<Mesh> RuinMesh() {
  MeshBuilder mesh;
  mesh.Paint(kEarth).Disc(kUp * 0.02f, 3.9f, 9);
  // The stumps rise from 0.7 to 1.45 in steps of 0.25, while the bits of wall shrink from 1.3 to
  // 0.55, so no two corners match. The slate profile starts at a stump's upper edge and sinks 0.4
  // to the middle, which makes it look hollow.
  mesh.Around(4, [&](int index) {
    const float height = 0.7f + 0.25f * static_cast<float>(index);
    mesh.Paint(kStone).Jitter(0.14f, index).Lathe({kTurretOffset, 0, kTurretOffset}, {{0.8f, -0.2f}, {0.72f, height}});
    mesh.Paint(kSlate).Lathe({kTurretOffset, 0, kTurretOffset}, {{0.72f, height}, {0, height - 0.4f}});
    mesh.Paint(kBrick).Box({0.7f, 0.25f, kCastleFace - 0.3f}, {1.7f, 2 - height, 0.6f});
    mesh.Paint(kFooting).Rock({-1, 0.1f, 2.2f + height / 2}, {0.55f, 0.4f, 0.45f}, index);
  });
  mesh.Paint(kFooting).Mottle(0.2f).Jitter(0.25f).Dome({}, 1.8f, 1.1f, 7);
  mesh.Jitter(0).Mottle(0).At(Placed({-0.9f, 0.8f, -1.1f}, {-35, 0, 50}),
                              [&] { mesh.Slot(kSideSlot).Cone({}, 0.95f, 1.5f); });
  mesh.At(Placed({0.4f, 1, 0}, {-20, 0, -18}), [&] {
    mesh.Paint(kGold).Torus({}, 0.55f, 0.15f, 6).Around(6, [&] {
      mesh.Rod({0, 0, 0.55f}, {0, 0.6f, 0.68f}, 0.2f, 0, 4);
    });
  });
  return mesh.Build();
}

// Centred on half the door's width, so that the hinge is at x = 0 and the door swings about the
// origin. The leaf is 0.1 narrower and 0.07 lower than the dark gateway in AddBailey. Straps and
// lock are thicker than the wood and show on both faces.
Asset<Mesh> DoorMesh() {
  constexpr float kMiddle = kDoorWidth / 2;
  MeshBuilder mesh;
  mesh.Paint(kWood).Prism({kMiddle, 0, 0}, Arch(kDoorWidth - 0.1f, 1.88f), 0.12f);
  for (const float height : {0.45f, 1.2f})
    mesh.Paint(kLeather).Box({kMiddle, height, 0}, {kDoorWidth - 0.06f, 0.16f, 0.18f});
  mesh.Paint(kGold).Box({kDoorWidth - 0.35f, 0.83f, 0}, {0.2f, 0.2f, 0.26f});
  return mesh.Build();
}

Asset<Mesh> FlagMesh() {
  MeshBuilder mesh;
  mesh.Paint(kDarkWood).Cylinder({}, 0.08f, 1.9f, 4);
  mesh.Paint(kGold).Sphere({0, 1.95f, 0}, 0.15f, 4);
  // Three folds, each going on from the end of the one before.
  mesh.At(Placed({0, 1.35f, 0}, {0, 20, 0}), [&] {
    // The frames nest, so the turns add up: the folds lie at 20, -25 and 20 degrees. A fold's end
    // is as high as the next one's start, 0.9 and then 0.8, which keeps the edges joined.
    mesh.Slot(kSideSlot).Prism({}, {{0, -0.5f}, {0.6f, -0.45f}, {0.6f, 0.45f}, {0, 0.5f}}, 0.08f);
    mesh.At(Placed({0.6f, 0, 0}, {0, -45, 0}), [&] {
      mesh.Slot(kSideSlot, kShade).Prism({}, {{0, -0.45f}, {0.5f, -0.4f}, {0.5f, 0.4f}, {0, 0.45f}}, 0.08f);
      mesh.At(Placed({0.5f, 0, 0}, {0, 45, 0}), [&] {
        mesh.Slot(kSideSlot).Prism({}, {{0, -0.4f}, {0.7f, -0.4f}, {0.35f, 0}, {0.7f, 0.4f}, {0, 0.4f}}, 0.08f);
      });
    });
  });
  return mesh.Build();
}

void AddChevron(MeshBuilder& mesh) {
  // The dark one is the gold one grown by 0.08 all round, so that its edge is as thick everywhere.
  const std::vector<Vec2> gold = {{-0.45f, 0}, {0.1f, -0.375f}, {0.45f, -0.375f},
                                  {-0.1f, 0},  {0.45f, 0.375f}, {0.1f, 0.375f}};
  const std::vector<Vec2> edge = {{-0.59f, 0}, {0.08f, -0.455f}, {0.71f, -0.455f},
                                  {0.04f, 0},  {0.71f, 0.455f},  {0.08f, 0.455f}};
  // The quarter turn lays the shape flat and points its +z down. The dark prism, at z = 0.1, thus
  // lies below the gold one's top and shows just as a border around it.
  mesh.At(Placed({}, {90, 0, 0}, 0.85f), [&] {
    mesh.Paint(kGold).Prism({}, gold, 0.2f);
    mesh.Paint(kInk).Prism({0, 0, 0.1f}, edge, 0.1f);
  });
}

Asset<Mesh> DropMarkerMesh() {
  MeshBuilder mesh;
  AddChevron(mesh);
  return mesh.Build();
}

}  // namespace content
