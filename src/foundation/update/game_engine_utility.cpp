/*
 * Holds the frame clock in one shared state that `ReadClock` overwrites from the engine's time.
 * The setters write that same state, so a value set by hand lasts until the next reading.
 */
#include "foundation/update/game_engine_utility.h"

#include "engine/core/class_state.h"
#include "engine/time/time.h"

namespace foundation {
namespace {

struct State {
  float deltaTime = 0;
  float frameCount = 0;
  float time = 0;
};

}  // namespace

float GameEngineUtility::DeltaTime() { return ClassState<State>().deltaTime; }

void GameEngineUtility::SetDeltaTime(float seconds) { ClassState<State>().deltaTime = seconds; }

float GameEngineUtility::FrameCount() { return ClassState<State>().frameCount; }

void GameEngineUtility::SetFrameCount(float count) { ClassState<State>().frameCount = count; }

float GameEngineUtility::CTime() { return ClassState<State>().time; }

void GameEngineUtility::SetCTime(float seconds) { ClassState<State>().time = seconds; }

void GameEngineUtility::ReadClock() {
  SetDeltaTime(Time::Delta());
  // A float holds whole numbers exactly up to 16777216, about 77 hours at 60 frames a second.
  SetFrameCount(static_cast<float>(Time::FrameCount()));
  SetCTime(static_cast<float>(Time::Now()));
}

}  // namespace foundation
