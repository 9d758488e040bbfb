/*
 * Runs one row of the table: it shows a competitor and, during a climb, either counts its place or
 * scrolls downwards. StartMoving stores a motion that Update uses up frame by frame; once the time
 * has run out, the next Update clears it and prints the final place. SetIsPlayer must come before
 * SetOuterFrame and UpdatePosition, since both act on that flag.
 */
#include "app_shell/leaderboard/leaderboard_competitor_element.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/time/time.h"
#include "engine/tween/tween.h"

namespace app_shell {

void LeaderboardCompetitorElement::OnAttached() {
  Widget::OnAttached();
  _initialAnchorPosition = Rectangle().AnchoredPosition();
}

void LeaderboardCompetitorElement::SetData(std::string_view competitorName, int competitorPosition,
                                           Asset<Sprite> competitorFlag) {
  _fields.playerNameText->SetText(competitorName);
  _fields.countryFlag->SetSprite(std::move(competitorFlag));
  ShowPosition(competitorPosition);
}

// Place 0 and below hide the content, as for the row above a player who is first.
void LeaderboardCompetitorElement::ShowPosition(int position) {
  _position = position;
  _fields.playerPositionText->SetText(fmt::format("#{}", position));
  _fields.content->SetActive(position > 0);
}

void LeaderboardCompetitorElement::SetIsPlayer(bool isPlayer) {
  SetElementMask(!isPlayer);
  _isPlayer = isPlayer;
}

void LeaderboardCompetitorElement::SetElementMask(bool isOpen) const {
  _fields.outerFrame->SetMaskable(isOpen);
  _fields.background->SetMaskable(isOpen);
}

void LeaderboardCompetitorElement::SetOuterFrame(bool isFirstPosition) const {
  _fields.outerFrame->Object().SetActive(_isPlayer);
  _fields.outerFrame->SetSprite(isFirstPosition ? _fields.outerFrameForFirstPosition
                                                : _fields.outerFrameForNonFirstPosition);
}

void LeaderboardCompetitorElement::UpdatePosition(int newPosition, float duration) {
  if (!_isPlayer) {
    // The text keeps the old place until the row wraps round or comes to rest.
    _position = newPosition;
    return;
  }
  _count = tween::Value(this, _position, newPosition, duration, [this](int position) { ShowPosition(position); });
  _count.SetEase(Ease::Linear);
}

void LeaderboardCompetitorElement::StartMoving(float moveAmount, float duration, float lowerBoundYAxisPosition,
                                               float upperBoundYAxisPosition) {
  // The duration is a divisor, so it must be above zero.
  _motion = {.speed = moveAmount / duration,
             .secondsLeft = duration,
             .lowerBound = lowerBoundYAxisPosition,
             .upperBound = upperBoundYAxisPosition};
}

void LeaderboardCompetitorElement::Reset() {
  _motion.reset();
  _count.Kill();
  // A climb can be dropped while the player's row is still enlarged.
  Object().SetLocalScale(Vec3(1));
  Rectangle().SetAnchoredPosition(_initialAnchorPosition);
}

void LeaderboardCompetitorElement::Update() {
  if (!_motion) return;
  if (_motion->secondsLeft > 0) {
    // The last step is cut to the time left, so a long frame cannot carry the row past its target.
    const float seconds = std::min(Time::Delta(), _motion->secondsLeft);
    _motion->secondsLeft -= seconds;
    Descend(*_motion, seconds);
    return;
  }
  _motion.reset();
  SetElementMask(true);
  ShowPosition(_position);
}

// The motion comes by value, so the loop keeps its bounds even if a listener clears the stored
// one. The upper bound must lie above the lower one, or the loop would not end.
void LeaderboardCompetitorElement::Descend(Motion motion, float seconds) {
  float height = Rectangle().AnchoredPosition().y - motion.speed * seconds;
  Rectangle().SetAnchoredPosition({0, height});
  // A long frame can take a fast row round more than once.
  while (height <= motion.lowerBound) {
    // With bounds of -138.75 and 138.75, a row that sinks to -150 comes back in at 127.5.
    height += motion.upperBound - motion.lowerBound;
    Rectangle().SetAnchoredPosition({0, height});
    _sentToTop.Invoke(*this);
  }
}

}  // namespace app_shell
