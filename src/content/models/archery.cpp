/*
 * Builds the bow, its string and the arrows out of painted rods. The bow goes into a mesh that the
 * caller is building, while the string consists of scene objects: two strands and an arrow that
 * follow a middle. StringBow returns that middle for the caller to move, and BowString restretches
 * the rest after the updates whenever it has moved.
 */
#include "content/models/archery.h"

#include <array>

#include "content/models/paints.h"
#include "content/models/unit_models.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/scene_object.h"

namespace content {
namespace {

/// The upper end of the bow; the lower one mirrors it.
constexpr Vec3 kBowTip{0, 0.86f, -0.3f};
// Straight between the bow's two ends, hence their z.
constexpr Vec3 kSlackString{0, 0, kBowTip.z};
constexpr float kArrowLength = 1.4f;

struct ArrowLook {
  Color shaft;
  Color head;
  Color feathers;
  float headRadius;
};

constexpr std::array<ArrowLook, kArrowGrades> kArrowLooks{{
    {paint::kDarkWood, paint::kSteel, paint::kSnow, 0.15f},
    {paint::kSlate, paint::kIce, paint::kBlue, 0.2f},
    {paint::kRed, paint::kGold, paint::kBronze, 0.26f},
}};

Asset<Mesh> BuildArrow(const ArrowLook& look) {
  constexpr float kHalf = kArrowLength / 2;
  MeshBuilder mesh;
  mesh.Paint(look.shaft).Rod({0, 0, -kHalf}, {0, 0, kHalf - 0.3f}, 0.11f, 0.11f, 3);
  // The head is 2.4 times as long as its radius. At 0.15 it starts at z = 0.34 and so covers the
  // shaft's end at 0.4; a radius below 0.125 would leave a gap.
  mesh.Paint(look.head).Rod({0, 0, kHalf - 2.4f * look.headRadius}, {0, 0, kHalf}, look.headRadius, 0, 4);
  mesh.Paint(look.feathers).Rod({0, 0, -kHalf}, {0, 0, 0.5f - kHalf}, look.headRadius * 1.1f, 0, 3);
  return mesh.Build();
}

std::array<Asset<Mesh>, kArrowGrades> BuildArrows() {
  std::array<Asset<Mesh>, kArrowGrades> arrows;
  std::ranges::transform(kArrowLooks, arrows.begin(), BuildArrow);
  return arrows;
}

/// Of length 1 along +z.
Asset<Mesh> StrandMesh() { return MeshBuilder().Paint(paint::kSnow).Rod({}, kForward, 0.03f, 0.03f, 3).Build(); }

/// Keeps the two halves of a bow string between the bow's ends and the string's middle.
class BowString final : public Component {
 public:
  struct Fields {
    Ref<SceneObject> middle;
    std::array<Ref<SceneObject>, 2> strands;
    Ref<SceneObject> arrow;
  };

  explicit BowString(Fields fields) : _fields(fields) {}

 private:
  // Needed once in any case, as LateUpdate does nothing while the middle stays put.
  void Awake() override { Stretch(); }

  void LateUpdate() override {
    if (_fields.middle->LocalPosition() != _stretchedTo) Stretch();
  }

  void Stretch() {
    _stretchedTo = _fields.middle->LocalPosition();
    for (const Ref<SceneObject>& strand : _fields.strands) {
      // A strand starts at its end of the bow and is 1 long, so scaling z by the distance makes it
      // just reach the middle.
      const Vec3 span = _stretchedTo - strand->LocalPosition();
      strand->SetLocal({strand->LocalPosition(), LookRotation(span, kRight), {1, 1, glm::length(span)}});
    }
    const Vec3 aim = Normalized(-_stretchedTo);
    // The arrow's origin is halfway along it, so moving it 0.7 along the aim puts its tail on the
    // string.
    _fields.arrow->SetLocal({_stretchedTo + aim * (kArrowLength / 2), LookRotation(aim)});
    // The comparison is exact: to hide the arrow, the middle must return to precisely this
    // position.
    _fields.arrow->SetActive(_stretchedTo != kSlackString);
  }

  Fields _fields;
  Vec3 _stretchedTo;
};

}  // namespace

void AddBow(MeshBuilder& mesh) {
  constexpr Vec3 kBend{0, 0.48f, 0};
  // A roll by 180 degrees flips x and y but not z, so the second half ends at (0, -0.86, -0.3),
  // where the lower strand starts.
  for (const float roll : {0.0f, 180.0f}) {
    mesh.At(Placed({}, {0, 0, roll}), [&] {
      mesh.Paint(paint::kWood).Rod({0, 0, 0.04f}, kBend, 0.13f, 0.12f, 3).Rod(kBend, kBowTip, 0.12f, 0.06f, 3);
    });
  }
}

SceneObject& StringBow(SceneObject& bow) {
  const auto strand = [&](Vec3 tip) -> Ref<SceneObject> {
    return AddPart(bow, "Strand", Shared<StrandMesh>(), tip).Object();
  };
  SceneObject& middle = bow.AddChild("String", kSlackString);
  bow.Add<BowString>({
      .middle = middle,
      .strands = {strand(kBowTip), strand(kBowTip * Vec3(1, -1, 1))},
      .arrow = AddPart(bow, "Arrow", ArrowMesh(0)).Object(),
  });
  return middle;
}

// `at` throws for a grade outside the range of the looks.
const Asset<Mesh>& ArrowMesh(int grade) { return Shared<BuildArrows>().at(grade); }

void ArrowHeading::LateUpdate() {
  const Vec3 position = Object().Position();
  // The first frame has no earlier position to compare with, so the arrow keeps the heading it was
  // given.
  if (_lastPosition) Object().LookAt(position + Normalized(position - *_lastPosition));
  _lastPosition = position;
}

}  // namespace content
