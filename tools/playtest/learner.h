#pragma once

#include "playtest/novice.h"

namespace playtest {

/// A first-timer who has been through the tutorial. Its limits are the novice's, written down so that they cannot
/// drift: a thought of 1.5 to 3 s before each gesture, a finger at 400 px/s, one aim at what it sees and one look again
/// after 0.4 s, and only what the screen shows. To those it adds what the tutorial taught:
/// - it opens the crates that it sees, as the novice does;
/// - when its gold buys something at the castle, it taps the castle and buys one or two things, with a thought before
///   each, and takes the cheapest that it can pay, as a first-timer would;
/// - while a wall of its ring is marked in danger, its bunches go to that wall, and it does not go shopping.
/// Between battles it buys the permanent upgrades that its diamonds pay for; the campaign does that for it.
class Learner final : public Novice {
 public:
  using Novice::Novice;

  void Act(Playtest& test) override;

 private:
  bool Shop(Playtest& test);
  Ref<battle::CityWall> Target() const override;
};

}  // namespace playtest
