/*
 * Builds the battle's HUD under one root and returns the panel component that ties it together.
 * The warnings, pins and castle button bring their own components and are not passed on to the
 * panel. The scoreboard, banner, level text and settings button are, so the panel is added last.
 * Rows and words start out empty here.
 */
#include "content/screens/in_game_panel.h"

#include "app_shell/hud/defeat_timer_element.h"
#include "app_shell/panels/in_game_panel.h"
#include "app_shell/popups/upgrade_spawn_popup.h"
#include "content/models/model_parts.h"
#include "content/screens/camera_aids.h"
#include "content/screens/currency_counter.h"
#include "content/screens/danger_marks.h"
#include "content/screens/screens.h"
#include "content/sounds.h"
#include "content/ui/kit.h"
#include "engine/ui/layout_group.h"
#include "game_data/models/data_assets.h"

namespace content {
namespace {

using namespace kit;

// Sets the rows' size, the scoreboard's width and the disc at a row's left end, which is as wide
// as the row is high.
constexpr Vec2 kScoreRowSize{300, 58};

// One side's row: a castle on a disc, the name and the points. The name ends 100 from the right
// edge, at 200 of 300, which is where the points begin, so a wider row needs both margins changed.
app_shell::ScoreElement& AddScoreRow(SceneObject& board) {
  SceneObject& row = AddPanel(board, At({}, kScoreRowSize), "frames/rounded", palette::kInk.WithAlpha(0.8f)).Object();
  AddIcon(row, At(anchor::kLeft, {29, 0}, Vec2(kScoreRowSize.y)), "frames/disc", palette::kCream);
  return row.Add<app_shell::ScoreElement>({
      .name = AddLabel(row, Fill({.left = 68, .right = 100}), {}, {.size = 34, .align = HorizontalAlign::Left}),
      .point = AddLabel(row, Fill({.left = 200, .right = 14}), {},
                        {.size = 34, .color = palette::kGold, .align = HorizontalAlign::Right}),
      .castle = AddIcon(row, At(anchor::kLeft, {29, 3}, {52, 52}), "icons/castle"),
  });
}

app_shell::ScoreboardElement& AddScoreboard(SceneObject& root) {
  SceneObject& board = AddElement(root, "Scoreboard", At(anchor::kTopLeft, {178, -160}, {kScoreRowSize.x, 0}));
  // Rows are 58 high with 8 between them, so each further side takes 66 units more; four of them
  // need 256.
  board.Add<LayoutGroup>({.spacing = 8, .alignment = anchor::kTop});
  // No two sides of a level share a colour.
  const size_t mostSides = game_data::DataAssets::NamesAndColors()->GetColors().size();
  // One row is built for every colour in the data, whatever the level's number of sides, so the
  // scoreboard has enough without adding any later.
  app_shell::ScoreboardElement::Fields fields;
  while (fields.scoreElements.size() < mostSides) fields.scoreElements.emplace_back(AddScoreRow(board));
  return board.Add<app_shell::ScoreboardElement>(fields);
}

// The element sits on the outer object, which stays active, and holds the pill as its content. The
// pill is hidden from the start.
void AddDefeatTimer(SceneObject& root) {
  SceneObject& timer = AddElement(root, "Defeat Timer", At(anchor::kTop, {0, kTopRow}, {}));
  const CounterParts counter = AddCounter(timer, At({}, kCounterSize), "icons/clock");
  counter.pill->Get<Image>()->SetColor(Color::Hex(0x505060));  // Dark enough for the red of the last seconds.
  // Clears whatever the counter was built with, so no stale amount stands there when the pill
  // appears.
  counter.amount->SetText({});
  counter.pill->SetActive(false);
  timer.Add<app_shell::DefeatTimerElement>(
      {.content = counter.pill, .lastMinuteSound = Shared<OneMinuteLeft>(), .tickSound = Shared<ClockTick>()});
}

app_shell::SuccessWordsElement& AddBanner(SceneObject& root) {
  // Anchored at 76% of the screen's height instead of a fixed distance from an edge, so it keeps
  // its relative place on tall and short screens.
  SceneObject& banner = AddElement(root, "Banner", At({0.5f, 0.76f}, {}, {980, 230}));
  return banner.Add<app_shell::SuccessWordsElement>(
      {.successWord = AddLabel(banner, Fill(), {}, {.size = 80, .wraps = true})});
}

}  // namespace

app_shell::PanelView& BuildInGamePanel(SceneObject& root) {
  BuildDangerMarks(root);
  BuildCombatPins(root);
  BuildCastleButton(root);
  const Placement corner = At(anchor::kTopRight, {-92, kTopRow - 6}, {124, 132});
  Button& settings = *AddIconButton(root, "Settings", corner, Tone::Blue, "icons/gear").button;
  // A static function tied to the button itself, as the panel does not exist yet at this point.
  settings.Clicked().Add(settings, app_shell::InGamePanel::OpenSettings);
  // The gold stays above the dim of this one popup; other popups have to be added to the list to
  // get the same.
  LiftAboveDim(AddCurrencyCounter(root, game_data::CurrencyType::Gold), {app_shell::UpgradeSpawnPopup::kContentType});
  AddDefeatTimer(root);
  return root.Add<app_shell::InGamePanel>({
      .levelText = AddLabel(root, At(anchor::kTopRight, {-170, kTopRow - 108}, {280, 56}), {},
                            {.size = 40, .align = HorizontalAlign::Right}),
      .scoreboard = AddScoreboard(root),
      .successWords = AddBanner(root),
      .settingsButton = settings.Object(),
  });
}

}  // namespace content
