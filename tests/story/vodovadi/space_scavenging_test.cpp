#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "pilot/look_faults.h"
#include "pilot/pilot.h"
#include "pilot/players.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/vodovadi/space_scavenging/controller.h"
#include "story/vodovadi/space_scavenging/values.h"
#include "texts/language.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::vodovadi::space_scavenging {
namespace {

constexpr char kScene[] = "Levels/Vodovadi/SpaceScavenging/Stage1";
constexpr float kThrowSpeed = 10;  ///< units a second, as a child soon sees

/// "This rock's value is 3/12." or "... 45%.", in hundredths rounded as a cart shows them.
int Hundredths(const std::string& value) {
  std::string last = value.substr(value.rfind(' ') + 1);
  if (last.back() == '.') last.pop_back();
  if (last.back() == '%') return std::stoi(last);
  const std::vector<std::string> parts = Split(last, "/");
  return RoundHalfEven(100.0 * std::stoi(parts.at(0)) / std::stoi(parts.at(1)));
}

/// How a child writes that many hundredths as a decimal.
std::string Decimal(int hundredths) {
  std::string text = fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

Vec2 VorbyAt(const Pilot& pilot) { return pilot.Where(Find("Vorby")); }

void WalkTo(Pilot& pilot, Vec2 to) {
  pilot.TapAt(to);
  pilot.WaitUntil([&] { return Distance(VorbyAt(pilot), to) < 0.2f || pilot.GameOver(); }, 10);
}

std::optional<Vec2> CartShowing(const Pilot& pilot, const std::string& decimal) {
  for (const SeenText& text : pilot.Texts()) {
    if (text.label->object()->name() == "Decimal" && text.text == decimal) return text.area.centre();
  }
  return std::nullopt;
}

/// Where the cart will be when a rock thrown now gets there, and how many seconds the rock takes.
std::optional<std::pair<Vec2, float>> Aim(Pilot& pilot, const std::string& decimal) {
  const std::optional<Vec2> first = CartShowing(pilot, decimal);
  if (!first) return std::nullopt;
  pilot.Wait(0.1f);
  const std::optional<Vec2> second = CartShowing(pilot, decimal);
  if (!second) return std::nullopt;
  const Vec2 velocity = (*second - *first) / 0.1f, from = VorbyAt(pilot);
  Vec2 aim = *second;
  for (int round = 0; round < 4; ++round) aim = *second + velocity * (Distance(aim, from) / kThrowSpeed);
  return std::pair{aim, Distance(aim, from) / kThrowSpeed};
}

/// Throws at where the cart will be when the rock gets there. Returns whether it was delivered.
bool ThrowInto(Pilot& pilot, const std::string& decimal) {
  const auto aim = Aim(pilot, decimal);
  if (!aim) return false;
  const int before = pilot.Score();
  pilot.TapAt(aim->first);
  for (float waited = 0; waited < 2.5f && pilot.Score() == before; waited += 0.1f) pilot.Wait(0.1f);
  return pilot.Score() > before;
}

/// A rock that has come back and lies on the ground: where it is.
std::optional<Vec2> LyingRock(Pilot& pilot) {
  for (const Ref<Object>& rock : Find("Rocks")->children()) {
    if (!rock->active()) continue;
    const Vec2 at = pilot.Where(rock);
    pilot.Step();
    if (Distance(at, pilot.Where(rock)) < 0.001f && at.x < 20.5f && at.y < 13.4f) return at;
  }
  return std::nullopt;
}

/// How many rocks lie still on the ground.
int LyingRocks(Pilot& pilot) {
  std::vector<std::pair<Ref<Object>, Vec2>> places;
  for (const Ref<Object>& rock : Find("Rocks")->children()) {
    if (rock->active()) places.emplace_back(rock, pilot.Where(rock));
  }
  pilot.Step();
  return static_cast<int>(std::count_if(places.begin(), places.end(), [&](const auto& place) {
    const Vec2 at = place.second;
    return Distance(at, pilot.Where(place.first)) < 0.001f && at.x < 20.5f && at.y < 13.4f;
  }));
}

/// Plays as a child who knows the topic: walks to the mounds, digs, reads the rock's value and throws it into the
/// cart that shows the same decimal, picking up any rock that comes back.
void DeliverEveryRock(Pilot& pilot) {
  pilot.Tap("Play");
  std::vector<Vec2> mounds;
  for (const Ref<Object>& spot : Find("Spots")->children()) mounds.push_back(pilot.Where(spot));
  // Every rock is worth 60, and nothing is lost, so 600 points means that all ten are in.
  for (int step = 0; step < 400 && pilot.Score() < 60 * kRocks; ++step) {
    if (pilot.Sees("This rock's value is")) {
      const std::string decimal = Decimal(Hundredths(pilot.Read("Value")));
      pilot.Wait(2);  // working out the decimal
      if (!ThrowInto(pilot, decimal)) pilot.Wait(0.5f);
    } else if (const auto rock = LyingRock(pilot)) {
      WalkTo(pilot, *rock);
      pilot.Tap("Dig");
    } else if (!mounds.empty()) {
      const Vec2 at = VorbyAt(pilot);
      const auto nearest = std::min_element(mounds.begin(), mounds.end(),
                                            [&](Vec2 a, Vec2 b) { return Distance(a, at) < Distance(b, at); });
      const Vec2 mound = *nearest;
      mounds.erase(nearest);
      WalkTo(pilot, mound);
      pilot.Tap("Dig");
    } else {
      pilot.Wait(0.5f);
    }
    pilot.Wait(0.1f);
  }
  pilot.WaitUntil([&] { return pilot.GameOver(); }, 320);
}

const ScenePlayer kPlayer(kScene, DeliverEveryRock);

TEST(SpaceScavenging, DeliveringEveryRockQuicklyEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  EXPECT_TRUE(pilot.Sees("dig up each rock"));
  DeliverEveryRock(pilot);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_f16")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_f16"));
}

TEST(SpaceScavenging, PlayBeginsWithTheFirstRockDugUpAndACartToThrowItInto) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Step();
  ASSERT_TRUE(pilot.Sees("This rock's value is")) << "the first value to match is in sight at once";
  EXPECT_TRUE(CartShowing(pilot, Decimal(Hundredths(pilot.Read("Value")))).has_value());
  bool hinted = false;
  for (const SeenText& text : pilot.Texts()) {
    if (text.text.find("Tap the cart with the same value") == std::string::npos) continue;
    hinted = true;
    EXPECT_FALSE((Rect{{0, 0}, {20.5f, 13.4f}}).Overlaps(text.area)) << "the hint lies off the ground that Vorby walks";
  }
  EXPECT_TRUE(hinted);
}

TEST(SpaceScavenging, DiggingWhileHoldingARockKeepsTheRockInHand) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const auto blips = [&] {
    int shown = 0;
    for (const Ref<Object>& blip : Find("Radar/Blips")->children()) shown += blip->activeSelf();
    return shown;
  };
  std::vector<Vec2> mounds;
  for (const Ref<Object>& spot : Find("Spots")->children()) mounds.push_back(pilot.Where(spot));
  std::string held;
  for (const Vec2 mound : mounds) {
    WalkTo(pilot, mound);
    pilot.Tap("Dig");
    if (held.empty() && pilot.Sees("This rock's value is")) {
      held = pilot.Read("Value");
      EXPECT_EQ(blips(), kRocks - 1) << "the radar no longer shows the rock in Vorby's hands";
    }
  }
  ASSERT_FALSE(held.empty());
  EXPECT_EQ(pilot.Read("Value"), held);
  EXPECT_EQ(blips(), kRocks - 1) << "every other rock is still buried";
}

TEST(SpaceScavenging, ARockThatMissesScoresNothingAndComesBackToBePickedUp) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  for (const Ref<Object>& spot : Find("Spots")->children()) {
    WalkTo(pilot, pilot.Where(spot));
    pilot.Tap("Dig");
    if (pilot.Sees("This rock's value is")) break;
  }
  const std::string held = pilot.Read("Value");
  // Up into the empty sky, far from the train.
  pilot.TapAt({19.5f, 14.6f});
  pilot.Wait(2);
  EXPECT_EQ(pilot.Score(), 0);
  std::optional<Vec2> back;
  pilot.WaitUntil([&] { return (back = LyingRock(pilot)).has_value(); }, 15);
  EXPECT_LT(back->x, 20.5f) << "it lies on the asteroid";
  WalkTo(pilot, *back);
  pilot.Tap("Dig");
  EXPECT_EQ(pilot.Read("Value"), held);
}

// Rocks that miss come back to lie each in a place of its own, clear of the card that tells the value of the rock in
// hand: two thrown the same way came to rest on each other, and one under the card.
TEST(SpaceScavenging, RocksThatMissLieApartAndClearOfTheValueCard) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  std::vector<Vec2> mounds;
  for (const Ref<Object>& spot : Find("Spots")->children()) mounds.push_back(pilot.Where(spot));
  std::set<std::string> overlaps;
  for (int thrown = 0; thrown < 3; ++thrown) {
    ASSERT_TRUE(pilot.Sees("This rock's value is"));
    pilot.TapAt({19.5f, 14.6f});  // up into the empty sky, far from the train
    // The next rock in hand while the last one comes back.
    while (!pilot.Sees("This rock's value is") && !mounds.empty()) {
      WalkTo(pilot, mounds.back());
      mounds.pop_back();
      pilot.Tap("Dig");
    }
    pilot.WaitUntil([&] { return LyingRocks(pilot) == thrown + 1; }, 15);
    for (const std::string& fault : PlayFaultsNow(pilot)) {
      if (fault.starts_with("overlap")) overlaps.insert(fault);
    }
  }
  EXPECT_THAT(overlaps, testing::IsEmpty());
}

// "45%" ran from edge to edge of the pale face of a rock lying on the ground.
TEST(SpaceScavenging, TheWidestValuesKeepAMarginOnTheirRocksInEveryLanguage) {
  const SpacePercentages widest[] = {{45, 100}, {99, 100}, {45, 50}, {20, 25}};
  Pilot pilot;
  for (int language = 0; language < kLanguageCount; ++language) {
    TextReader::ChangeLanguage(language);
    pilot.Open(kScene);
    pilot.Tap("Play");
    // Each lies at rest on the ground, as a rock does that has come back after a miss.
    for (size_t i = 0; i < std::size(widest); ++i) {
      const Ref<Object> rock = Find("Rocks")->Child(static_cast<int>(i));
      rock->SetPosition({4 + 4.5f * static_cast<float>(i), 4, rock->position().z});
      rock->Get<SpaceRockReturn>()->label->text = NumberMarks(RockLabel(widest[i]));
      rock->SetActive(true);
    }
    pilot.Wait(0.5f);
    EXPECT_THAT(PlayFaultsNow(pilot), testing::Each(testing::Not(testing::HasSubstr("RockValue"))))
        << kLanguages[language].id;
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST(SpaceScavengingValues, RocksMatchCartsByTheDecimalThatTheCartsShow) {
  const struct {
    SpacePercentages value;
    int hundredths;
    const char* cart;
  } cases[] = {
      {{1, 3}, 33, "0.33"},  {{33, 100}, 33, "0.33"},  // the same decimal on a cart, so either rock scores in it
      {{2, 4}, 50, "0.5"},   {{50, 100}, 50, "0.5"},  {{20, 100}, 20, "0.2"},
      {{1, 8}, 12, "0.12"},  {{3, 8}, 38, "0.38"},  // halves to even
      {{8, 12}, 67, "0.67"}, {{5, 100}, 5, "0.05"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(each.value.hundredths(), each.hundredths) << each.value.top << "/" << each.value.bottom;
    EXPECT_EQ(CartLabel(each.hundredths), each.cart);
  }
  RandomSource random(4);
  for (int i = 0; i < 500; ++i) {
    const SpacePercentages value = NewValue(random);
    EXPECT_GT(value.top, 0);
    EXPECT_LT(value.top, value.bottom);
    if (value.percentage()) continue;
    EXPECT_LE(value.bottom, 50);
    EXPECT_EQ(100 * value.top % value.bottom, 0) << value.top << "/" << value.bottom << " has no cart equal to it";
  }
}

TEST(SpaceScavengingValues, EveryRockStillToBeDeliveredCanFindACart) {
  using Carts = std::vector<std::optional<int>>;
  const struct {
    const char* what;
    Carts carts;
    std::vector<bool> ready;
    std::vector<int> inPlay, buried;
    Carts expected;
  } cases[] = {
      {"a cart keeps its value while a rock has it", {50, 33}, {true, true}, {50}, {33}, {50, 33}},
      {"a filled cart that is ready takes the rock in hand", {std::nullopt, 33}, {true, true}, {75}, {33}, {75, 33}},
      {"a filled cart waits for its tick to go", {std::nullopt, 33}, {false, true}, {}, {33, 20}, {std::nullopt, 33}},
      {"a buried rock's cart gives way to the rock in hand", {20, 33}, {false, false}, {75}, {20, 33}, {75, 33}},
      {"a cart whose rocks are all delivered takes another", {50, 33}, {false, false}, {}, {33, 20}, {20, 33}},
      {"with nothing left to show a cart stays empty", {50, std::nullopt}, {true, true}, {50}, {}, {50, std::nullopt}},
  };
  RandomSource random;
  for (const auto& each : cases) {
    EXPECT_EQ(Relabelled(each.carts, each.ready, each.inPlay, each.buried, random), each.expected) << each.what;
  }
}

}  // namespace
}  // namespace vorby::vodovadi::space_scavenging
