/*
 * Mixes sound only on demand: each call first fills in the samples that are due by the virtual
 * clock, then passes its change on or hands the samples out.
 */
#include "support/sound_recorder.h"

#include <algorithm>
#include <utility>

namespace test_support {

void SoundRecorder::Play(engine::Sound sound, float volume, float pitch) {
  // Time already gone by has to be mixed in the old state, or the new sound would start too early.
  CatchUp();
  _mixer.Play(std::move(sound), volume, pitch);
}

void SoundRecorder::PlayMusic(engine::Sound music, float volume, float fadeSeconds) {
  CatchUp();
  _mixer.PlayMusic(std::move(music), volume, fadeSeconds);
}

void SoundRecorder::StopAll() {
  CatchUp();
  _mixer.StopAll();
}

void SoundRecorder::SetPaused(bool paused) {
  CatchUp();
  _mixer.SetPaused(paused);
}

std::span<const float> SoundRecorder::Samples() {
  CatchUp();
  return _samples;
}

std::span<const float> SoundRecorder::Last(double seconds) {
  const std::span<const float> all = Samples();
  return all.last(std::min(all.size(), static_cast<size_t>(seconds * engine::SoundClip::kSampleRate)));
}

void SoundRecorder::CatchUp() {
  // Counted from the start, so rounding never adds up: with 300 samples held and 500 due, 200 are
  // filled.
  const auto elapsed = std::chrono::duration<double>(_clock.Monotonic() - _start).count();
  const auto due = static_cast<size_t>(elapsed * engine::SoundClip::kSampleRate);
  if (due <= _samples.size()) return;
  const size_t heard = _samples.size();
  _samples.resize(due);
  _mixer.Fill(std::span(_samples).subspan(heard));
}

}  // namespace test_support
