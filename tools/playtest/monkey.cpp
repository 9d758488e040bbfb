#include "playtest/monkey.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/screen.h"

namespace playtest {
namespace {

using engine::RandomStream;
using engine::Vec2;

constexpr double kSecondsPerShot = 15;

Vec2 Anywhere(RandomStream& random) {
  const Vec2 share{random.Value(), random.Value()};
  return share * Vec2(engine::Screen::Width(), engine::Screen::Height());
}

void Scribble(virtual_host::ScriptedFinger& finger, Vec2 start, RandomStream& random) {
  finger.Press(start);
  for (int strokes = random.Range(1, 4); strokes > 0; --strokes) finger.MoveTo(Anywhere(random));
  finger.Release();
}

}  // namespace

void DoAnything(Playtest& test, RandomStream& random) {
  const int percent = random.Range(0, 100);
  const Vec2 point = Anywhere(random);
  if (percent < 50) {
    test.Finger().Tap(point);
  } else if (percent < 80) {
    Scribble(test.Finger(), point, random);
  } else if (percent < 90) {
    const float spread = random.Range(0.4f, 2.5f);
    test.Finger().Pinch(point, spread, random.Range(-90.0f, 90.0f));
  } else if (percent < 94) {
    test.Finger().PressBack();
  } else if (percent < 96) {
    test.Pause(random.Range(1, 600));
  } else {
    test.Wait(random.Range(0.5f, 3.0f));
  }
}

Ending PlayMonkey(Playtest& test) {
  // Not the sequence that the game draws from the same seed.
  RandomStream random(~test.Host().seed);
  const double end = 60.0 * test.Options().minutes.value_or(1);
  while (test.Seconds() < end) {
    const double nextShot = std::min(end, test.Seconds() + kSecondsPerShot);
    while (test.Seconds() < nextShot) DoAnything(test, random);
    test.Shoot("monkey");
  }
  return {};
}

}  // namespace playtest
