/*
 * Shows the size of the bundle against the configured maximum and switches between the normal look
 * and the full one. Each change of the count also restarts a short pop of the number.
 */
#include "battle/hands/collector_counter.h"

#include <array>

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "game_data/game_config.h"

namespace battle {
namespace {

using game_data::GameConfig;

constexpr std::array kPopScales{0.8f, 1.2f, 1.0f};
constexpr float kPopStepSeconds = 0.2f;

}  // namespace

void CollectorCounter::Awake() {
  // Switching a look off leaves the other alone, so these two calls together hide both until the
  // first count arrives.
  ToggleMaxContent(false);
  ToggleNormalContent(false);
  _fields.maxCountTextField->SetText(fmt::format(" / {}", GameConfig::MaxCollectedUnitCount()));
}

void CollectorCounter::ChangeCount(int count) {
  // Reaching the maximum already counts as full: with a maximum of 10, 9 looks normal and 10 looks
  // full.
  if (count < GameConfig::MaxCollectedUnitCount()) {
    ToggleNormalContent(true);
  } else {
    ToggleMaxContent(true);
  }
  SetText(std::to_string(count));
}

void CollectorCounter::ShowKind(game_data::UnitTypes type) const {
  for (const auto& [kind, icon] : _fields.kindIcons) icon->SetActive(kind == type);
}

void CollectorCounter::SetText(std::string_view text) {
  _fields.textField->SetText(text);
  SceneObject& label = _fields.textField->Object();
  // Counts can change faster than the 0.6 seconds that a pop lasts, and two pops would fight over
  // the scale.
  tween::Kill(label);
  const TweenSequence pop = tween::Sequence(this);
  for (const float scale : kPopScales) pop.Append(tween::Scale(this, label, scale, kPopStepSeconds));
  // Ties the sequence to the label, by which the next Kill finds it.
  pop.SetTarget(label);
}

void CollectorCounter::ToggleMaxContent(bool toggle) const {
  if (toggle) _fields.normalContent->SetActive(false);
  _fields.maxContent->SetActive(toggle);
}

void CollectorCounter::ToggleNormalContent(bool toggle) const {
  if (toggle) _fields.maxContent->SetActive(false);
  _fields.normalContent->SetActive(toggle);
}

}  // namespace battle
