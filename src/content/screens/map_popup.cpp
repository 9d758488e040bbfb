/*
 * Builds the map popup: a framed picture with a marker at each of the ten stops, handed to the
 * view as a list in the order of kStops. A marker stacks three medallions, for a level ahead, the
 * current one and a won one, with a label. The last two start hidden, so a fresh marker looks like
 * a level ahead.
 */
#include "content/screens/map_popup.h"

#include <array>

#include "app_shell/popups/map_point_element.h"
#include "app_shell/popups/map_popup.h"
#include "content/ui/kit.h"

namespace content {
namespace {

using namespace kit;

/// Where the levels lie on the picture's road, from its upper left corner with y down. The last level comes first.
constexpr std::array<Vec2, 10> kStops{{{488, 192},
                                       {272, 280},
                                       {420, 400},
                                       {624, 512},
                                       {428, 592},
                                       {232, 652},
                                       {392, 792},
                                       {608, 836},
                                       {472, 976},
                                       {256, 976}}};

// The wrapper object lets a medallion and whatever is added to it be shown or hidden in one go.
SceneObject& AddMedallion(SceneObject& point, std::string name, float diameter, Color color) {
  SceneObject& icon = AddElement(point, std::move(name));
  AddIcon(icon, At({}, Vec2(diameter)), "frames/medallion", color);
  return icon;
}

SceneObject& AddCurrentIcon(SceneObject& point) {
  SceneObject& icon = AddMedallion(point, "Current", 136, palette::kGold);
  // The rays are added after the medallion, and index 0 moves them behind it; at 250 across they
  // show around its 136.
  AddIcon(icon, At({}, Vec2(250)), "effects/rays", palette::kGold).Object().SetSiblingIndex(0);
  AddIcon(icon, At({0, 92}, Vec2(96)), "icons/pin");
  icon.SetActive(false);
  return icon;
}

SceneObject& AddWonIcon(SceneObject& point) {
  SceneObject& icon = AddMedallion(point, "Won", 112, palette::kBlue);
  AddIcon(icon, At({44, -40}, Vec2(60)), "icons/check");
  icon.SetActive(false);
  return icon;
}

app_shell::MapPointElement& AddPoint(SceneObject& map, Vec2 stop) {
  constexpr Color kAhead = Color::Hex(0xC9C6E0);
  // Positions on the canvas run upwards, hence the sign: the stop {488, 192} becomes {488, -192}.
  SceneObject& point = AddElement(map, "Point", At(anchor::kTopLeft, {stop.x, -stop.y}, Vec2(112)));
  // Braced initialisers run from left to right, so the label is added last and lies over the
  // medallions.
  return point.Add<app_shell::MapPointElement>({.levelIcon = AddMedallion(point, "Ahead", 104, kAhead),
                                                .currentLevelIcon = AddCurrentIcon(point),
                                                .defeatedIcon = AddWonIcon(point),
                                                .levelText = AddLabel(point, Fill(), "", {.size = 52})});
}

}  // namespace

app_shell::PopupView& BuildMapPopup(SceneObject& root) {
  const Vec2 mapSize = Sprite::Load("scenes/map")->Size();
  // The stops are not scaled, so they meet the road only while the picture keeps its own size; the
  // frame is therefore derived from that size.
  const PopupParts popup = AddPopupFrame(root, At({0, 64}, mapSize + Vec2(112, 200)), "Map", Tone::Green);
  SceneObject& map = AddIcon(*popup.body, Fill(), "scenes/map").Object();
  app_shell::MapPopup::Fields fields{.popup = {.closeButton = popup.close}};
  for (const Vec2& stop : kStops) fields.points.emplace_back(AddPoint(map, stop));
  return root.Add<app_shell::MapPopup>(std::move(fields));
}

}  // namespace content
