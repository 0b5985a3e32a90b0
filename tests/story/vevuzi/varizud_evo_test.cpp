#include <gtest/gtest.h>

#include <regex>

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "pilot/pilot.h"
#include "story/vevuzi/varizud_evo/controller.h"

namespace vorby::vevuzi::varizud_evo {
namespace {

constexpr char kScene[] = "Levels/Vevuzi/VarizudEvo/Stage1";

TEST(VarizudEvoPaintings, LineCountAndDigits) {
  // Within 2 of the number is right, as 48.5 is for 50; 47.9 is not.
  EXPECT_TRUE(MarkIsRight(50, 48.5f));
  EXPECT_TRUE(MarkIsRight(50, 52));
  EXPECT_FALSE(MarkIsRight(50, 47.9f));
  EXPECT_FLOAT_EQ(MarkedValue(kLineLength), 100);
  EXPECT_FLOAT_EQ(MarkedValue(kLineLength * 0.47f), 47);
  EXPECT_EQ(Total({}), 0);
  EXPECT_EQ(Total({Worth::Hundred, Worth::None, Worth::Ten, Worth::One, Worth::Hundred, Worth::One, Worth::None,
                   Worth::Hundred}),
            312);
  for (const auto& [digits, shown] : {std::pair{Digits{1, 0, 5}, std::array<std::string, 3>{"1", "0", "5"}},
                                      {Digits{0, 0, 5}, {"", "", "5"}},
                                      {Digits{0, 9, 9}, {"", "9", "9"}},
                                      {Digits{0, 0, 0}, {"", "", "0"}}}) {
    EXPECT_EQ(Shown(digits), shown) << digits.value();
  }
  EXPECT_EQ(Change({9, 0, 0}, Place::Hundreds, 1).value(), 900);
  EXPECT_EQ(Change({0, 0, 0}, Place::Ones, -1).value(), 0);
  EXPECT_EQ(Change({0, 9, 9}, Place::Tens, -1).value(), 89);
  RandomSource random;
  for (int draw = 0; draw < 400; ++draw) {
    const int line = NewLineNumber(random), paint = NewPaintNumber(random);
    EXPECT_TRUE(line >= 0 && line <= 100) << line;
    EXPECT_TRUE(paint % 10 >= 1 && paint % 10 <= 3 && paint / 10 % 10 <= 3 && paint / 100 <= 3) << paint;
    EXPECT_LE(Total(NewSlots(random)), 800);
  }
}

Ref<Object> Vorby() { return Find("Vorby"); }

/// Holds an arrow button until Vorby gets there, as a child does.
void Hold(Pilot& pilot, const char* arrow, const std::function<bool()>& there) {
  pilot.Press(pilot.Where(Find(arrow)));
  pilot.WaitUntil(there, 20);
  pilot.Release();
  pilot.Wait(0.2f);
}

void WalkTo(Pilot& pilot, float x) {
  const float from = Vorby()->position().x;
  if (std::abs(from - x) < 0.3f) return;
  Hold(pilot, from < x ? "Right" : "Left", [&] { return std::abs(Vorby()->position().x - x) < 0.3f; });
}

void Climb(Pilot& pilot, float x, bool up) {
  WalkTo(pilot, x);
  const float from = Vorby()->position().y;
  Hold(pilot, up ? "Up" : "Down", [&] { return std::abs(Vorby()->position().y - from) > 3; });
  pilot.Wait(1.4f);
}

int NumberIn(const std::string& text) {
  std::smatch match;
  if (!std::regex_search(text, match, std::regex("\\d+"))) throw std::runtime_error("no number in " + text);
  return std::stoi(match[0]);
}

/// Taps the line where the number lies, working out the place from the marks 0 and 100 that the child sees.
void MarkTheLine(Pilot& pilot, int number) {
  Vec2 zero, hundred;
  for (const SeenText& seen : pilot.TextsOn("Line")) {
    if (seen.text == "0") zero = seen.area.centre();
    if (seen.text == "100") hundred = seen.area.centre();
  }
  // The task, once it is the task: a line across most of the stage, its numbers big enough to read.
  EXPECT_GT(hundred.x - zero.x, 18);
  for (const SeenText& seen : pilot.TextsOn("Line")) EXPECT_GE(seen.area.size().y, 0.55f) << seen.text;
  const float x = zero.x + (hundred.x - zero.x) * static_cast<float>(number) / 100;
  pilot.TapAt({x, zero.y + 1.1f});
}

/// Counts the paintings worth 100, 10 and 1 on the open card.
std::array<int, 3> CountPaintings(Ref<Object> card) {
  std::array<int, 3> counts{};
  for (const Ref<Object>& child : card->children()) {
    if (child->name() == "100p") ++counts[0];
    if (child->name() == "10p") ++counts[1];
    if (child->name() == "1p") ++counts[2];
  }
  return counts;
}

void SetDigits(Pilot& pilot, int number) {
  constexpr const char* kPlaces[] = {"Hundreds", "Tens", "Ones"};
  const int digits[] = {number / 100, number / 10 % 10, number % 10};
  for (int i = 0; i < 3; ++i) {
    for (int n = 0; n < digits[i]; ++n) pilot.Tap(std::string("Plus") + kPlaces[i]);
  }
}

void Paint(Pilot& pilot, int number) {
  const Ref<Object> rock = Find("Question")->FindChild("Card/Rock");
  const Vec2 middle = pilot.Where(rock);
  const int digits[] = {number / 100, number / 10 % 10, number % 10};
  constexpr const char* kPots[] = {"Pot 100", "Pot 10", "Pot 1"};
  for (int i = 0; i < 3; ++i) {
    for (int n = 0; n < digits[i]; ++n) {
      const Vec2 spot = middle + Vec2{-7.f + 2.6f * n + 8 * (i == 2), i == 0 ? 1.5f : -2.2f};
      pilot.Drag(pilot.Where(Find(kPots[i])), spot, 0.3f);
      pilot.Wait(0.3f);
    }
  }
}

/// Answers the open card's question, which reads `prompt`.
void Answer(Pilot& pilot, const std::string& prompt) {
  pilot.Wait(1);  // reads it
  if (Find("Question/Card/Line")) {
    MarkTheLine(pilot, NumberIn(prompt));
  } else if (Find("Question/Card/Rock")) {
    Paint(pilot, NumberIn(prompt));
    pilot.Tap("Submit");
  } else {
    const std::array<int, 3> counts = CountPaintings(Find("Question")->FindChild("Card"));
    SetDigits(pilot, 100 * counts[0] + 10 * counts[1] + counts[2]);
    pilot.Tap("Submit");
  }
  pilot.Wait(0.5f);
}

/// Walks to the unfinished painting at that place on Vorby's ledge, reads its question on the sign, which asks
/// nothing while he walks, opens it and answers what the sign asked, which the card that opens asks too.
void FinishPaintingAt(Pilot& pilot, float x) {
  EXPECT_FALSE(Find("Next question/Sign"));
  WalkTo(pilot, x);
  for (const Ref<Painting>& painting : FindAll<Painting>()) {
    if (std::abs(painting->position().x - x) < 0.5f && painting->position().y > Vorby()->position().y &&
        painting->position().y < Vorby()->position().y + 4) {
      const std::string asked = pilot.Read("Next question");
      pilot.Tap(painting);
      pilot.WaitUntil([] { return static_cast<bool>(Find("Question")); }, 2);
      EXPECT_FALSE(Find("Next question/Sign"));
      EXPECT_EQ(pilot.Read("Prompt"), asked);
      Answer(pilot, asked);
      return;
    }
  }
  throw std::runtime_error("no painting there");
}

TEST(VarizudEvo, FinishingEveryPaintingInTheCaveReachesThreeGems) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  for (const float x : {9.f, 14.5f, 20.f}) FinishPaintingAt(pilot, x);
  Climb(pilot, 24.5f, true);
  for (const float x : {18.5f, 12.f}) FinishPaintingAt(pilot, x);
  Climb(pilot, 4.5f, true);
  for (const float x : {13.5f, 19.5f}) FinishPaintingAt(pilot, x);
  pilot.WaitUntil([&] { return pilot.GameOver(); }, 200);
  EXPECT_GE(pilot.Score(), 800);
}

TEST(VarizudEvo, AFarPaintingStaysShutAWrongAnswerCosts25AndTheSpongeWipesAPaintingOff) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const auto paintingAt = [](float x) {
    for (const Ref<Painting>& painting : FindAll<Painting>()) {
      if (std::abs(painting->position().x - x) < 0.5f && painting->position().y < 6) return painting;
    }
    throw std::runtime_error("no painting there");
  };
  pilot.Tap(paintingAt(20));
  pilot.Wait(0.5f);
  EXPECT_FALSE(Find("Question"));

  // The number line: a wrong mark stays, with a cross, and the next tap marks again.
  WalkTo(pilot, 9);
  pilot.Tap(paintingAt(9));
  pilot.Wait(0.5f);
  const int number = NumberIn(pilot.Read("Prompt"));
  MarkTheLine(pilot, number < 50 ? number + 10 : number - 10);
  pilot.Wait(0.5f);
  EXPECT_EQ(pilot.Score(), -25);
  EXPECT_TRUE(Find("Question/Card/Line/Wrong mark"));
  MarkTheLine(pilot, number);
  pilot.Wait(0.5f);
  EXPECT_EQ(pilot.Score(), 75);
  EXPECT_FALSE(Find("Question"));

  // The paint pots: one pot too many, wiped off with the sponge, then right.
  WalkTo(pilot, 20);
  pilot.Tap(paintingAt(20));
  pilot.Wait(0.5f);
  const int target = NumberIn(pilot.Read("Prompt"));
  Paint(pilot, target);
  const Vec2 extra = pilot.Where(Find("Question/Card/Rock")) + Vec2{6, 2.6f};
  pilot.Drag(pilot.Where(Find("Pot 10")), extra, 0.3f);
  pilot.Wait(0.3f);
  pilot.Tap("Submit");
  pilot.Wait(0.5f);
  EXPECT_EQ(pilot.Score(), 50);
  pilot.Drag(pilot.Where(Find("Sponge")), extra, 0.3f);
  pilot.Wait(0.3f);
  pilot.Tap("Submit");
  pilot.Wait(0.5f);
  EXPECT_EQ(pilot.Score(), 150);
  EXPECT_FALSE(Find("Question"));
}

}  // namespace
}  // namespace vorby::vevuzi::varizud_evo
