#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "engine/core/strings.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/zudezodez/clock_reading.h"
#include "story/zudezodez/voda_zivivarida/controller.h"

namespace vorby::zudezodez::voda_zivivarida {
namespace {

constexpr char kScene[] = "Levels/Zudezodez/VodaZivivarida/Stage1";
constexpr float kBetweenTaps = 0.2f;
constexpr float kThinkingSeconds = 1.5f;
/// How far ahead of Vorby an obstacle is when a child jumps it.
constexpr float kJumpFrom = 3;

/// "two hundred and forty": the English number words as the scan says them.
int NumberFromWords(const std::vector<std::string>& words) {
  static const std::map<std::string, int> kWords = [] {
    const char* units[] = {"zero",     "one",     "two",     "three",     "four",     "five",    "six",
                           "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                           "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    const char* tens[] = {"twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    std::map<std::string, int> words;
    for (int n = 0; n < 20; ++n) words[units[n]] = n;
    for (int t = 0; t < 8; ++t) {
      words[tens[t]] = 20 + 10 * t;
      for (int u = 1; u < 10; ++u) words[std::string(tens[t]) + "-" + units[u]] = 20 + 10 * t + u;
    }
    return words;
  }();
  int number = 0;
  for (const std::string& word : words) {
    if (word == "hundred") {
      number *= 100;
    } else if (word != "and") {
      number += kWords.at(word);
    }
  }
  return number;
}

/// What the scan says, in the pupil's own reckoning.
GemQuestion ReadScan(Pilot& pilot) {
  const std::vector<std::string> lines = Split(pilot.Read("scantext"), "\n");
  EXPECT_TRUE(lines.back().ends_with(".")) << lines.back();
  std::vector<std::string> words = Split(lines.back().substr(0, lines.back().size() - 1), " ");
  const std::string direction = words.back(), unit = words[words.size() - 2];
  words.resize(words.size() - 2);
  constexpr const char* kUnits[] = {"second", "minute", "hour", "day", "week", "month", "year"};
  GemQuestion question;
  question.amount = NumberFromWords(words);
  question.ahead = direction == "ahead";
  for (int i = 0; i < kTimeTypes; ++i) {
    if (unit.starts_with(kUnits[i])) question.unit = static_cast<TimeType>(i);
  }
  return question;
}

/// The unit to answer in and the amount in it, worked out as a child does.
std::pair<int, int> WorkOut(const GemQuestion& question) {
  switch (question.unit) {
    case TimeType::Seconds:
      return {1, question.amount / 60};
    case TimeType::Minutes:
      return {0, question.amount * 60};
    case TimeType::Hours:
      return {1, question.amount * 60};
    case TimeType::Days:
      return {2, question.amount * 24};
    case TimeType::Weeks:
      return {3, question.amount * 7};
    case TimeType::Months:
      return {6, question.amount / 12};
    case TimeType::Years:
      return {5, question.amount * 12};
  }
  return {0, 0};
}

/// Works out the scan's answer and travels by it, choosing the unit before typing the amount or after it.
/// The level's time may run out at any step; the child then stops, with the end page up.
void Travel(Pilot& pilot, bool unitFirst = true) {
  pilot.Wait(kThinkingSeconds);
  if (pilot.GameOver()) return;
  const GemQuestion question = ReadScan(pilot);
  const auto [unit, amount] = WorkOut(question);
  if (unitFirst) pilot.Tap("Unit" + std::to_string(unit));
  for (const char digit : std::to_string(amount)) {
    pilot.Wait(kBetweenTaps);
    if (pilot.GameOver()) return;
    pilot.Tap(std::string("Key") + digit);
  }
  if (!unitFirst) {
    EXPECT_EQ(pilot.Read("Counter"), std::to_string(amount));
    pilot.Wait(kBetweenTaps);
    if (pilot.GameOver()) return;
    pilot.Tap("Unit" + std::to_string(unit));
  }
  EXPECT_TRUE(pilot.Read("Counter").starts_with(std::to_string(amount) + " "));
  pilot.Wait(kBetweenTaps);
  if (!pilot.GameOver()) pilot.Tap(question.ahead ? "Forwards" : "Backwards");
}

float VorbyX() { return Find("Vorby")->position().x; }

/// Walks Vorby to a place with one finger on the arrow, letting go to jump what is in the way.
void WalkTo(Pilot& pilot, float x) {
  if (pilot.GameOver()) return;
  const float direction = x > VorbyX() ? 1 : -1;
  const Vec2 arrow = pilot.Where(Find(direction > 0 ? "Right" : "Left"));
  pilot.Press(arrow);
  for (int frames = 0; !pilot.GameOver() && (x - VorbyX()) * direction > 0.3f; frames += 2) {
    ASSERT_LT(frames, 60 * 40) << "Vorby never reached " << x;
    bool inTheWay = false;
    for (const Ref<Obstacle>& obstacle : FindAll<Obstacle>()) {
      if (!obstacle->active()) continue;
      const float ahead = (obstacle->position().x - VorbyX()) * direction;
      if (ahead > kJumpFrom - 0.3f && ahead < kJumpFrom + 0.3f) inTheWay = true;
    }
    if (inTheWay) {
      pilot.Release();
      if (pilot.GameOver()) return;
      pilot.Tap("Jump");
      pilot.WaitUntil([&] { return pilot.GameOver() || std::abs(Find("Vorby")->localPosition().y - 3.2f) < 0.01f; }, 3);
      pilot.Wait(0.1f);
      if (pilot.GameOver()) return;
      pilot.Press(arrow);
    }
    pilot.Step(2);
  }
  pilot.Release();
}

void FetchTheGem(Pilot& pilot) {
  pilot.WaitUntil([&] { return Shown("OutsidePanel") || pilot.GameOver(); }, 5);
  if (pilot.GameOver()) return;
  const Ref<Object> gem = Find("Gem(Clone)");
  ASSERT_TRUE(gem);
  WalkTo(pilot, gem->position().x);
  pilot.WaitUntil([&] { return !Find("Gem(Clone)") || pilot.GameOver(); }, 3);
  WalkTo(pilot, 6);
  if (!pilot.GameOver()) pilot.Tap("Enter");
}

TEST(VodaZivivarida, TravellingRightAndFetchingEveryGemEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  pilot.Wait(0.5f);
  // Play begins inside the machine with the first gem's distance already on its display.
  EXPECT_THAT(pilot.Read("scantext"), testing::HasSubstr("\n"));
  pilot.Wait(2);
  while (!pilot.GameOver()) {
    const int before = pilot.Score();
    Travel(pilot);
    FetchTheGem(pilot);
    if (!pilot.GameOver()) ASSERT_EQ(pilot.Score(), before + 15 + 45);
  }
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_TRUE(pilot.Sees("You Win!"));
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_c13")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_c13"));
}

TEST(VodaZivivarida, AGemPaysOnceAndOnlyForVorby) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Wait(2.5f);
  pilot.Tap("Scan");
  Travel(pilot);
  pilot.WaitUntil([] { return Shown("OutsidePanel"); }, 5);
  EXPECT_EQ(pilot.Score(), 15);
  const Ref<Object> gem = Find("Gem(Clone)");
  // Something else that moves onto it, such as an obstacle, takes nothing.
  const Ref<Obstacle> obstacle = FindAll<Obstacle>().front();
  obstacle->SetActive(true);
  AddKinematicBody(obstacle);
  obstacle->SetPosition(gem->position());
  pilot.Step(3);
  EXPECT_EQ(pilot.Score(), 15);
  EXPECT_TRUE(Find("Gem(Clone)"));
  obstacle->SetActive(false);
  // Vorby touches it again and again while it goes.
  const Vec3 onTheGem{gem->position().x, Find("Vorby")->position().y, 0};
  for (int touch = 0; touch < 4; ++touch) {
    Find("Vorby")->SetPosition(onTheGem + Vec3{touch % 2 ? 2.f : 0.f, 0, 0});
    pilot.Step(3);
  }
  pilot.WaitUntil([] { return !Find("Gem(Clone)"); }, 3);
  EXPECT_EQ(pilot.Score(), 15 + 45);
}

// The keys look ready from the start because they are: the amount may come before its unit. The ways through time are
// in sight from the start too, grey while there is nothing to travel by, and then they take the machine nowhere.
TEST(VodaZivivarida, TheAmountCanBeTypedBeforeItsUnitIsChosen) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Wait(2.5f);
  pilot.Tap("Scan");
  const std::string asked = pilot.Read("scantext");
  pilot.Tap("Forwards");
  pilot.Tap("Key4");
  pilot.Tap("Backwards");
  pilot.Wait(2);
  EXPECT_EQ(pilot.Read("scantext"), asked);
  EXPECT_EQ(pilot.Read("Counter"), "4");
  EXPECT_EQ(pilot.Score(), 0);
  pilot.Tap("Clear");
  Travel(pilot, false);
  pilot.WaitUntil([] { return Shown("OutsidePanel"); }, 5);
  EXPECT_EQ(pilot.Score(), 15);
}

TEST(VodaZivivarida, ClearingTheKeypadWhileTheMachineTravelsChangesNothing) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Wait(2.5f);
  pilot.Tap("Scan");
  Travel(pilot);
  const std::string typed = pilot.Read("Counter");
  pilot.Tap("Delete");
  pilot.Tap("Clear");
  EXPECT_EQ(pilot.Read("Counter"), typed);
  pilot.WaitUntil([] { return Shown("OutsidePanel"); }, 5);
  EXPECT_EQ(pilot.Score(), 15);
}

TEST(VodaZivivarida, EachUnitIsAnsweredInItsPairAndInTheRightDirection) {
  const GemQuestion threeDays{3, TimeType::Days, true};
  EXPECT_TRUE(IsRight(threeDays, 72, TimeType::Hours, true));
  EXPECT_FALSE(IsRight(threeDays, 72, TimeType::Hours, false));
  EXPECT_FALSE(IsRight(threeDays, 3, TimeType::Days, true));
  EXPECT_FALSE(IsRight(threeDays, 4320, TimeType::Minutes, true));
  EXPECT_EQ(Converted({120, TimeType::Seconds, true}), 2);
  EXPECT_EQ(Converted({36, TimeType::Months, true}), 3);
  EXPECT_EQ(Converted({4, TimeType::Weeks, true}), 28);
  EXPECT_EQ(Converted({2, TimeType::Years, true}), 24);
  RandomSource random(9);
  for (int i = 0; i < 500; ++i) {
    const GemQuestion question = RandomQuestion(random);
    const int answer = Converted(question);
    EXPECT_GE(answer, 1);
    EXPECT_LE(answer, 240);
    EXPECT_TRUE(IsRight(question, answer, AnswerUnit(question.unit), question.ahead));
  }
}

}  // namespace
}  // namespace vorby::zudezodez::voda_zivivarida
