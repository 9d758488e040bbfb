// The half of `CityWall` that keeps its row of sections, and shows things on it.

#include <algorithm>
#include <utility>

#include "battle/session/resources_controller.h"
#include "battle/territory/city_wall.h"
#include "engine/physics/collider.h"
#include "engine/render/cutout_controller.h"
#include "engine/tween/tween.h"
#include "foundation/pool/tal_object_pool_manager.h"

namespace battle {
namespace {

Vec3 PositionOf(const Ref<WallSection>& section) { return section->Object().Position(); }
float WidthOf(const WallSection& section) { return section.BoundsSize().x; }

auto DistanceTo(Vec3 point) {
  return [point](const Ref<WallSection>& section) { return glm::distance(PositionOf(section), point); };
}

}  // namespace

// The steps depend on each other: the row is sorted before its first section lends its materials
// to the rest, and the cut-out has those materials before the fitting refreshes it. The row needs
// at least one middle section, since `at(0)` throws on an empty one.
void CityWall::InitializeSections() {
  _midSections = Object().GetAllInChildren<WallSection>();
  _fitted.reset();
  _isDustShown.reset();
  // A corner below this wall is found as well, but it bounds the row and keeps its own materials.
  std::erase_if(_midSections, [](const Ref<WallSection>& section) { return section->IsCorner(); });
  // Not by their distance from the start corner: the first may lie behind it.
  std::ranges::stable_sort(_midSections, {},
                           [this](const Ref<WallSection>& section) { return OnSectionLine(*section); });

  _midSectionMaterials = _midSections.at(0)->Materials();
  for (const Ref<WallSection>& section : _midSections) {
    section->SetMaterials(_midSectionMaterials);
    section->Initialize();
  }
  _cutoutController->SetUpdateMode(CutoutController::UpdateMode::Manual);
  _cutoutController->SetMaterials(_midSectionMaterials);
  FitToCorners();
}

// Lets the row reach up to one section's width past each corner. With sections 1 wide and the
// first at 0, a start corner at 0.5 changes nothing, one at 1.2 removes that section, and one at
// -0.1 adds another at -1. After either change the corner lies within the width of the new first
// section, so the row does not switch back and forth.
void CityWall::UpdateStructure() {
  const Transform& wall = Object().World();
  // The wall's own pose counts too: its sections move with it even while a corner that belongs to
  // another wall stands still.
  const Fitting fitting{StartSection().Object().Position(), EndSection().Object().Position(), wall.position,
                        wall.rotation};
  if (_fitted == fitting) return;
  bool isReshaped = false;
  if (!_midSections.empty()) {
    const auto [start, end] = BetweenCorners();
    const WallSection& first = *_midSections.front();
    const WallSection& last = *_midSections.back();
    const float firstAt = first.Object().LocalPosition().x;
    const float lastAt = last.Object().LocalPosition().x;
    if (start > firstAt + WidthOf(first)) {
      RemoveSection(SectionPosition::Start);
      isReshaped = true;
    }
    if (start < firstAt) {
      AddSection(SectionPosition::Start);
      isReshaped = true;
    }
    if (end < lastAt - WidthOf(last)) {
      RemoveSection(SectionPosition::End);
      isReshaped = true;
    }
    if (end > lastAt) {
      AddSection(SectionPosition::End);
      isReshaped = true;
    }
  }
  FitToCorners();
  // One section at an end may not have been enough.
  _fitted = isReshaped ? std::nullopt : std::optional(fitting);
}

void CityWall::AddSection(SectionPosition position) {
  if (_midSections.empty()) return;
  const bool atEnd = position == SectionPosition::End;
  const WallSection& neighbour = atEnd ? *_midSections.back() : *_midSections.front();
  const auto section = foundation::TalObjectPoolManager::Spawn<WallSection>(
      ResourcesController::Instance()->WallSectionPrefab(), _sectionParent, {}, neighbour.Object().Rotation());
  // Half of each width: a section 2 wide beside one 3 wide is set 2.5 away.
  const float step = (WidthOf(*section) + WidthOf(neighbour)) / 2;
  section->Object().SetLocalPosition(neighbour.Object().LocalPosition() + kRight * (atEnd ? step : -step));
  // Recycling leaves a section its last materials, so without this it would miss this wall's
  // colour and pulse.
  section->SetMaterials(_midSectionMaterials);
  section->Initialize();
  _midSections.insert(atEnd ? _midSections.end() : _midSections.begin(), section);
  // The indices have shifted, so the next `ToggleDust` must go through the row again even for the
  // same value.
  _isDustShown.reset();
}

void CityWall::RemoveSection(SectionPosition position) {
  if (_midSections.empty()) return;
  const auto section = position == SectionPosition::End ? _midSections.end() - 1 : _midSections.begin();
  (*section)->Dispose();
  _midSections.erase(section);
  _isDustShown.reset();
}

// With a length of 10 and corners 2 wide each, the visual box becomes 8 long, the glow 10 and the
// colliders 14. The visual box is placed in world space, while the glow and the colliders take the
// centre in the wall's own space.
void CityWall::FitToCorners() {
  const Vec3 center = Center();
  const float centerAlong = Object().World().InverseTransformPoint(center).x;
  const float length = Length();
  const float cornerWidths = WidthOf(StartSection()) + WidthOf(EndSection());

  _visualBox->SetPosition({center.x, _visualBox->Position().y, center.z});
  const Vec3 scale = _visualBox->LocalScale();
  _visualBox->SetLocalScale({length - cornerWidths / 2, scale.y, scale.z});
  // Updates are manual, so without this the cut-out would keep to the box's former place and size.
  _cutoutController->Refresh();
  const Vec3 glowAt = _glow->LocalPosition();
  const Vec3 glowScale = _glow->LocalScale();
  _glow->SetLocalPosition({centerAlong, glowAt.y, glowAt.z});
  _glow->SetLocalScale({length, glowScale.y, glowScale.z});

  // The first collider's height and depth are written to the others too, so they all end up as the
  // same box.
  Vec3 boxCenter = _colliders.at(0)->Center();
  Vec3 boxSize = _colliders.at(0)->Size();
  boxCenter.x = centerAlong;
  boxSize.x = length + cornerWidths;
  for (const Ref<BoxCollider>& collider : _colliders) {
    collider->SetCenter(boxCenter);
    collider->SetSize(boxSize);
  }
}

// A section exactly on either end is not held, and a stretch that starts beyond its end holds
// nothing.
bool CityWall::Stretch::Holds(const WallSection& section) const {
  const float at = section.Object().LocalPosition().x;
  return from < at && at < to;
}

float CityWall::OnSectionLine(const WallSection& section) const {
  return _sectionParent->World().InverseTransformPoint(section.Object().Position()).x;
}

CityWall::Stretch CityWall::BetweenCorners() const {
  return {OnSectionLine(StartSection()), OnSectionLine(EndSection())};
}

CityWall::Stretch CityWall::OverlapWith(const CityWall& other) const {
  // The other wall faces this one, so its end comes first.
  const Stretch own = BetweenCorners();
  // If this wall spans 0 to 10 and the other 12 to 20, the result runs from 12 to 10 and holds no
  // section, so walls that do not face each other need no special case.
  return {std::max(own.from, OnSectionLine(other.EndSection())), std::min(own.to, OnSectionLine(other.StartSection()))};
}

// With sections at 1, 3, 5 and 7 and a stretch from 2 to 6, those at 3 and 5 count and the result
// lies at 4. A short stretch may fall between two sections, and then a corner is returned although
// the walls do overlap.
Vec3 CityWall::GetCenterPoint(const CityWall& otherWall) const {
  const Stretch overlap = OverlapWith(otherWall);
  Vec3 sum;
  float count = 0;
  for (const Ref<WallSection>& section : _midSections) {
    if (!overlap.Holds(*section)) continue;
    sum += PositionOf(section);
    ++count;
  }
  if (count > 0) return sum / count;

  return PositionOf(std::ranges::min(_corners, {}, [&](const Ref<WallSection>& corner) {
    const auto distanceOf = DistanceTo(PositionOf(corner));
    return std::min(distanceOf(otherWall._corners.front()), distanceOf(otherWall._corners.back()));
  }));
}

Ref<SceneObject> CityWall::GetNearestSection(Vec3 position) const {
  if (_midSections.empty()) return {};
  return std::ranges::min(_midSections, {}, DistanceTo(position))->Object();
}

// One write reaches the whole row through the shared set, while the corners are written one by
// one. The colour is also kept as the target of the next highlight's pulse.
void CityWall::ChangeColor(Color color) {
  _color = color;
  _midSectionMaterials.at(WallSection::kColoredSlot)->SetBaseColor(color);
  for (const Ref<WallSection>& corner : _corners) {
    corner->Materials().at(WallSection::kColoredSlot)->SetBaseColor(color);
  }
}

void CityWall::ToggleIndicator(bool shown) {
  // Showing it again would restart the pulse from white. Hiding always goes through.
  if (shown && _isIndicatorPlaying) return;
  _isIndicatorPlaying = shown;
  ToggleHighLight(shown);
  const Stretch visible = BetweenCorners();
  for (const Ref<WallSection>& section : _midSections) section->ToggleIndicator(shown && visible.Holds(*section));
}

void CityWall::ToggleHighLight(bool shown) {
  constexpr float kPulseSeconds = 0.4f;
  // The trim is in the side's colour already, so only the stone has anywhere to go.
  const Ref<Material> stone = _midSectionMaterials.at(WallSection::kMainSlot).get();
  // Killed before the reset, so that the old pulse cannot write over the white. Without the reset
  // the stone would keep whatever shade the pulse had reached.
  _highlight.Kill();
  stone->SetBaseColor(kWhite);
  _glow->SetActive(shown);
  if (!shown) return;
  _highlight = tween::Value(this, kWhite, _color, kPulseSeconds, [stone](Color color) { stone->SetBaseColor(color); })
                   .SetEase(Ease::InFlash)
                   .SetLoops(Tween::kForever, Loop::BackAndForth);
}

void CityWall::ToggleDust(bool shown) {
  // Empty after the row has changed, so it equals neither value and the toggle goes through.
  if (std::exchange(_isDustShown, shown) == shown) return;
  constexpr size_t kCleanAtEachEnd = 2;
  for (size_t index = 0; index < _midSections.size(); ++index) {
    // Of six sections the third and fourth raise dust; of four or fewer, none does. Adding to the
    // index, instead of subtracting from the unsigned size, keeps a short row from wrapping
    // around.
    _midSections[index]->ToggleDust(shown && index >= kCleanAtEachEnd && index + kCleanAtEachEnd < _midSections.size());
  }
}

void CityWall::PlayHitParticle(const CityWall& enemyWall) {
  const Stretch overlap = OverlapWith(enemyWall);
  for (const Ref<WallSection>& section : _midSections) {
    if (overlap.Holds(*section)) section->PlayHitParticle();
  }
}

}  // namespace battle
