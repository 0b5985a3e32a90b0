#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "engine/platform/preferences.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "pilot/covering.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/common/pin_aiming.h"
#include "story/common/pin_board.h"
#include "story/vevuzi/common/roman.h"
#include "story/vevuzi/rivadoza_zevo/controller.h"
#include "story/vevuzi/rivadoza_zevo/eggs.h"
#include "story/vevuzi/roman_reading.h"
#include "texts/language.h"

namespace vorby::vevuzi::rivadoza_zevo {
namespace {

constexpr char kScene[] = "Levels/Vevuzi/EggcitingEggs/Stage1";
constexpr float kThinkingSeconds = 2.5f;
/// A coconut and an egg meet when their centres come this near.
constexpr float kReach = 1.0f;

/// The answer to the question on the card, worked out from the numeral that follows "numeral".
std::string AnswerTo(const std::string& question) {
  const size_t from = question.find("numeral ") + 8;
  const std::string numeral = question.substr(from, question.find(' ', from) - from);
  EXPECT_FALSE(numeral.empty()) << question;
  return std::to_string(FromRoman(numeral));
}

using story::CollectAndSubmit;
using story::Collected;
using story::Meeting;
using story::SeenPin;

/// The eggs still whole, as the child sees them.
std::vector<SeenPin> Eggs(Pilot& pilot) {
  std::vector<SeenPin> eggs;
  const Ref<Object> nest = Find("QUESTION");
  if (!nest) return eggs;
  for (const Ref<story::NumberPin>& egg : nest->GetAllInChildren<story::NumberPin>()) {
    if (!egg->struck()) eggs.push_back({egg->value(), pilot.Where(egg)});
  }
  return eggs;
}

std::optional<Meeting> FirstPinMet(const std::vector<SeenPin>& pins, Vec2 from, float degrees) {
  return story::FirstPinMet(pins, from, degrees, kReach);
}

/// Aims at an egg with one of the digits still wanted, as squarely as it can; with none in reach, at whatever lies in
/// the way.
void AimFor(Pilot& pilot, const std::string& wanted) {
  const std::vector<SeenPin> eggs = Eggs(pilot);
  const Vec2 pivot = pilot.Where(Find("Catapult"));
  // An egg with a wanted digit, or else the one in the way of the nearest such egg, to clear the way to it.
  std::vector<float> wantedXs;
  for (const SeenPin& egg : eggs) {
    if (wanted.find(static_cast<char>('0' + egg.digit)) != std::string::npos) wantedXs.push_back(egg.at.x);
  }
  float best = 0, fittest = 1e9f;
  for (float degrees = -60; degrees <= 60; degrees += 0.5f) {
    const Vec2 ball =
        pivot + Vec2{std::sin(degrees * kRadiansPerDegree), -std::cos(degrees * kRadiansPerDegree)} * 0.45f;
    const std::optional<Meeting> met = FirstPinMet(eggs, ball, degrees);
    if (!met) continue;
    const SeenPin& egg = eggs[met->pin];
    const bool isWanted = wanted.find(static_cast<char>('0' + egg.digit)) != std::string::npos;
    float away = 100;
    for (const float x : wantedXs) away = std::min(away, std::abs(x - egg.at.x));
    const float fit = met->miss + (isWanted ? 0 : 10 + away);
    if (fit < fittest) {
      best = degrees;
      fittest = fit;
    }
  }
  pilot.Drag(Vec2{pivot.x, 13.8f}, Vec2{pivot.x + best / story::kAimDegreesPerUnit, 13.8f}, 0.3f);
  pilot.Wait(0.3f);
}

/// Aims, fires, and waits for the coconut to come down.
void ShootFor(Pilot& pilot, const std::string& wanted) {
  AimFor(pilot, wanted);
  if (pilot.GameOver()) return;
  pilot.Tap("Fire");
  pilot.Wait(0.5f);
  pilot.WaitUntil([&] { return pilot.GameOver() || Find("ballz")->childCount() == 0; }, 20);
  pilot.Wait(0.3f);
}

void AnswerOne(Pilot& pilot) {
  const std::string question = pilot.Read("Question");
  if (question.empty()) return pilot.Wait(0.5f);
  const std::string answer = AnswerTo(question);
  pilot.Wait(kThinkingSeconds);
  CollectAndSubmit(pilot, question, answer, [&](const std::string& missing) { ShootFor(pilot, missing); });
}

TEST(RivadozaZevo, ReadingEveryNumeralAndCrackingItsDigitsEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  while (!pilot.GameOver()) AnswerOne(pilot);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_TRUE(pilot.Sees("You Win!"));
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_pr14")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_pr14"));
}

/// Plays from the start of the game once in each language.
void InEveryLanguage(const std::function<void(Pilot&)>& play) {
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(kLanguages[language].englishName);
    Pilot pilot;
    pilot.Open(kScene, [&] { prefs::SetInt("UserLanguage", language); });
    pilot.StartPlaying();
    play(pilot);
  }
}

/// The box of advice that shows, when one alone shows.
Ref<Object> TheOneHint() {
  const std::vector<std::string> showing = BoxesShowing();
  EXPECT_EQ(showing.size(), 1u) << testing::PrintToString(showing);
  return showing.size() == 1 ? Find(showing.front()) : Ref<Object>();
}

TEST(RivadozaZevo, TheFirstHintBesideTheKeysTakesNoMoreThanTwoLinesInAnyLanguage) {
  // The column between the question and the buttons is narrow: a long first hint there stood three lines tall.
  InEveryLanguage([](Pilot& pilot) {
    pilot.Wait(1);
    const Ref<Object> box = TheOneHint();
    ASSERT_TRUE(box);
    EXPECT_LE(box->GetInChildren<Label>()->lineCount(), 2);
  });
}

TEST(RivadozaZevo, TheLaterHintsLieBetweenTheLowestEggsAndTheCartWhereverItStandsInEveryLanguage) {
  // Laid on the cart's strip, they covered the cart pushed under them, and longer words made way onto eggs or keys.
  InEveryLanguage([](Pilot& pilot) {
    const auto expectClear = [&](const std::string& step) {
      SCOPED_TRACE(step);
      // Time for the box to look round it again.
      pilot.Wait(2.5f);
      const Ref<Object> box = TheOneHint();
      ASSERT_TRUE(box);
      EXPECT_THAT(WhatItCovers(box), testing::IsEmpty());
      const Rect hint = box->Get<Panel>()->bounds();
      for (const Ref<story::NumberPin>& egg : Find("QUESTION")->GetAllInChildren<story::NumberPin>()) {
        if (egg->body->live()) EXPECT_FALSE(hint.Overlaps(egg->body->bounds())) << egg->path();
      }
    };
    std::optional<int> held;
    for (int shot = 0; shot < 10 && !held; ++shot) {
      ShootFor(pilot, "0123456789");
      for (int digit = 0; digit < 10 && !held; ++digit) {
        if (Collected(pilot, digit) > 0) held = digit;
      }
    }
    ASSERT_TRUE(held);
    // From one end of its track to the other.
    for (const float x : {1.5f, 11.f, 21.f}) {
      pilot.Drag(pilot.Where(Find("Cart")), Vec2{x, 1.2f}, 2.5f);
      expectClear(fmt::format("cracking eggs, the cart pushed towards x {}", x));
    }
    pilot.Tap("Key" + std::to_string(*held));
    expectClear("typing");
    pilot.Tap("Clear");
    expectClear("clearing");
  });
}

TEST(RivadozaZevo, AStepTakenBeforeItsTurnLeavesTheFirstStepsInStep) {
  // Clear tapped between aiming and the first shot left "Now tap Fire!" up over the keys as the digits came.
  Pilot pilot(kScene);
  pilot.Tap("Play");
  AimFor(pilot, "0123456789");
  ASSERT_TRUE(pilot.Sees("Now tap Fire!"));
  pilot.Tap("Clear");
  ShootFor(pilot, "0123456789");
  EXPECT_FALSE(pilot.Sees("Now tap Fire!"));
  EXPECT_TRUE(pilot.Sees("Crack the eggs with the answer's digits."));
}

TEST(RivadozaZevo, WritesRomanNumeralsLargestFirstWithTheSubtractivePairs) {
  for (const auto& [number, numeral] : std::vector<std::pair<int, std::string>>{{0, ""},
                                                                                {-3, ""},
                                                                                {1, "I"},
                                                                                {4, "IV"},
                                                                                {9, "IX"},
                                                                                {14, "XIV"},
                                                                                {40, "XL"},
                                                                                {99, "XCIX"},
                                                                                {444, "CDXLIV"},
                                                                                {999, "CMXCIX"},
                                                                                {1000, "M"},
                                                                                {1990, "MCMXC"},
                                                                                {1999, "MCMXCIX"},
                                                                                {2000, "MM"},
                                                                                {2020, "MMXX"},
                                                                                {4000, "MMMM"}}) {
    EXPECT_EQ(ToRoman(number), numeral) << number;
  }
  for (int number = 1; number <= 2020; ++number) ASSERT_EQ(FromRoman(ToRoman(number)), number);
}

TEST(RivadozaZevo, AsksNumbersTwiceAsOftenAsYearsAndPutsEachDigitOnItsOwnRowOfEggs) {
  RandomSource random(3);
  std::map<bool, int> kinds;
  for (int round = 0; round < 600; ++round) {
    const RomanQuestion question = DrawQuestion(random);
    ++kinds[question.year];
    EXPECT_TRUE(question.year ? question.number >= 1990 && question.number <= 2020
                              : question.number >= 1 && question.number <= 1000);
    EXPECT_EQ(question.numeral, ToRoman(question.number));
    const std::array<int, 4> pins = DrawAnswerPins(random);
    const std::array<int, kPins> digits = BoardDigits(random, question, pins);
    const std::string answer = question.answer();
    for (size_t i = 0; i < answer.size(); ++i) EXPECT_EQ(digits[pins[i]], answer[i] - '0');
  }
  EXPECT_NEAR(kinds[false], 400, 45);
  // The groups of eggs that each digit may lie in.
  RandomSource draws(8);
  std::array<std::pair<int, int>, 4> seen{{{99, -1}, {99, -1}, {99, -1}, {99, -1}}};
  for (int round = 0; round < 300; ++round) {
    const std::array<int, 4> pins = DrawAnswerPins(draws);
    for (int i = 0; i < 4; ++i) seen[i] = {std::min(seen[i].first, pins[i]), std::max(seen[i].second, pins[i])};
  }
  EXPECT_EQ(seen, (std::array<std::pair<int, int>, 4>{{{0, 1}, {2, 4}, {5, 7}, {8, 10}}}));
}

TEST(RivadozaZevo, EveryEggCanBeAimedAtAndACoconutPassesBetweenAnyTwo) {
  const std::array<Vec2, kPins> eggs = BoardLayout();
  for (int i = 0; i < kPins; ++i) {
    for (int j = i + 1; j < kPins; ++j) EXPECT_GE(Length(eggs[i] - eggs[j]), 2.3f) << i << ", " << j;
    bool aimable = false;
    for (float degrees = -60; degrees <= 60 && !aimable; degrees += 0.5f) {
      const std::optional<Meeting> met = FirstPinMet({{0, eggs[i]}}, {0, kLaunchAboveTopRow}, degrees);
      aimable = met && met->miss < 0.3f;
    }
    EXPECT_TRUE(aimable) << "egg " << i;
  }
}

TEST(RivadozaZevo, AWrongAnswerCostsTwentyFiveTypingStopsAtTheAnswersLengthAndClearGivesDigitsBack) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Tap("Submit");
  EXPECT_EQ(pilot.Score(), -25);
  const std::string answer = AnswerTo(pilot.Read("Question"));
  int total = 0;
  const auto count = [&] {
    total = 0;
    for (int digit = 0; digit < 10; ++digit) total += Collected(pilot, digit);
    return total;
  };
  while (count() < static_cast<int>(answer.size()) + 1) ShootFor(pilot, "0123456789");
  const int before = total, score = pilot.Score();
  // The keys' counts are read before typing, since each tap takes one away.
  std::array<int, 10> held{};
  for (int digit = 0; digit < 10; ++digit) held[digit] = Collected(pilot, digit);
  std::string typed;
  for (int digit = 0; digit < 10; ++digit) {
    for (int i = 0; i < held[digit] && typed.size() <= answer.size(); ++i) {
      pilot.Tap("Key" + std::to_string(digit));
      typed += static_cast<char>('0' + digit);
    }
  }
  // One more digit than the answer has was offered; the last was refused.
  ASSERT_EQ(typed.size(), answer.size() + 1);
  EXPECT_EQ(pilot.Read("Answer"), typed.substr(0, answer.size()));
  EXPECT_EQ(count(), before - static_cast<int>(answer.size()));
  if (pilot.Read("Answer") != answer) {
    pilot.Tap("Submit");
    EXPECT_EQ(pilot.Score(), score - 25);
    EXPECT_EQ(pilot.Read("Answer"), typed.substr(0, answer.size()));
  }
  pilot.Tap("Clear");
  EXPECT_EQ(pilot.Read("Answer"), "");
  EXPECT_EQ(count(), before);
}

TEST(RivadozaZevo, ACoconutInTheCartMakesASpecialShotThatSmashesEggsForSevenAndCrushesTheCart) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  // The pupil pushes the cart after each coconut as it comes down, from the moment it leaves the catapult, so that
  // one lands in it while there are still eggs to smash.
  const auto inFlight = [] { return Find("ballz")->childCount() ? Find("ballz")->Child(0) : Ref<Object>(); };
  for (int shot = 0; shot < 60 && !pilot.Sees("Special shot! Smash the eggs!"); ++shot) {
    AimFor(pilot, "0123456789");
    pilot.Tap("Fire");
    pilot.Step(2);
    for (Ref<Object> falling = inFlight(); falling && pilot.Where(falling).y > 1.6f; falling = inFlight())
      pilot.Drag(pilot.Where(Find("Cart")), Vec2{pilot.Where(falling).x, 1.2f}, 0.1f);
    pilot.WaitUntil([&] { return Find("ballz")->childCount() == 0; }, 20);
    pilot.Wait(0.2f);
  }
  ASSERT_TRUE(pilot.Sees("Special shot! Smash the eggs!"));
  // Its banner springs up above the cart, under the eggs that it is about to smash, and no hint shows beside it.
  const Rect banner = Find("PowerUp(Clone)")->GetInChildren<Panel>()->bounds();
  for (const Ref<story::NumberPin>& egg : Find("QUESTION")->GetAllInChildren<story::NumberPin>()) {
    if (!egg->struck()) EXPECT_FALSE(banner.Overlaps(egg->body->bounds())) << egg->path();
  }
  EXPECT_THAT(BoxesShowing(), testing::IsEmpty());
  pilot.Wait(3);
  const int score = pilot.Score();
  const size_t eggs = Find("QUESTION")->GetAllInChildren<story::NumberPin>().size();
  AimFor(pilot, "0123456789");
  pilot.Tap("Fire");
  pilot.Step(20);
  ASSERT_EQ(Find("ballz")->childCount(), 1);
  const Ref<Object> coconut = Find("ballz")->Child(0);
  EXPECT_GT(coconut->localScale().x, 1.8f);
  while (coconut && pilot.Where(coconut).y > 3) pilot.Step();
  const int smashed = static_cast<int>(eggs - Find("QUESTION")->GetAllInChildren<story::NumberPin>().size());
  EXPECT_GT(smashed, 0);
  EXPECT_EQ(pilot.Score() - score, 7 * smashed);

  // Were it to drop into the cart, the cart would be crushed for two seconds, and the coconut would go on down.
  auto& game = dynamic_cast<EggcitingEggsSettings&>(*GenericSettings::Current());
  if (coconut) game.Caught(coconut->Get<story::PinBall>(), true);
  const Vec2 cart = pilot.Where(Find("Cart"));
  const Vec2 aside = cart + Vec2{cart.x > 11 ? -4.f : 4.f, 0};
  pilot.Drag(cart, aside, 0.5f);
  EXPECT_EQ(pilot.Where(Find("Cart")).x, cart.x);
  pilot.WaitUntil([&] { return Find("ballz")->childCount() == 0; }, 20);
  EXPECT_FALSE(game.specialShot());
  pilot.Wait(2);
  pilot.Drag(cart, aside, 0.5f);
  EXPECT_NE(pilot.Where(Find("Cart")).x, cart.x);
}

}  // namespace
}  // namespace vorby::vevuzi::rivadoza_zevo
