#pragma once

#include <utility>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class ImageMode {
  /// Stretched over the rectangle.
  Simple,
  /// As large as fits into the rectangle in its own shape, centred.
  KeepAspect,
  /// Stretched, but for the sprite's border.
  Sliced,
  /// From the left up to the fill amount. A sprite with a border shrinks and keeps both ends; any other is cut off.
  FilledHorizontal,
  /// Clockwise from the top up to the fill amount.
  FilledRadial,
};

/// A tinted sprite, or without one a plain colour.
class Image final : public Graphic {
 public:
  struct Fields {
    Asset<Sprite> sprite;
    ImageMode mode = ImageMode::Simple;
    Color color = kWhite;
    float fillAmount = 1;
    /// How large the sprite's border is drawn.
    float borderScale = 1;
    bool catchesPointer = false;
  };

  explicit Image(Fields fields);

  const Asset<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }

  /// From 0 to 1; only the filled modes show it.
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

 private:
  void Paint(QuadList& quads, const QuadSpace& space, Color color) const override;
  void PaintPie(QuadList& quads, const QuadSpace& space, Color color) const;
  bool HasBorder() const { return _sprite && _sprite->Border() != Margins{}; }

  Asset<Sprite> _sprite;
  ImageMode _mode;
  float _fillAmount;
  float _borderScale;
};

}  // namespace engine
