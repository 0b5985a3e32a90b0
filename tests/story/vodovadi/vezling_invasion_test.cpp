#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <regex>
#include <set>

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/text/label.h"
#include "pilot/label_faults.h"
#include "pilot/picture_facts.h"
#include "pilot/pilot.h"
#include "pilot/players.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/vodovadi/vezling_invasion/controller.h"
#include "story/vodovadi/vezling_invasion/questions.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi::vezling_invasion {
namespace {

constexpr char kScene[] = "Levels/Vodovadi/VezlingInvasion/Stage1";
constexpr char kTable[] = "Vodovadi/VezlingInvasion";
constexpr float kCartHeight = 2.4f;  ///< where a finger taps the cart, above the ground

struct Read {
  int top, bottom;  ///< a whole number has no bottom
};

/// The numbers and fractions on the card's second line, in order.
std::vector<Read> Items(const std::string& question) {
  const std::string line = question.substr(question.find('\n') + 1);
  std::vector<Read> items;
  const std::regex item(R"((\d+)(?:/(\d+))?)");
  for (auto it = std::sregex_iterator(line.begin(), line.end(), item); it != std::sregex_iterator(); ++it) {
    items.push_back({std::stoi((*it)[1]), (*it)[2].matched ? std::stoi((*it)[2]) : 0});
  }
  return items;
}

/// The question's answer, worked out from the card and written as a Vezling's sign reads.
std::string WorkedOut(const std::string& question) {
  const std::vector<Read> n = Items(question);
  if (Contains(question, "highest common factor of")) return std::to_string(std::gcd(n.at(0).top, n.at(1).top));
  if (Contains(question, "Simplify")) {
    const int common = std::gcd(n.at(0).top, n.at(0).bottom);
    return fmt::format("{}/{}", n.at(0).top / common, n.at(0).bottom / common);
  }
  const int bottom = std::lcm(n.at(0).bottom, n.at(1).bottom);
  return fmt::format("{}/{} & {}/{}", n.at(0).top * bottom / n.at(0).bottom, bottom,
                     n.at(1).top * bottom / n.at(1).bottom, bottom);
}

std::optional<Vec2> SignShowing(const Pilot& pilot, const std::string& wanted, bool wrong = false) {
  for (const SeenText& text : pilot.Texts()) {
    if (text.label->object()->name() == "Answer" && !text.text.empty() && (text.text == wanted) != wrong) {
      return text.area.centre();
    }
  }
  return std::nullopt;
}

float CartX(const Pilot& pilot) { return pilot.Where(Find("Cart")).x; }

/// The x of goo that is about to land where the cart is, or anywhere it would drive through to get to `to`.
std::optional<float> GooAbove(const Pilot& pilot, float cart, std::optional<float> to = std::nullopt) {
  constexpr float kCartReach = 2.4f;
  const float from = std::min(cart, to.value_or(cart)) - kCartReach,
              upTo = std::max(cart, to.value_or(cart)) + kCartReach;
  for (const Ref<Object>& shot : Find("Shots")->children()) {
    const Vec2 at = pilot.Where(shot);
    if (shot->name() == "Goo(Clone)" && at.x > from && at.x < upTo && at.y > 1.4f && at.y < 7.5f) return at.x;
  }
  return std::nullopt;
}

/// Where the cart is clear of goo falling at that x: on the side away from it, unless the yard ends there.
float OutOfTheWay(float goo, float cart) {
  constexpr float kClear = 3.2f, kLeftEnd = 2.5f, kRightEnd = 29.5f;
  const float away = goo > cart ? goo - kClear : goo + kClear;
  if (away >= kLeftEnd && away <= kRightEnd) return away;
  return goo > cart ? goo + kClear : goo - kClear;
}

/// Drives the cart towards x, a frame or two at a time, without firing.
void DriveAndFireless(Pilot& pilot, float x, bool& holding) {
  const float gap = x - CartX(pilot);
  const Vec2 finger{std::clamp(x + (gap > 0 ? 2.05f : -2.05f), 0.2f, 31.8f), kCartHeight};
  holding ? pilot.MoveTo(finger) : pilot.Press(finger);
  holding = true;
  pilot.Step();
}

/// Where the right sign will be when a shot fired now reaches it: the Vezlings march on while the finger lets go,
/// taps and the shot climbs, and the gap between two Vezlings of the row below that it must pass through is narrow.
std::optional<float> Ahead(Pilot& pilot, const std::string& answer) {
  constexpr float kLeadSeconds = 0.3f;
  const auto first = SignShowing(pilot, answer);
  if (!first) return std::nullopt;
  pilot.Step();
  const auto then = SignShowing(pilot, answer);
  if (!then) return std::nullopt;
  return then->x + (then->x - first->x) / kFrameSeconds * kLeadSeconds;
}

/// Drives the cart under a sign, out of the way of goo, and fires once it is there. Returns whether it fired.
bool DriveAndFire(Pilot& pilot, float x, bool& holding, float within = 0.5f) {
  const float cart = CartX(pilot);
  if (const auto goo = GooAbove(pilot, cart)) {
    x = OutOfTheWay(*goo, cart);
  } else if (GooAbove(pilot, cart, x)) {
    // Goo is falling on the way there: wait for it to land.
    if (holding) pilot.Release(), holding = false;
    pilot.Wait(0.05f);
    return false;
  }
  const float gap = x - cart;
  if (std::abs(gap) > within) {
    // A finger just over two units ahead drives the cart on until it is under the sign.
    const Vec2 finger{std::clamp(x + (gap > 0 ? 2.05f : -2.05f), 0.2f, 31.8f), kCartHeight};
    holding ? pilot.MoveTo(finger) : pilot.Press(finger);
    holding = true;
    pilot.Wait(0.05f);
    return false;
  }
  if (holding) pilot.Release(), pilot.Wait(0.05f);
  holding = false;
  if (pilot.GameOver()) return false;  // the end menu lies over the cart
  pilot.TapAt({cart, kCartHeight});
  pilot.Wait(0.3f);
  return true;
}

/// Plays to the end as a child who knows the topic: reads each question, thinks, and shoots the right Vezling.
void ShootEveryAnswer(Pilot& pilot) {
  pilot.Tap("Play");
  std::string asked;
  bool holding = false;
  for (int step = 0; step < 20000 && !pilot.GameOver(); ++step) {
    const std::string question = pilot.Read("Question");
    if (question != asked) {
      asked = question;
      // Reading and working it out, with an eye on the goo.
      for (float thought = 0; thought < 2.5f && !pilot.GameOver(); thought += 0.05f) {
        if (const auto goo = GooAbove(pilot, CartX(pilot))) {
          DriveAndFire(pilot, OutOfTheWay(*goo, CartX(pilot)), holding);
        } else {
          if (holding) pilot.Release(), holding = false;
          pilot.Wait(0.05f);
        }
      }
      continue;
    }
    if (const auto sign = Ahead(pilot, WorkedOut(question))) {
      DriveAndFire(pilot, *sign, holding, 0.3f);
    } else {
      pilot.Wait(0.1f);  // the formation is still coming in
    }
  }
  if (holding) pilot.Release();
}

const ScenePlayer kPlayer(kScene, ShootEveryAnswer);

TEST(VezlingInvasion, ShootingEveryRightVezlingEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  EXPECT_TRUE(pilot.Sees("tap the cart to fire"));
  ShootEveryAnswer(pilot);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_f20")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_f20"));
}

TEST(VezlingInvasion, ASignOfStackedFractionsReadsAsWellAsOneOfNumbers) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  pilot.Wait(1);
  const std::string answers[] = {Shown(Fraction{18, 39}), Shown(FractionPair{{5, 12}, {7, 12}})};
  int written = 0;
  for (const Ref<Object>& drone : Find("Invaders")->children()) {
    if (!drone->activeSelf() || written == 2) continue;
    for (const Ref<Label>& sign : drone->GetAllInChildren<Label>()) {
      if (sign->object()->name() == "Answer") sign->text = answers[written++];
    }
  }
  ASSERT_EQ(written, 2);
  pilot.Step();
  EXPECT_EQ(LabelFaults(pilot), std::vector<std::string>{});
}

/// How fast the formation marches, in units a second, measured over a second of play.
float MarchSpeed(Pilot& pilot) {
  float fastest = 0;
  for (int sample = 0; sample < 4; ++sample) {
    Ref<Object> drone;
    for (const Ref<Object>& each : Find("Invaders")->children()) {
      if (each->activeSelf()) drone = each;
    }
    const Vec2 from = pilot.Where(drone);
    pilot.Wait(0.25f);
    fastest = std::max(fastest, std::abs(pilot.Where(drone).x - from.x) / 0.25f);
  }
  return fastest;
}

TEST(VezlingInvasion, ANewGameMarchesAtTheFirstSpeedAgain) {
  float first = 0;
  {
    Pilot pilot(kScene);
    pilot.Tap("Play");
    first = MarchSpeed(pilot);
    std::string asked;
    bool holding = false;
    while (pilot.Score() < 300) {
      if (const auto sign = SignShowing(pilot, WorkedOut(pilot.Read("Question")))) {
        DriveAndFire(pilot, sign->x, holding);
      } else {
        pilot.Wait(0.1f);
      }
    }
    if (holding) pilot.Release();
    EXPECT_GT(MarchSpeed(pilot), 1.8f * first) << "the march speeds up with the score";
  }
  Pilot again(kScene);
  again.Tap("Play");
  EXPECT_NEAR(MarchSpeed(again), first, 0.05f);
}

TEST(VezlingInvasion, TheFormationTurnsAtAnEdgeAsOneAndKeepsItsShape) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  std::vector<Ref<Invaders>> drones;
  for (const Ref<Object>& each : Find("Invaders")->children()) drones.push_back(each->Get<Invaders>());
  std::vector<float> shape;
  for (const Ref<Invaders>& drone : drones) {
    drone->speedMulti = 20;  // to reach the edge in a moment
    shape.push_back(drone->position().x - drones[0]->position().x);
  }
  pilot.WaitUntil([&] { return drones[0]->direction; }, 10);
  pilot.Wait(1);  // down a step and back the other way
  for (size_t i = 0; i < drones.size(); ++i) {
    EXPECT_TRUE(drones[i]->direction) << i;
    EXPECT_NEAR(drones[i]->position().x - drones[0]->position().x, shape[i], 0.2f) << i;
  }
}

TEST(VezlingInvasion, AWrongVezlingCostsTenAndLeavesTheQuestionAndTheOtherSigns) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const std::string question = pilot.Read("Question");
  const auto signs = [&] {
    std::multiset<std::string> shown;
    for (const SeenText& text : pilot.TextsOn("Invaders")) shown.insert(text.text);
    return shown;
  };
  const std::multiset<std::string> before = signs();
  bool holding = false;
  while (pilot.Score() == 0) DriveAndFire(pilot, SignShowing(pilot, WorkedOut(question), true)->x, holding);
  EXPECT_EQ(pilot.Score(), -10);
  EXPECT_EQ(pilot.Read("Question"), question);
  const std::multiset<std::string> after = signs();
  EXPECT_EQ(after.size(), before.size() - 1);
  EXPECT_TRUE(std::includes(before.begin(), before.end(), after.begin(), after.end()));
}

TEST(VezlingInvasion, ABlobOfGooHarmsTheCartOnceHoweverItWobblesUnderIt) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  Ref<Object> blob;
  pilot.WaitUntil([&] {
    for (const Ref<Object>& shot : Find("Shots")->children()) {
      if (shot->name() == "Goo(Clone)" && pilot.Where(shot).y > 6) blob = shot;
    }
    return static_cast<bool>(blob);
  });
  const float x = pilot.Where(blob).x;
  // Any other blob that lands on the way there or meanwhile is counted: a blob lands on the cart where it meets the
  // cart's body, around the stick that it fires from.
  std::set<Object*> landed;
  const auto countLanded = [&] {
    const Rect cart = Rect::Around(pilot.Where(Find("Stick")), {3.4f, 2.4f});
    for (const Ref<Object>& shot : Find("Shots")->children()) {
      if (shot->name() == "Goo(Clone)" && cart.Contains(pilot.Where(shot))) landed.insert(&*shot);
    }
  };
  bool holding = false;
  while (std::abs(CartX(pilot) - x) > 0.5f) {
    DriveAndFireless(pilot, x, holding);
    countLanded();
  }
  if (holding) pilot.Release();
  // In and out of its way, again and again, as it falls through.
  for (int wobble = 0; blob && pilot.Where(blob).y > 1.7f; ++wobble) {
    pilot.Press({CartX(pilot) + (wobble % 2 == 0 ? 2.3f : -2.3f), kCartHeight});
    for (int frame = 0; frame < 15; ++frame) {
      pilot.Step();
      countLanded();
    }
    pilot.Release();
  }
  EXPECT_GE(landed.size(), 1u);
  EXPECT_NEAR(pilot.Filled("HealthBar"), 1 - 0.2f * static_cast<float>(landed.size()), 0.001f);
}

TEST(VezlingInvasionQuestions, EachQuestionIsOneSentenceWithItsNumbersInPlaceInEveryLanguage) {
  const Question questions[] = {{.kind = Kind::HighestFactor, .pair = {12, 6, 6}},
                                {.kind = Kind::Simplify, .pair = {12, 6, 6}},
                                {.kind = Kind::CommonDenominator, .first = {1, 2}, .second = {1, 3}}};
  const char* english[] = {"What is the highest common factor of 6 and 12?",
                           "Simplify <frac=6/12> using the highest common factor.",
                           "Write <frac=1/2> and <frac=1/3> with the same denominator."};
  for (int language = 0; language < kLanguageCount; ++language) {
    TextReader::ChangeLanguage(language);
    for (int kind = 0; kind < 3; ++kind) {
      const std::string text = QuestionText(questions[kind], TableLine(kTable, kFactorQuestion + kind));
      if (language == kEnglish) EXPECT_EQ(text, english[kind]);
      EXPECT_FALSE(Contains(text, "{") || Contains(text, "\n") || Contains(text, "  ")) << text;
      EXPECT_TRUE(Contains(text, kind == 0 ? "12" : kind == 1 ? "<frac=6/12>" : "<frac=1/3>")) << text;
    }
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST(VezlingInvasionQuestions, AtFirstAskOnlyForHighestCommonFactorsOfSmallNumbers) {
  RandomSource random(5);
  for (int i = 0; i < 300; ++i) {
    const Question question = NewQuestion(0, kMostDrones, random);
    ASSERT_EQ(question.kind, Kind::HighestFactor);
    EXPECT_EQ(question.pair.larger % 3, 0);
    EXPECT_LE(question.pair.larger, 24);
    EXPECT_LT(question.pair.smaller, question.pair.larger);
    EXPECT_EQ(question.pair.factor, std::gcd(question.pair.larger, question.pair.smaller));
    EXPECT_GE(question.pair.factor, 3);
    EXPECT_LE(question.pair.factor, 12);
    EXPECT_EQ(question.answers.front(), std::to_string(question.pair.factor));
  }
}

TEST(VezlingInvasionQuestions, EveryVezlingCarriesADifferentAnswerEvenWhenNearbyNumbersRunOut) {
  RandomSource random(2);
  // A factor of 3 has only seven neighbours from 1 to 7; asking for more widens the range instead of never ending.
  std::vector<int> three = FactorAnswers(3, kMostDrones, random);
  std::sort(three.begin(), three.end());
  EXPECT_EQ(three, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  for (const int count : {kMostDrones, 9, 12}) {
    for (int factor = 3; factor <= 12; ++factor) {
      const std::vector<int> answers = FactorAnswers(factor, count, random);
      EXPECT_EQ(answers.front(), factor);
      EXPECT_EQ(std::set<int>(answers.begin(), answers.end()).size(), static_cast<size_t>(count));
    }
  }
  for (int score : {0, 500, 1000, 1400}) {
    for (int i = 0; i < 200; ++i) {
      const Question question = NewQuestion(score, kMostDrones, random);
      EXPECT_EQ(std::set<std::string>(question.answers.begin(), question.answers.end()).size(), 7u);
    }
  }
}

TEST(VezlingInvasionQuestions, NoWrongPairIsTheRightOneAtAnyScore) {
  const struct {
    Fraction first, second;
    FractionPair right;
  } cases[] = {
      {{1, 2}, {1, 3}, {{3, 6}, {2, 6}}},
      {{2, 5}, {3, 10}, {{4, 10}, {3, 10}}},
      {{3, 4}, {5, 6}, {{9, 12}, {10, 12}}},
  };
  for (const auto& each : cases) EXPECT_EQ(OverLowestDenominator(each.first, each.second), each.right);
  RandomSource random(11);
  // From 800 points some wrong pairs are guessed over the right denominator; a guess can no longer be right.
  for (const int score : {0, 800, 1000, 1200}) {
    for (int first = 2; first <= 5; ++first) {
      for (int second = 2; second <= 10; ++second) {
        if (second == first) continue;
        const Fraction a{random.Between(1, first - 1), first}, b{random.Between(1, second - 1), second};
        for (int i = 0; i < 20; ++i) {
          const std::vector<FractionPair> pool = WrongPairs(a, b, score, random);
          EXPECT_EQ(pool.size(), 8u);
          EXPECT_EQ(std::count(pool.begin(), pool.end(), OverLowestDenominator(a, b)), 0);
          for (const FractionPair& pair : pool) EXPECT_EQ(std::count(pool.begin(), pool.end(), pair), 1);
        }
      }
    }
  }
}

}  // namespace
}  // namespace vorby::vodovadi::vezling_invasion
