#include <gtest/gtest.h>

#include <set>

#include "pilot/players.h"
#include "story/meso/action_games.h"
#include "story/meso/vada_revirav/questions.h"
#include "story/meso/vada_revirav/walkers.h"

namespace vorby::meso::vada_revirav {
namespace {

constexpr char kScene[] = "Levels/Meso/VadaRevirav/Stage1";

int AnswerTo(const std::string& question) {
  const std::vector<int> numbers = NumbersIn(question);
  return Contains(question, "set") ? numbers.at(1) / numbers.at(0) * numbers.at(2) : ValueOf(question);
}

/// How little a child likes to set foot there.
float Dislike(Cell cell, Cell goal) {
  float dislike = IsAltar(cell) && cell != goal ? 1000 : 1;
  for (const Ref<Security>& guardian : FindAll<Security>()) {
    const bool harmless = !guardian->awake() || guardian->statue->flash != kClear;
    if (!harmless) dislike += 30 * std::max(0.f, 1.6f - Distance(guardian->position(), PlaceOf(cell)) / kCellSize);
  }
  return dislike;
}

/// The first step of the least disliked route.
Way WayTo(Cell from, Cell goal) {
  const auto index = [](Cell cell) { return cell.row * kColumns + cell.column; };
  std::vector<float> cost(kRows * kColumns, INFINITY);
  cost[index(goal)] = 0;
  Way first = Way::Up;
  std::vector<Cell> reached{goal};
  for (size_t i = 0; i < reached.size(); ++i) {
    const Cell cell = reached[i];
    const float onward = cost[index(cell)] + Dislike(cell, goal);
    for (Way way : kWays) {
      const Cell next = Next(cell, way);
      if (!IsOpen(cell, way) || onward >= cost[index(next)]) continue;
      cost[index(next)] = onward;
      reached.push_back(next);
      if (next == from) first = Reverse(way);
    }
  }
  return first;
}

Cell NearestCell(Vec2 place) {
  const std::vector<Cell> cells = AllCells();
  return *std::min_element(cells.begin(), cells.end(),
                           [&](Cell a, Cell b) { return Distance(PlaceOf(a), place) < Distance(PlaceOf(b), place); });
}

void WalkToTheAltars(Pilot& pilot) {
  constexpr float kThinkingSeconds = 3;
  std::string question;
  float askedAt = 0;
  while (!pilot.GameOver() && !Find("stopbox")) {
    if (pilot.Read("Question") != question) askedAt = SceneTime();
    question = pilot.Read("Question");
    Cell goal = kVorbyStart;
    for (const SeenText& altar : pilot.TextsOn("Answer")) {
      const bool known = SceneTime() > askedAt + kThinkingSeconds && std::stoi(altar.text) == AnswerTo(question);
      if (known) goal = NearestCell(altar.area.centre());
    }
    const Vec2 here = pilot.Where(Find("Walker"));
    const Cell cell = NearestCell(here);
    pilot.TapAt(here + (PlaceOf(Next(cell, WayTo(cell, goal))) - PlaceOf(cell)) * 0.3f);
    pilot.Step(3);
  }
  pilot.WaitUntil([&] { return pilot.GameOver(); }, 60);
}

const ScenePlayer kPlayer(kScene, [](Pilot& pilot) {
  pilot.Tap("Play");
  WalkToTheAltars(pilot);
});

TEST(VadaRevirav, WalkingToTheRightAltarsEarnsThreeGems) {
  Pilot pilot(kScene);
  PlayToTheEnd(pilot);
  EXPECT_GE(pilot.Score(), 800);
}

TEST(VadaRevirav, HomeworkAsksItsTopicAndTheFourthCatchEndsTheGame) {
  Pilot pilot;
  PlayAsTask(pilot, kScene, "mult6", "1");
  EXPECT_TRUE(Contains(pilot.Read("Question"), "x 6"));
  for (int catches = 0; catches < 4; ++catches) {
    EXPECT_FALSE(pilot.GameOver());
    FindFirst<Security>()->ReturnTo(FindFirst<FatVorby>()->cell());
    pilot.Step(2);
  }
  EXPECT_TRUE(pilot.GameOver());
}

TEST(VadaRevirav, VorbyReappearsAwayFromTheGuardiansEvenWhenTheyWatchTheWholeMaze) {
  RandomSource random;
  for (int i = 0; i < 200; ++i) {
    const Cell cell = AvaliableSpawn({{3, 7}}, random);
    EXPECT_GE(CellsBetween(cell, {3, 7}), kNear);
    for (Cell altar : kAltarCells) EXPECT_GT(CellsBetween(cell, altar), cell.row == altar.row ? 1 : 0);
  }
  const std::vector<Cell> guardians{{3, 3}, {3, 7}, {3, 11}};
  const Cell cell = AvaliableSpawn(guardians, random);
  for (Cell guardian : guardians) EXPECT_GT(CellsBetween(cell, guardian), 2);
}

TEST(VadaRevirav, EveryQuestionHasItsAnswerAndThreeOtherNumbers) {
  Pilot pilot;
  RandomSource random;
  for (int score = 0; score < 1000; score += 3) {
    const story::NumberProblem problem = GenerateQuestion(score, score % 5, random);
    EXPECT_EQ(problem.answer, AnswerTo(problem.text)) << problem.text;
    std::set<int> numbers(problem.wrong.begin(), problem.wrong.end());
    numbers.insert(problem.answer);
    EXPECT_EQ(numbers.size(), 4);
  }
}

}  // namespace
}  // namespace vorby::meso::vada_revirav
