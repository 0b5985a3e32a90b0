#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "framework/kit/palette.h"
#include "pilot/pilot.h"
#include "pilot/players.h"
#include "pilot/test_edition.h"
#include "service/zavad_save.h"
#include "story/common/set_work.h"
#include "story/common/story_mode.h"
#include "story/radazoz/common/additions_sheet.h"
#include "story/radazoz/long_numbers.h"
#include "story/radazoz/radazoz_sums.h"
#include "story/radazoz/vovoro_zedezevorir/bonds.h"
#include "story/radazoz/vovoro_zedezevorir/controller.h"

namespace vorby::radazoz::vovoro_zedezevorir {
namespace {

constexpr char kScene[] = "Levels/Radazoz/VovoroZedezevorir/Stage1";
constexpr char kAtYourLevel[] = "Levels/Radazoz/VovoroZedezevorir/Stage2";
/// Seconds that a net takes to reach the flock, near enough.
constexpr float kNetFlight = 0.35f;

/// Works out the bond on the card, or the sum of a topic.
std::string AnswerOnTheCard(const Pilot& pilot) {
  const std::vector<SeenText> places = pilot.TextsOn("Place");
  if (places.size() != 3) return AnswerTo(pilot.Read("Question"));
  // As the card writes its numbers, "10,000".
  const auto value = [](const std::string& shown) { return std::stoi(Replace(shown, ",", "")); };
  const std::string a = places[0].text, b = places[1].text, c = places[2].text;
  return WithCommas(a == "?" ? value(c) - value(b) : value(a) - value(b));
}

std::optional<SeenText> SignShowing(const Pilot& pilot, const std::string& wanted, bool wrong = false) {
  for (const SeenText& sign : pilot.TextsOn("Sign")) {
    if ((sign.text == wanted) != wrong && sign.area.centre().y < 13) return sign;
  }
  return std::nullopt;
}

/// Aims ahead of the bird with that number, as far as the flock will move while the net flies, and fires.
bool ShootAt(Pilot& pilot, const std::string& number) {
  const std::optional<SeenText> before = SignShowing(pilot, number);
  if (!before) return false;
  pilot.Wait(0.1f);
  const std::optional<SeenText> now = SignShowing(pilot, number);
  if (!now) return false;
  const float speed = (now->area.centre().x - before->area.centre().x) / 0.1f;
  pilot.TapAt({now->area.centre().x + speed * (kNetFlight + 0.1f), 8});
  // The button may be away a moment after the last shot, and the clock may end the game meanwhile.
  pilot.WaitUntil([&] { return pilot.GameOver() || pilot.CanTap("Fire"); }, 5);
  if (pilot.GameOver()) return false;
  pilot.TapIfThere("Fire");
  pilot.Wait(0.6f);
  return true;
}

int PlayNettingEveryAnswer(Pilot& pilot) {
  constexpr int kMostLooks = 20000;
  int shots = 0;
  for (int looks = 0; !pilot.GameOver(); ++looks) {
    if (looks > kMostLooks) throw std::runtime_error("the game does not end");
    if (ShootAt(pilot, AnswerOnTheCard(pilot))) {
      ++shots;
    } else {
      pilot.Wait(0.2f);
    }
  }
  return shots;
}

// Both stages play alike.
const ScenePlayer kPlayer("Levels/Radazoz/VovoroZedezevorir/", [](Pilot& pilot) {
  pilot.Tap("Play");
  PlayNettingEveryAnswer(pilot);
});

TEST(VovoroZedezevorir, NettingEveryAnswerEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene);
  EXPECT_TRUE(pilot.Sees("cannon to aim"));
  pilot.Tap("Play");
  PlayNettingEveryAnswer(pilot);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_t01")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_t01"));
}

// The sheet's longest numbers widen the birds' signs, which spread the flock so that they keep apart, and stay whole
// and easy to read.
TEST(VovoroZedezevorir, AMillionCountedOnOrBackIsWrittenWholeOnTheSigns) {
  const auto shoot = [](Pilot& pilot) {
    if (!ShootAt(pilot, AnswerOnTheCard(pilot))) pilot.Wait(0.2f);
  };
  // Once the flock has flown in to its slots.
  EXPECT_THAT(FaultsOnLongNumbers(kScene, "Sign", shoot, {"cut-off", "small-text", "overlap"}, 4), testing::IsEmpty());
}

TEST(VovoroZedezevorir, AFlockLeftAloneStealsTheTreasureAndEndsTheGame) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.KeyDown("shift");  // keeps the idle pause away
  pilot.WaitUntil([&] { return pilot.GameOver(); }, 290);
  EXPECT_EQ(pilot.Score(), 0);
}

TEST(VovoroZedezevorir, AWrongBirdCostsTwentyAndKeepsTheQuestion) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Wait(4);
  const std::string answer = AnswerOnTheCard(pilot);
  // The wrong bird farthest from the right one, so that a net that reaches its neighbour is still wrong; a net that
  // misses as the flock turns is fired again.
  for (int shot = 0; shot < 10 && pilot.Score() == 0; ++shot) {
    const std::optional<SeenText> right = SignShowing(pilot, answer);
    ASSERT_TRUE(right);
    std::optional<SeenText> wrong;
    for (const SeenText& sign : pilot.TextsOn("Sign")) {
      const float far = Distance(sign.area.centre(), right->area.centre());
      if (sign.text != answer && sign.area.centre().y < 13 &&
          (!wrong || far > Distance(wrong->area.centre(), right->area.centre()))) {
        wrong = sign;
      }
    }
    ASSERT_TRUE(wrong);
    ShootAt(pilot, wrong->text);
    pilot.Wait(1);
  }
  EXPECT_EQ(pilot.Score(), -20);
  EXPECT_EQ(AnswerOnTheCard(pilot), answer);
}

// Between flocks the birds wait above the tallest screen, so that none hangs its number over the top bar.
TEST(VovoroZedezevorir, BirdsWaitingForTheNextFlockAreOutOfSightOnTheTallestScreen) {
  Pilot pilot(kScene, {.width = 1024, .height = 768});
  pilot.Tap("Play");
  pilot.Wait(4);
  // Until a net catches the answer: one fired as the flock turns at the edge may catch a neighbour instead.
  bool netted = false;
  for (int look = 0; look < 200 && !netted; ++look) {
    const int before = pilot.Score();
    if (!ShootAt(pilot, AnswerOnTheCard(pilot))) pilot.Wait(0.2f);
    netted = pilot.Score() > before;
  }
  ASSERT_TRUE(netted);
  int waiting = 0;
  for (int frame = 0; frame < 240; frame += 4) {
    pilot.Step(4);
    for (const Ref<BirdAi>& bird : FindAll<BirdAi>()) {
      if (bird->Active || bird->flight != BirdAi::Flight::None) continue;
      ++waiting;
      ASSERT_FALSE(Screen().Overlaps(bird->sign.number->bounds())) << "frame " << frame;
    }
  }
  EXPECT_GT(waiting, 0);
}

TEST(VovoroZedezevorir, TheSecondStageOnTheMapAsksFromTheSheetAtThePupilsLevel) {
  Pilot pilot;
  story::OpenFromStoryMode(pilot, kAdditionApp, "Vovoro Zedezevorir: Stage 2", kAtYourLevel);
  pilot.Tap("Play");
  pilot.Wait(4);
  EXPECT_LE(std::stoi(Replace(AnswerOnTheCard(pilot), ",", "")), 10) << pilot.Read("Question");
  PlayNettingEveryAnswer(pilot);
  EXPECT_GE(pilot.Score(), 800);
}

TEST(VovoroZedezevorir, AMultiplicationHomeworkAsksItsTopicAndHandsInItsAnswers) {
  Pilot pilot;
  const TestEdition& edition = UseTestEdition();
  PlayTopic(pilot, kScene, "mult6", "1");
  pilot.Wait(4);
  EXPECT_TRUE(Contains(pilot.Read("Question"), " × 6 =")) << pilot.Read("Question");
  PlayNettingEveryAnswer(pilot);
  const TopicInfoHolder& tally = edition.answers().topics.at(0);
  EXPECT_EQ(tally.topic_key, "mult6");
  EXPECT_GE(tally.num_correct * 50 - (tally.num_asked - tally.num_correct) * 20, 800);
}

TEST(VovoroZedezevorirBonds, GrowWithTheScoreAndBecomeTensToAHundred) {
  struct Case {
    int bond;
    bool positive;
    int score;
    int sum0, sum1, sum2;
    bool tens;
  };
  for (const Case& c : {Case{3, true, 0, 3, 7, 10, false},
                        {3, false, 0, 10, 3, 7, false},
                        {4, false, 100, 110, 4, 106, false},
                        {2, true, -300, 2, 8, 10, false},
                        {6, true, 1900, 1960, 40, 2000, true}}) {
    const BondSum sum = SetNumbers(c.bond, c.positive, c.score, 100);
    EXPECT_EQ(sum.sum[0], c.sum0) << c.score;
    EXPECT_EQ(sum.sum[1], c.sum1) << c.score;
    EXPECT_EQ(sum.sum[2], c.sum2) << c.score;
    EXPECT_EQ(sum.multipleOfTen, c.tens) << c.score;
    EXPECT_EQ(c.positive ? sum.sum[0] + sum.sum[1] : sum.sum[0] - sum.sum[1], sum.sum[2]) << c.score;
  }
}

TEST(VovoroZedezevorirBonds, AFormationShowsTheAnswerOnceAndNoLabelTwice) {
  RandomSource random(8);
  for (int score = 0; score < 2000; score += 50) {
    for (int bond = 1; bond <= 5; ++bond) {
      const BondSum sum = SetNumbers(bond, score % 100 == 0, score, 50);
      const int at = random.Range(0, kBirds);
      const std::vector<std::string> labels = BondLabels(sum, at, random);
      EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()).size(), size_t{kBirds});
      EXPECT_EQ(labels[at], WithCommas(sum.answer()));
      EXPECT_EQ(std::count(labels.begin(), labels.end(), labels[at]), 1);
    }
  }
  const std::vector<std::string> decimals =
      radazoz::AdditionQuestion{.answer = 30, .decimal = true}.Options(kBirds, random);
  EXPECT_EQ(decimals.front(), "0.3");
  // Each written, as the answer is, to one place.
  for (const std::string& label : decimals) EXPECT_EQ(label.size() - label.find('.'), 2u) << label;
}

TEST(VovoroZedezevorir, TheSunOverAHighHorizonShinesBelowTheHudNotBehindItsButtons) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  // The sun stays put away for a moment after the start page that covered it has gone.
  pilot.Wait(1.5f);
  const Ref<Object> sun = Find("Sun");
  ASSERT_TRUE(sun);
  // The sun itself, not the faint glow round it.
  float top = INFINITY;
  for (const Ref<Sprite>& part : sun->GetAllInChildren<Sprite>()) top = std::min(top, part->bounds().max.y);
  EXPECT_LT(top, kit::kTopBarFoot);
}

}  // namespace
}  // namespace vorby::radazoz::vovoro_zedezevorir
