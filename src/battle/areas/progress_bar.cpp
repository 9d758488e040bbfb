/*
 * Moves a bar's fill gradually or at once, stopping any glide still under way first.
 */
#include "battle/areas/progress_bar.h"

#include <cmath>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace battle {

void ProgressBar::SetValue(float value) {
  _progressTweener.Kill();
  const float way = std::abs(value - _fields.progressImage->FillAmount());
  // The speed stays constant: from 0.2 to 0.7 at 0.05 a second takes 10 seconds.
  if (way > 0) _progressTweener = tween::Fill(this, _fields.progressImage, value, way / _fields.fillSpeed);
}

void ProgressBar::JumpTo(float value) {
  _progressTweener.Kill();
  _fields.progressImage->SetFillAmount(value);
}

void ProgressBar::Dispose() {
  Disable();
  ResetProgress();
}

}  // namespace battle
