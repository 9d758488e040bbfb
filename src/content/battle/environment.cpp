#include "content/battle/environment.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/territory/environment_controller.h"
#include "content/battle/ground_cover.h"
#include "content/battle/layers.h"
#include "content/battle/theme.h"
#include "content/models/ground.h"
#include "content/models/scenery.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"

namespace content {
namespace {

/// Lays a theme's hills and props out around one map, the same way every time.
class Landscaper {
 public:
  Landscaper(const Theme& theme, Vec2 halfSize) : _theme(theme), _half(halfSize) {}

  std::vector<Ref<MeshRenderer>> AddHills(SceneObject& parent) {
    constexpr float kSpacing = 31;
    constexpr float kReach = 110;
    constexpr float kNearest = 16;
    std::vector<Ref<MeshRenderer>> hills;
    Scatter(kSpacing, kReach, [&](Vec3 position, float beyondEdge) {
      // They grow with the distance, so that the near ones hide nothing of the field.
      const float radius = std::min(beyondEdge * 0.45f, 22.0f) * _random.Range(0.8f, 1.15f);
      if (beyondEdge < kNearest) return;
      const Asset<Mesh>& mesh = _random.Range(0, 4) == 0 ? Shared<MoundMesh>() : _theme.hill;
      hills.emplace_back(Plant(parent, mesh, position, radius, Shadow::None));
      _hills.push_back({position, radius});
    });
    return hills;
  }

  /// Those on the camera's side of the map go into `nearSide`.
  void AddProps(SceneObject& parent, SceneObject& nearSide) {
    constexpr float kReach = 34;
    Scatter(_theme.propSpacing, kReach, [&](Vec3 position, float beyondEdge) {
      const bool isThinnedOut = _random.Value() < beyondEdge / kReach * 0.8f;
      if (beyondEdge < kTrackWidth + 3 || isThinnedOut || IsOnHill(position)) return;
      SceneObject& group = IsOnTheCamerasSide(position) ? nearSide : parent;
      Plant(group, Pick(_theme.scenery.props), position, _random.Range(0.85f, 1.4f), Shadow::Outline);
    });
  }

  void AddGroundCover(SceneObject& parent) {
    constexpr float kSpacing = 7;
    auto& cover = parent.Add<GroundCover>();
    Scatter(kSpacing, 0, [&](Vec3 position, float beyondEdge) {
      if (beyondEdge >= -3) return;
      const Asset<Mesh>& mesh = Pick(_theme.scenery.groundCover);
      cover.Plant(mesh, TurnedAnyWay(position, _random.Range(0.8f, 1.2f)));
    });
  }

  void AddFence(SceneObject& parent) const {
    const Vec3 reach(_half.x + kTrackWidth, 0, _half.y + kTrackWidth);
    for (const Vec3& along : {kRight, kForward, -kRight, -kForward}) {
      const Vec3 outward = glm::cross(along, kUp);
      const float length = 2 * glm::length(along * reach);
      const int count = RoundToInt(length / kFenceLength);
      const float step = length / static_cast<float>(count);
      for (int index = 0; index < count; ++index) {
        const Vec3 position = (outward - along) * reach + along * (step * static_cast<float>(index));
        MeshRenderer& fence = AddPart(parent, "Fence", Shared<FenceMesh>(), {}, Shadow::Outline);
        fence.SetStill(true);
        fence.Object().SetLocal({position, LookRotation(outward), {step / kFenceLength, 1, 1}});
      }
    }
  }

 private:
  struct Hill {
    Vec3 center;
    float radius = 0;
  };

  /// Visits one point in each square of a grid that ends `reach` beyond the map, with how far outside the map it is.
  void Scatter(float spacing, float reach, const auto& visit) {
    const glm::ivec2 count = glm::round((_half + reach) / spacing);
    for (int row = -count.y; row < count.y; ++row) {
      for (int column = -count.x; column < count.x; ++column) {
        const Vec2 at = (Vec2(column, row) + Vec2{_random.Range(0.15f, 0.85f), _random.Range(0.15f, 0.85f)}) * spacing;
        const Vec2 beyond = glm::abs(at) - _half;
        visit(Vec3(at.x, 0, at.y), std::max(beyond.x, beyond.y));
      }
    }
  }

  Transform TurnedAnyWay(Vec3 position, float scale) {
    return Placed(position, kUp * _random.Range(0.0f, 360.0f), scale);
  }

  MeshRenderer& Plant(SceneObject& parent, const Asset<Mesh>& mesh, Vec3 position, float scale, Shadow shadow) {
    MeshRenderer& renderer = AddPart(parent, "Scenery", mesh, {}, shadow);
    renderer.SetStill(true);
    renderer.Object().SetLocal(TurnedAnyWay(position, scale));
    return renderer;
  }

  const Asset<Mesh>& Pick(const std::vector<Asset<Mesh>>& meshes) {
    return meshes[_random.Range(0, static_cast<int>(meshes.size()))];
  }

  /// Every view of a battle looks north. South of the map a prop would stand between the camera and the battle, and
  /// show as a huge shape cut by the screen's bottom edge. Beside the map's south end it would fill a bottom corner, so
  /// there the flanks step back from the map at 45 degrees.
  bool IsOnTheCamerasSide(Vec3 position) const {
    // Along the edge and out from it, from each of the map's two south corners.
    constexpr float kCornerClearance = 30;
    const float north = position.z + _half.y;
    const float aside = std::abs(position.x) - _half.x;
    return north < 0 || north + aside < kCornerClearance;
  }

  bool IsOnHill(Vec3 position) const {
    return std::ranges::any_of(_hills,
                               [&](const Hill& hill) { return glm::distance(hill.center, position) < hill.radius; });
  }

  const Theme& _theme;
  Vec2 _half;
  RandomStream _random{1};
  std::vector<Hill> _hills;
};

/// Shows the props on the camera's side of the map only while the view is not one of the battle's: the menu's circles
/// the castle, and looks out over that side too.
class NearSide final : public Component {
 public:
  struct Fields {
    Ref<SceneObject> props;
    /// Which holds the battle's views.
    Ref<SceneObject> level;
  };

  explicit NearSide(Fields fields) : _fields(fields) {}

 private:
  void LateUpdate() override {
    const Ref<VirtualCamera> view = VirtualCamera::Foremost();
    const bool isShown = !view || !view->Object().IsBelow(*_fields.level);
    if (_fields.props->IsActive() != isShown) _fields.props->SetActive(isShown);
  }

  Fields _fields;
};

MeshRenderer& AddGround(SceneObject& parent, const Theme& theme, Vec2 halfSize) {
  // A finger far beyond the map's edge still has to land somewhere.
  constexpr float kTouchable = 2000;
  MeshRenderer& ground = AddPart(parent, "Ground", GroundMesh(halfSize, theme.groundColors));
  ground.SetStill(true);
  ground.Object().SetLayer(LayerNamed(kGroundLayer));
  ground.Object().SetTag(std::string(kGroundLayer));
  ground.Object().Add<BoxCollider>({.center = -kUp * 0.5f, .size = {kTouchable, 1, kTouchable}});
  return ground;
}

}  // namespace

void BuildEnvironment(SceneObject& level, battle::EnvironmentTypes type, Vec3 mapSize) {
  const Theme theme = ThemeOf(type);
  const Vec2 halfSize = Vec2(mapSize.x, mapSize.z) / 2.0f;
  SceneObject& environment = level.AddChild("Environment");
  SceneObject& props = environment.AddChild("Props");

  Landscaper landscaper(theme, halfSize);
  const std::vector<Ref<MeshRenderer>> hills = landscaper.AddHills(environment.AddChild("Hills"));
  SceneObject& nearSide = props.AddChild("NearSide");
  landscaper.AddProps(props, nearSide);
  landscaper.AddGroundCover(props);
  landscaper.AddFence(props);
  props.Add<NearSide>({.props = nearSide, .level = level});

  // A level never changes its environment, so it carries only its own.
  environment.Add<battle::EnvironmentController>({
      .type = type,
      .ground = AddGround(environment, theme, halfSize),
      .hillsRenderers = hills,
      .environments = {{type, MakeMaterial(theme.ground), MakeMaterial(theme.hillFlank), MakeMaterial(theme.hillTop),
                        props}},
  });
}

}  // namespace content
