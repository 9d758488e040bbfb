/*
 * Builds a king as a small tree of objects: a scaled, side-coloured figure, and beside it an
 * unscaled bubble that holds a text box and a set of emoji effects. Parts come first and the
 * behaviour that drives them last, since each behaviour takes its parts through its fields. The
 * emojis are only prepared here and stay still until something plays them.
 */
#include "content/battle/king.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "battle/feedback/text_bubble_behaviour.h"
#include "battle/sides/king_anim_behaviour.h"
#include "battle/sides/king_behaviour.h"
#include "content/battle/kept_on_screen.h"
#include "content/battle/layers.h"
#include "content/battle/screen_sized.h"
#include "content/models/king_model.h"
#include "content/ui/kit.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "foundation/helpers/material_helper.h"

namespace content {
namespace {

using battle::EmojiType;
using battle::TextBubbleBehaviour;

/// Larger than life, to be seen from where the battle is watched.
constexpr float kKingScale = 1.25f;
/// Just above the tallest headdress.
constexpr float kBubbleHeight = 4.6f;

// The count must match the rows: an eleventh row would not compile, while a missing one would
// leave a blank entry that `AddEmojis` still loads.
constexpr std::array<std::pair<EmojiType, std::string_view>, 10> kEmojiPictures{{
    {EmojiType::Angry, "emoji/angry"},
    {EmojiType::Cool, "emoji/cool"},
    {EmojiType::Cry, "emoji/cry"},
    {EmojiType::Cute, "emoji/cute"},
    {EmojiType::Happy, "emoji/happy"},
    {EmojiType::Sad, "emoji/sad"},
    {EmojiType::Nervous, "emoji/nervous"},
    {EmojiType::Kiss, "emoji/kiss"},
    {EmojiType::Drool, "emoji/drool"},
    {EmojiType::TearyEyes, "emoji/teary_eyes"},
}};

// One particle system for each row, each a single picture. The particle lives as long as its
// system runs, 2 s: it pops up within the first 0.3 s (0.15 of its life) and shrinks away in the
// last 0.3 s.
TextBubbleBehaviour::EmojiTypes AddEmojis(SceneObject& parent) {
  constexpr float kSeconds = 2;
  TextBubbleBehaviour::EmojiTypes emojis;
  for (const auto& [type, picture] : kEmojiPictures) {
    emojis.Add(type, parent.AddChild("Emoji").Add<ParticleSystem>({
                         .sprite = Sprite::Load(picture),
                         .size = {3.5f},
                         .sizeOverLife = {{0, 0}, {0.15f, 1, Ease::OutBack}, {0.85f, 1}, {1, 0, Ease::InBack}},
                         .duration = kSeconds,
                         .playsOnEnable = false,
                         .bursts = {{0, 1}},
                         .maxParticles = 1,
                         .lifetime = {kSeconds},
                         .speed = {0.6f},
                     }));
  }
  return emojis;
}

/// Two lines of text, with the tip of its tail on the canvas's origin.
Text& AddTextBox(SceneObject& canvas) {
  constexpr Vec2 kSize{640, 180};
  constexpr float kTail = 36;
  constexpr float kTextSize = 80;  // For a single word; a sentence shrinks to fit.
  canvas.Add<Canvas>({.space = CanvasSpace::World, .sortingOrder = 20, .isDepthTested = false});
  canvas.Add<ScreenSized>();
  // Must cover the bubble and its tail: x from -320 to 320, y from 0 to 180 + 36 = 216. If the box
  // grows and this doesn't, the screen's edge can cut it. `keepsApart` stays off, so other labels
  // never push it aside.
  canvas.Add<KeptOnScreen>({.shown = {{-kSize.x / 2, 0}, {kSize.x / 2, kSize.y + kTail}}});
  return kit::AddSpeechBubble(canvas, kit::At({0, kSize.y / 2 + kTail}, kSize), {}, kTextSize);
}

// The text's tail points at the bubble's origin; the emojis start 2 units higher.
void AddBubble(SceneObject& king) {
  SceneObject& bubble = king.AddChild("TextBubble", kUp * kBubbleHeight);
  SceneObject& content = bubble.AddChild("Content");
  SceneObject& textParent = content.AddChild("Text");
  SceneObject& textBox = AddElement(textParent, "TextBox", kit::At({}, {}));
  SceneObject& emojiParent = content.AddChild("Emojis", kUp * 2.0f);
  bubble.Add<TextBubbleBehaviour>({.content = content,
                                   .textParent = textParent,
                                   .emojiParent = emojiParent,
                                   .textBox = textBox,
                                   .textField = AddTextBox(textBox),
                                   .emojis = AddEmojis(emojiParent)});
}

}  // namespace

// Only the figure takes the scale. Were it on the king, the bubble's height of 4.6 would grow to
// 5.75.
void BuildKing(SceneObject& place, Color color) {
  SceneObject& king = place.AddChild("King");
  king.SetRotation(LookRotation(-kForward));
  SceneObject& figure = king.AddChild("Figure");
  figure.SetLocalScale(Vec3(kKingScale));
  KingModel model = DressKing(figure);
  for (const Ref<MeshRenderer>& part : model.sideColored) foundation::ChangeColor(*part, color, kSideSlot);
  figure.Add<battle::KingAnimBehaviour>({.clothings = std::move(model.outfits)});
  AddBubble(king);
  king.Add<battle::KingBehaviour>({.targetLayer = LayerMask::Of({kGroundLayer})});
}

}  // namespace content
