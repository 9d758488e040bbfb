/*
 * Lays out the panel for the end of a battle and gathers references to its parts in one Fields
 * value, which BuildGameOverPanel hands to the component. Each helper builds one section; some
 * write into the shared fields, others return what the caller stores there. The order matters: the
 * results take the caption of the plain claim button, the gauge hangs in the advertising group,
 * and the flying diamonds aim at the diamond counter, so those have to exist first.
 */
#include "content/screens/game_over_panel.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "app_shell/panels/enemy_frame_element.h"
#include "content/models/model_parts.h"
#include "content/screens/currency_counter.h"
#include "content/screens/leaderboard.h"
#include "content/ui/kit.h"
#include "content/ui/spinner.h"
#include "engine/scene/resources.h"
#include "engine/ui/layout_group.h"

namespace content {
namespace {

using namespace kit;
using app_shell::GameOverPanel;
using game_data::CurrencyType;
using game_data::KingsClothing;

/// Bluer and denser than a popup's dim, which turns muddy over a field of grass.
constexpr Color kBackdrop = Color::Hex(0x32257F, 0.86f);
// The template is looked up and registered under this one path, so both uses have to agree.
constexpr const char* kEnemyFramePath = "Screens/EnemyFrame";

// The portrait for each king's clothing. The count is written out, so a new row needs a higher
// number; a number above the rows would add entries with an empty path.
constexpr std::array<std::pair<KingsClothing, std::string_view>, 7> kPortraits{{
    {KingsClothing::Crown, "kings/crown"},
    {KingsClothing::Pharaoh, "kings/pharaoh"},
    {KingsClothing::Padishah, "kings/padishah"},
    {KingsClothing::SharanPrince, "kings/sharan_prince"},
    {KingsClothing::Shogun, "kings/shogun"},
    {KingsClothing::Spartan, "kings/spartan"},
    {KingsClothing::Viking, "kings/viking"},
}};

// The recipe for one opponent's frame, run by way of the template. The crown and the empty name
// are starting values, and the element holds references to both.
void BuildEnemyFrame(SceneObject& frame) {
  frame.Add<RectTransform>(At({}, {170, 190}));
  AddIcon(frame, At({0, 15}, {160, 160}), "frames/medallion", palette::kRed);
  frame.Add<app_shell::EnemyFrameElement>({.enemyImage = AddIcon(frame, At({0, 20}, {150, 150}), "kings/crown"),
                                           .enemyName = AddLabel(frame, FromBottom(0, 46), {}, {.size = 38})});
}

/// A ribbon with a word on it, between two pictures.
SceneObject& AddVerdict(SceneObject& results, std::string word, Tone tone, std::string_view picture, bool shines) {
  // The word names the object here and is moved into the ribbon two steps later, so it must not be
  // read after that.
  SceneObject& verdict = AddElement(results, word, At({0, 150}, {}));
  if (shines) AddRays(verdict, At({}, {1100, 1100}), palette::kGold.WithAlpha(0.55f));
  AddRibbon(verdict, anchor::kCenter, {}, 860, tone, std::move(word));
  for (const float x : {-265.0f, 265.0f}) AddIcon(verdict, At({x, 18}, {96, 96}), picture);
  return verdict;
}

// The button text belongs to the plain group's claim button, which therefore has to be built
// before the results.
app_shell::GameOverResultElement& AddResults(SceneObject& root, Ref<Text> buttonText) {
  SceneObject& results = AddElement(root, "Results", At({0, 580}, {}));
  app_shell::GameOverResultElement::Fields fields{
      .winElements = AddVerdict(results, "VICTORY!", Tone::Yellow, "icons/crown", true),
      .loseElements = AddVerdict(results, "DEFEAT", Tone::Red, "icons/skull", false),
      .buttonText = buttonText,
      .enemyFrame = Resources::LoadTemplate(kEnemyFramePath),
      .enemyFramesParent = AddElement(results, "Opponents", At({0, -35}, {1000, 190})),
  };
  // The path is tried first, so the template is registered just when the lookup finds none, and a
  // panel built later can use the one already there.
  if (!fields.enemyFrame) fields.enemyFrame = Resources::AddTemplate(kEnemyFramePath, BuildEnemyFrame);
  fields.enemyFramesParent->Add<LayoutGroup>({.orientation = Orientation::Horizontal, .spacing = 16});
  for (const auto& [clothing, picture] : kPortraits) fields.kingSprites.Add(clothing, Sprite::Load(picture));
  return results.Add<app_shell::GameOverResultElement>(std::move(fields));
}

/// A group with the earned amount, on a card of that height about that level.
GameOverPanel::NonAdGroup AddRewardGroup(SceneObject& root, std::string name, float y, float height) {
  SceneObject& group = AddElement(root, std::move(name));
  SceneObject& card = AddPanel(group, At({0, y}, {620, height}), "frames/panel_dark").Object();
  // On the 620 wide card this label ends at 270 and the amount starts at 410. The diamond's middle
  // is at 340, and at the larger card's size of 126 it spans 277 to 403, so it just fits between
  // them.
  AddLabel(card, Fill({.left = 44, .right = 350}), "Reward", {.size = 52, .align = HorizontalAlign::Left});
  // Glow, diamond and amount scale with the card: a height of 180 gives 234, 126 and a text size
  // of 90, and a height of 120 gives 156, 84 and 60.
  AddIcon(card, At({30, 0}, Vec2(1.3f * height)), "effects/glow", palette::kDiamond.WithAlpha(0.7f));
  const Image& diamond = AddIcon(card, At({30, 0}, Vec2(0.7f * height)), "icons/diamond");
  return {.groupMainObject = group,
          .earnedDiamondAmountText = AddLabel(card, Fill({.left = 410, .right = 30}), "0",
                                              {.size = 0.5f * height, .color = palette::kDiamond}),
          .initialDiamondTransform = diamond.Rectangle()};
}

// Builds the row of multipliers with an arrow below it. The advertising group's main object must
// be set already, as the row becomes its child.
void AddGauge(GameOverPanel::Fields& fields) {
  constexpr std::array<std::pair<int, Color>, 5> kZones{
      {{2, palette::kBlue}, {3, palette::kGreen}, {5, palette::kOrange}, {3, palette::kGreen}, {2, palette::kBlue}}};
  constexpr Vec2 kZoneSize{150, 90};
  constexpr float kWidth = kZoneSize.x * kZones.size();
  // The left end of the row, below the zones: five zones of 150 make 750, so x is -375. The
  // arrow's end mark mirrors it at 375.
  constexpr Vec2 kStart{-kWidth / 2, -62};

  GameOverPanel::AdGroup& group = fields.uiGroupWithAd;
  SceneObject& area = AddElement(*group.groupMainObject, "Multipliers", At({0, -530}, {kWidth, kZoneSize.y}));
  // The middle of the first zone: (150 - 750) / 2 = -300. Each turn adds 150, so the last one lies
  // at 300.
  float x = (kZoneSize.x - kWidth) / 2;
  for (const auto& [multiplier, color] : kZones) {
    // Drawn 6 units smaller than its share, which leaves a gap between neighbours while the
    // middles stay 150 apart.
    SceneObject& zone = AddPanel(area, At({x, 0}, kZoneSize - 6.0f), "frames/rounded", color).Object();
    // The mark lies on the zone's right border, 75 from its middle, so the first is at -225 and
    // the last at 375, level with the gauge's end. The fields are stored from left to right, in
    // the order of kZones.
    fields.multiplierFields.push_back(
        {.field = AddElement(zone, "End", At({kZoneSize.x / 2, 0}, {})).Get<RectTransform>(),
         .fieldText = AddLabel(zone, Fill(), {}, {.size = 52}),
         .multiplierValue = multiplier});
    x += kZoneSize.x;
  }
  group.multiplierArea = area;
  group.multiplierGauge = AddIcon(area, At(kStart, {70, 70}), "icons/arrow_up").Rectangle();
  group.multiplierGaugeStartPos = AddElement(area, "Start", At(kStart, {})).Get<RectTransform>();
  group.multiplierGaugeEndPos = AddElement(area, "End", At({-kStart.x, kStart.y}, {})).Get<RectTransform>();
}

void AddAdvertisingLayout(SceneObject& root, GameOverPanel::Fields& fields) {
  // Sets the group's common parts and leaves the rest at their defaults. It has to come before
  // AddGauge and the claim button, which fill in more of the same group.
  fields.uiGroupWithAd = {AddRewardGroup(root, "With Advertising", -405, 120)};
  SceneObject& group = *fields.uiGroupWithAd.groupMainObject;
  AddGauge(fields);
  const ButtonParts watch =
      AddPriceButton(group, "Watch", At({0, -720}, {520, 170}), Tone::Green, "icons/diamond", "Watch a video");
  fields.uiGroupWithAd.claimButton = watch.button;
  fields.multipliedAmountText = watch.price;
  fields.rejectButton = AddButton(group, "Reject", At({0, -875}, {380, 110}), Tone::Grey, "No, thanks", 44).button;
}

// The target is a child of the counter, near its left end, so it stays with the counter wherever
// that is placed. The diamonds start out stacked in the middle of the flock.
app_shell::MovingCoinAnimator& AddFlyingDiamonds(SceneObject& root, SceneObject& counter) {
  constexpr size_t kCount = 8;
  SceneObject& flock = AddElement(root, "Flying Diamonds", At({}, {}));
  app_shell::MovingCoinAnimator::Fields fields{.targetPosition =
                                                   AddElement(counter, "Target", At(anchor::kLeft, {30, 0}, {}))};
  while (fields.coins.size() < kCount) {
    fields.coins.emplace_back(AddIcon(flock, At({}, {96, 96}), "icons/diamond").Object());
  }
  return flock.Add<app_shell::MovingCoinAnimator>(std::move(fields));
}

}  // namespace

GameOverPanel::Fields LayOutGameOverPanel(SceneObject& root, bool adsAvailable) {
  GameOverPanel::Fields fields{.adsAvailable = adsAvailable, .isLeaderboardActive = true};
  AddBackdrop(root, kBackdrop);
  fields.uiGroupWithNoAd = AddRewardGroup(root, "Plain", -460, 180);
  const ButtonParts claim =
      AddButton(*fields.uiGroupWithNoAd.groupMainObject, "Claim", At({0, -720}, {620, 210}), Tone::Green, {}, 80);
  fields.uiGroupWithNoAd.claimButton = claim.button;
  // The plain group stays, hidden, under the advertising layout: the results write the next step on its button.
  if (adsAvailable) AddAdvertisingLayout(root, fields);

  fields.results = AddResults(root, claim.caption);
  // With advertising the panel raises the table, which would then cover the opponents.
  fields.leaderboardTableElement = BuildLeaderboard(AddElement(root, "League", At({0, adsAvailable ? -115 : 0}, {})));
  fields.leaderboardTableElement->Object().SetActive(false);
  fields.levelText = AddLabel(root, At(anchor::kTop, {0, kTopRow}, {340, 80}), {}, {.size = kButtonSize});
  fields.currencyElement = AddCurrencyCounter(root, CurrencyType::Gold);
  fields.diamondCurrencyElement = AddCurrencyCounter(root, CurrencyType::Diamond);
  // Needs the diamond counter from the line above, since the target is added to it.
  fields.movingDiamond = AddFlyingDiamonds(root, *fields.diamondCurrencyElement);
  return fields;
}

// Without advertising the gauge's fields, the reject button and the multiplied amount keep their
// defaults.
app_shell::PanelView& BuildGameOverPanel(SceneObject& root) {
  return root.Add<GameOverPanel>(LayOutGameOverPanel(root, false));
}

}  // namespace content
