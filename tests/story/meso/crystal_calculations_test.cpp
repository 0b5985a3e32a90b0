/*
 * Plays the factor pair game by what the screen shows: Pairs works out the pairs from the question
 * and the slots, and Connect drags a gem to both ends of one. Slot numbers belong to a round, so
 * the pairs are read again for each.
 */
#include <gtest/gtest.h>

#include "pilot/pilot.h"

namespace vorby::meso {
namespace {

constexpr char kScene[] = "Levels/Meso/CrystalCalculations/Stage1";
constexpr float kSecondsPerGem = 4;

using Pair = std::pair<Ref<Label>, Ref<Label>>;

/// The slots across from each other whose numbers make the total, or that do not.
std::vector<Pair> Pairs(Pilot& pilot, bool right = true) {
  const std::string question = pilot.Read("Question");
  // The total is the question's last word; stoi skips the space in front of it.
  const int total = std::stoi(question.substr(question.rfind(' ')));
  std::vector<Pair> pairs;
  for (const SeenText& left : pilot.TextsOn("LeftSlot")) {
    for (const SeenText& other : pilot.TextsOn("RightSlot")) {
      // For a total of 20, 4 and 5 are listed when `right` is true, 4 and 6 when it is false.
      if ((std::stoi(left.text) * std::stoi(other.text) == total) == right) pairs.push_back({left.label, other.label});
    }
  }
  return pairs;
}

void Connect(Pilot& pilot, const Pair& pair) {
  for (const Ref<Label>& number : {pair.first, pair.second}) {
    pilot.Wait(kSecondsPerGem);
    pilot.Drag(Find("Gem"), number->parent());
  }
}

TEST(CrystalCalculations, ConnectingEveryFactorPairEarnsThreeGems) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  while (!pilot.GameOver()) {
    for (const Pair& pair : Pairs(pilot)) Connect(pilot, pair);
    pilot.Key("return");
    pilot.Wait(3);
  }
  EXPECT_GE(pilot.Score(), 800);
}

TEST(CrystalCalculations, AWrongWireCostsPointsAndARightPairScoresOnlyOnce) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  Connect(pilot, Pairs(pilot, false)[0]);
  pilot.Tap("Submit");
  EXPECT_EQ(pilot.Score(), -30);

  const Pair pair = Pairs(pilot)[0];
  // The first time earns 30, which lifts -30 to 0; the second must add nothing.
  for (int time = 0; time < 2; ++time) {
    Connect(pilot, pair);
    pilot.Tap("Submit");
    EXPECT_EQ(pilot.Score(), 0);
    EXPECT_TRUE(pilot.Sees("Connect 2 more factor pairs to continue"));
    pilot.TapAt(pilot.Where(pair.first->parent()));
  }

  pilot.Wait(3);
  // Both ends are in the left column, which costs no points and makes no pair.
  Connect(pilot, {Pairs(pilot)[0].first, Pairs(pilot)[1].first});
  pilot.Tap("Submit");
  EXPECT_EQ(pilot.Score(), 0);
  EXPECT_TRUE(pilot.Sees("Connect 3 more factor pairs to continue"));
}

}  // namespace
}  // namespace vorby::meso
