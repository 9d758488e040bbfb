/*
 * Builds the league table from the data in an asset: a title, a strip of league badges and a
 * masked window of competitor rows. BuildLeaderboard reads the data once and passes it down, so
 * names, flags, badges and league data come from the same source. The rows are laid out in the
 * frame's own units, and the window as a whole is scaled up to the canvas. Texts are left empty
 * and go to the components by reference.
 */
#include "content/screens/leaderboard.h"

#include <utility>

#include "app_shell/leaderboard/leaderboard_competitor_element.h"
#include "app_shell/leaderboard/leaderboard_competitors_frame.h"
#include "app_shell/leaderboard/leaderboard_database.h"
#include "app_shell/leaderboard/leaderboard_league_indicator_element.h"
#include "content/ui/kit.h"
#include "engine/storage/asset_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"

namespace content {
namespace {

using namespace kit;
using app_shell::LeaderboardCompetitorElement;
using app_shell::LeaderboardLeagueIndicatorElement;
using Frame = app_shell::LeaderboardCompetitorsFrame;

/// Canvas units for each of the frame's own, in which the rows are laid out.
constexpr float kWindowScale = 1.88f;
// In the frame's units: 430 comes to about 808 on the canvas, and the window, 10 wider, to about
// 827 of the table's 900.
constexpr float kRowWidth = 430;

// A card stretched over its row. The overhang becomes a negative margin, so 0 fits the row exactly
// and 3 reaches 3 units past each edge, as the outer frame does around the background.
Image& AddCard(SceneObject& row, std::string name, float overhang) {
  return AddElement(row, std::move(name), Fill(Margins::All(-overhang)))
      .Add<Image>({.sprite = Sprite::Load("frames/card_white"), .mode = ImageMode::Sliced, .borderScale = 0.42f});
}

LeaderboardCompetitorElement& AddRow(SceneObject& window, int index) {
  // Measured from the window's middle. The window is twice the gap high, so row 0 lies half a step
  // below its upper edge, and each further row one whole step lower.
  const float height =
      Frame::kBottomToTopTransferringGap - (static_cast<float>(index) + 0.5f) * Frame::kOneUnitMovementAmount;
  SceneObject& row = AddElement(window, "Competitor", At({0, height}, {kRowWidth, Frame::kCompetitorElementHeight}));
  SceneObject& content = AddElement(row, "Content");
  const Ref background = AddCard(content, "Background", 0);
  const Ref outerFrame = AddCard(content, "OuterFrame", 3);
  const TextStyle style{.size = 25, .align = HorizontalAlign::Left};
  const Ref name = AddNote(content, Fill({.left = 170, .bottom = 4, .right = 16}), "", style);
  const Ref place = AddLabel(content, At(anchor::kLeft, {60, 2}, {84, 40}), "",
                             {.size = 25, .color = palette::kGold, .align = HorizontalAlign::Left});
  // Both texts are created empty, so they get names of their own to be told apart in the scene.
  name->Object().SetName("Name");
  place->Object().SetName("Place");
  return row.Add<LeaderboardCompetitorElement>(
      {.content = content,
       .playerNameText = name,
       .playerPositionText = place,
       .background = background,
       .outerFrame = outerFrame,
       .countryFlag = AddIcon(content, At(anchor::kLeft, {132, 2}, {48, 36}), "flags/world"),
       .outerFrameForFirstPosition = Sprite::Load("frames/card_gold"),
       .outerFrameForNonFirstPosition = Sprite::Load("frames/card_blue")});
}

// One flag for each country code in the data, plus the world flag, which is kept outside the map.
// It is also the picture that a row starts with.
app_shell::CountryFlagsContainer LoadFlags(std::span<const std::string> countries) {
  app_shell::CountryFlagsDictionary flags;
  for (const std::string& code : countries) flags.Set(code, Sprite::LoadFlag(code));
  return {Sprite::Load("flags/world"), std::move(flags)};
}

Frame& AddWindow(SceneObject& table, const app_shell::LeaderboardData& data) {
  constexpr Vec2 kSize{kRowWidth + 10, 2 * Frame::kBottomToTopTransferringGap};
  // The place is that of the window's middle, so half the scaled height is added to keep the lower
  // edge 20 above the table's. A window 200 high would be 376 when scaled, with its middle at 208
  // and its edge at 20. A new scale therefore needs no change here.
  SceneObject& window = AddElement(table, "Window", At(anchor::kBottom, {0, 20 + kWindowScale * kSize.y / 2}, kSize));
  window.SetLocalScale(Vec3(kWindowScale));
  // Cuts off rows, or parts of them, that lie outside the window.
  window.Add<RectMask>();
  Frame::Fields fields{.database = window.Add<app_shell::LeaderboardDatabase>({data.names, LoadFlags(data.countries)}),
                       .competitorElements = {}};
  // The rows are stored from top to bottom, in the order of their index.
  for (int index = 0; index < Frame::kRowCount; ++index) fields.competitorElements.emplace_back(AddRow(window, index));
  return window.Add<Frame>(std::move(fields));
}

// Both cups are built on the same spot and handed over, the locked one and the won one. The ring
// is 104 wide on a badge of 82, so it sticks out by 11 on each side.
LeaderboardLeagueIndicatorElement& AddLeagueBadge(SceneObject& strip) {
  SceneObject& badge = AddElement(strip, "League", At({}, {82, 82}));
  return badge.Add<LeaderboardLeagueIndicatorElement>(
      {.background = AddIcon(badge, At({}, {92, 92}), "frames/disc", palette::kBlue),
       .outerFrame = AddIcon(badge, At({}, {104, 104}), "frames/ring"),
       .disabledCupImage = AddIcon(badge, At({}, {56, 56}), "icons/trophy_locked"),
       .enabledCupImage = AddIcon(badge, At({}, {62, 62}), "icons/trophy")});
}

// The count comes from the league data, so there is one badge for each league; an empty list gives
// an empty strip.
std::vector<Ref<LeaderboardLeagueIndicatorElement>> AddLeagueBadges(SceneObject& table, size_t count) {
  SceneObject& strip = AddElement(table, "Leagues", FromTop(108, 100, 30));
  strip.Add<LayoutGroup>({.orientation = Orientation::Horizontal});
  std::vector<Ref<LeaderboardLeagueIndicatorElement>> badges;
  while (badges.size() < count) badges.emplace_back(AddLeagueBadge(strip));
  return badges;
}

}  // namespace

app_shell::LeaderboardTableElement& BuildLeaderboard(SceneObject& parent) {
  // From the top, the title takes 20 to 100 and the badges 108 to 208. That leaves 552 of the
  // height for the scaled window and the 20 units below it.
  constexpr Vec2 kSize{900, 760};
  const auto data = ReadAsset("assets/data/leaderboard.json", app_shell::LeaderboardData::Read);
  SceneObject& table = AddPanel(parent, At({}, kSize), "frames/panel_dark").Object();
  table.SetName("Leaderboard");
  return table.Add<app_shell::LeaderboardTableElement>(
      {.competitorsFrame = AddWindow(table, data),
       .leagueIndicatorElements = AddLeagueBadges(table, data.leagues.size()),
       .leagueIndicatorText = AddLabel(table, FromTop(20, 80, 40), "", {.size = 58, .color = palette::kGold}),
       .leagueData = data.leagues});
}

}  // namespace content
