/*
 * Plays the maze game by steering the walker to the altar that shows the right answer while
 * keeping clear of the guardians. On each pass the player reads the question, chooses a goal, asks
 * for the cheapest way there, lets a last check turn it aside from a guardian, and taps a little
 * way in that direction. Nothing is planned beyond the next step, since the guardians move in
 * between. Separate tests cover catches, the choice of a spawn cell and the generated questions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "pilot/players.h"
#include "story/common/set_work.h"
#include "story/meso/action_games.h"
#include "story/meso/vada_revirav/questions.h"
#include "story/meso/vada_revirav/walkers.h"

namespace vorby::meso::vada_revirav {
namespace {

constexpr char kScene[] = "Levels/Meso/VadaRevirav/Stage1";

// A question about sets gives three numbers: 3 sets with 12 objects, asked for 5 sets, comes to 12
// / 3 * 5 = 20. Dividing first is exact only if the objects share out evenly among the sets. Fewer
// than three numbers make at() throw.
int AnswerTo(const std::string& question) {
  const std::vector<int> numbers = NumbersIn(question);
  return Contains(question, "set") ? numbers.at(1) / numbers.at(0) * numbers.at(2) : ValueOf(question);
}

Cell NearestCell(Vec2 place) {
  const std::vector<Cell> cells = AllCells();
  return *std::min_element(cells.begin(), cells.end(),
                           [&](Cell a, Cell b) { return Distance(PlaceOf(a), place) < Distance(PlaceOf(b), place); });
}

/// The cheapest routes from one cell to all the others.
class Routes {
 public:
  // The toll is paid on entering a cell, so the starting cell costs nothing. A cell is queued
  // again whenever a cheaper route to it turns up, which lets later improvements spread onwards.
  // This ends because tolls are positive and a cost is replaced only by a smaller one.
  Routes(
      Cell from, const std::function<float(Cell)>& toll = [](Cell) { return 1.f; }) {
    At(from).cost = 0;
    std::vector<Cell> reached{from};
    // The list grows inside the loop, hence the index and the copied cell: push_back may move the
    // elements and would leave an iterator or reference dangling.
    for (size_t i = 0; i < reached.size(); ++i) {
      const Cell cell = reached[i];
      for (Way way : kWays) {
        const Cell next = Next(cell, way);
        if (!IsOpen(cell, way) || At(cell).cost + toll(next) >= At(next).cost) continue;
        // Each cell inherits the first step of the route that reached it, so the caller learns
        // which way to set off without walking the route back. An unreached cell keeps an infinite
        // cost and Way::Up, and the starting cell keeps Way::Up too.
        At(next) = {At(cell).cost + toll(next), cell == from ? way : At(cell).first};
        reached.push_back(next);
      }
    }
  }

  struct Route {
    float cost = INFINITY;
    Way first = Way::Up;
  };
  Route& At(Cell cell) { return routes_[cell.row][cell.column]; }

 private:
  Route routes_[kRows][kColumns];
};

/// Keeps off the other altars, and off the cells that a guardian can reach first: the nearer they are, the more so.
Way WayTo(Cell from, Cell goal, bool wary) {
  Routes own(from);
  std::vector<Routes> guardians;
  for (const Ref<Security>& guardian : FindAll<Security>()) {
    if (wary && guardian->awake()) guardians.emplace_back(NearestCell(guardian->position().xy()));
  }
  const auto toll = [&](Cell cell) {
    // Another altar is made very dear rather than closed, so a goal that lies behind one still has
    // a route.
    float dislike = IsAltar(cell) && cell != goal ? 10'000 : 1;
    const float steps = own.At(cell).cost;
    for (Routes& guardian : guardians) {
      // Each guardian who could be there no later than one step after the walker adds a toll that
      // halves with every step of either. With the walker 2 steps away and the guardian 3, it is
      // 1000 / 2^5 = 31.25.
      if (guardian.At(cell).cost <= steps + 1) dislike += 1000 * std::exp2(-steps - guardian.At(cell).cost);
    }
    return dislike;
  };
  return Routes(from, toll).At(goal).first;
}

/// The fewest steps in which an awake guardian can reach the cell.
float GuardianSteps(Cell cell) {
  // Stays infinite when no guardian is awake, which Careful takes as a clear way.
  float fewest = INFINITY;
  for (const Ref<Security>& guardian : FindAll<Security>()) {
    if (guardian->awake()) fewest = std::min(fewest, Routes(NearestCell(guardian->position().xy())).At(cell).cost);
  }
  return fewest;
}

/// The way chosen, unless it steps next to a guardian: then, as a child does, the open way that keeps farthest from
/// them until the way ahead is clear.
Way Careful(Cell from, Way chosen, bool wary) {
  if (!wary || GuardianSteps(Next(from, chosen)) > 1) return chosen;
  Way safest = chosen;
  float farthest = GuardianSteps(Next(from, chosen));
  for (const Way way : kWays) {
    if (!IsOpen(from, way) || IsAltar(Next(from, way))) continue;
    // Only a strictly greater distance replaces the way chosen, so on a tie the walker keeps to
    // its route.
    if (const float steps = GuardianSteps(Next(from, way)); steps > farthest)
      std::tie(farthest, safest) = std::pair{steps, way};
  }
  return safest;
}

void WalkToTheAltars(Pilot& pilot) {
  constexpr float kThinkingSeconds = 3, kBoldSeconds = 4;
  std::string question;
  float askedAt = 0;
  while (!pilot.GameOver() && !Find("stopbox")) {
    // The clock restarts only when the wording changes.
    if (pilot.Read("Question") != question) askedAt = SceneTime();
    question = pilot.Read("Question");
    // Until three seconds have passed since the question changed, or while no altar shows its
    // answer, the walker heads for the starting cell.
    Cell goal = kVorbyStart;
    for (const SeenText& altar : pilot.TextsOn("Answer")) {
      const bool known = SceneTime() > askedAt + kThinkingSeconds && std::stoi(altar.text) == AnswerTo(question);
      if (known) goal = NearestCell(altar.area.centre());
    }
    // While the statue shows a flash, in the first four seconds of a question, the guardians are
    // left out of both the route and the last check.
    const bool bold = FindFirst<Security>()->statue->flash != kClear && SceneTime() < askedAt + kBoldSeconds;
    const Vec2 here = pilot.Where(Find("Walker"));
    const Cell cell = NearestCell(here);
    // The tap lands 0.3 of a cell's spacing from where the walker really stands, so it gives a
    // direction even when the walker is between two cells.
    pilot.TapAt(here + (PlaceOf(Next(cell, Careful(cell, WayTo(cell, goal, !bold), !bold))) - PlaceOf(cell)) * 0.3f);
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
  PlayTopic(pilot, kScene, "mult6", "1");
  EXPECT_TRUE(Contains(pilot.Read("Question"), "× 6"));
  for (int catches = 0; catches < 4; ++catches) {
    EXPECT_FALSE(pilot.GameOver());
    // The guardian is put on the walker's own cell, which makes a catch without a chase. The game
    // must still be running before each of the four.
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
    // A cell in an altar's row must be at least two cells from it, while in other rows it only has
    // to differ from the altar.
    for (Cell altar : kAltarCells) EXPECT_GT(CellsBetween(cell, altar), cell.row == altar.row ? 1 : 0);
  }
  // Three guardians spread along one row leave less room, so more than two cells from each is
  // enough here.
  const std::vector<Cell> guardians{{3, 3}, {3, 7}, {3, 11}};
  const Cell cell = AvaliableSpawn(guardians, random);
  for (Cell guardian : guardians) EXPECT_GT(CellsBetween(cell, guardian), 2);
}

TEST(VadaRevirav, EveryQuestionHasItsAnswerAndThreeOtherNumbers) {
  Pilot pilot;
  RandomSource random;
  // Scores from 0 to 999 in threes are paired with a second argument that runs through 0 to 4, as
  // 3 and 5 share no factor.
  for (int score = 0; score < 1000; score += 3) {
    const story::NumberProblem problem = GenerateQuestion(score, score % 5, random);
    EXPECT_EQ(problem.answer, AnswerTo(problem.text)) << problem.text;
    // The set drops duplicates, so a wrong number that repeats another or equals the answer leaves
    // fewer than four.
    std::set<int> numbers(problem.wrong.begin(), problem.wrong.end());
    numbers.insert(problem.answer);
    EXPECT_EQ(numbers.size(), 4);
  }
}

}  // namespace
}  // namespace vorby::meso::vada_revirav
