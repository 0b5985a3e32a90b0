/*
 * Plays the nut game through a Pilot as a child would, and also checks its puzzle rules directly.
 * Look turns the screen into Stacks, numbering the nuts from 1 by the values that a NutValue
 * function reads off labels or speech. Solve searches copies of those Stacks with the game's own
 * CanMove and Move, and PlayThrough taps the resulting moves out on the From and To buttons. Taps
 * are only sent after waiting for Idle, since a move has to finish before the next choice can be
 * made.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <map>

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "framework/widgets/speech_handler.h"
#include "pilot/covering.h"
#include "pilot/label_faults.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/vodovadi/sorting_nuts/nuts.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi::sorting_nuts {
namespace {

using testing::IsEmpty;

constexpr char kScene[] = "Levels/Vodovadi/SortingNuts/Stage1";

TEST(SortingNuts, EveryPuzzleHasFourDifferentFractionsAndStartsSortedButUnsolved) {
  RandomSource random(7);
  for (int draw = 0; draw < 300; ++draw) {
    const Puzzle puzzle = DrawPuzzle(random);
    // Strictly rising neighbours are enough to prove that no two nuts of a puzzle share a value.
    for (int i = 1; i < kNuts; ++i)
      EXPECT_LT(kPool[puzzle.fractions[i - 1]].value(), kPool[puzzle.fractions[i]].value());
    EXPECT_FALSE(Solved(puzzle.stacks));
    int nuts = 0, feet = 0;
    for (const std::vector<int>& stack : puzzle.stacks) {
      nuts += static_cast<int>(stack.size());
      // A stack is listed from the foot up, so it is read backwards here: {4, 2, 1} is checked as
      // 1, 2, 4.
      EXPECT_TRUE(std::is_sorted(stack.rbegin(), stack.rend())) << "a larger nut on a smaller one";
      // Only nuts 3 and 4 pass this test, so a count of two means that each of them is the foot of
      // its own screw.
      if (!stack.empty() && stack.front() >= 3) ++feet;
    }
    EXPECT_EQ(nuts, kNuts);
    EXPECT_EQ(feet, 2) << "nuts 4 and 3 stand at the foot of two screws";
  }
  EXPECT_TRUE(SameValue({1, 2}, {2, 4}));
}

TEST(SortingNuts, TheNutsGrowAlikeAsTheScoreRises) {
  // The scores sit on both sides of a step: 150 still gives 0 and 151 already gives 0.25, just as
  // 650 gives 0.75 and 651 gives 1.
  const struct {
    int score;
    float tolerance;
  } cases[] = {{0, 0}, {150, 0}, {151, 0.25f}, {300, 0.25f}, {450, 0.5f}, {650, 0.75f}, {651, 1}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(Tolerance(c.score), c.tolerance) << c.score;
  // Without tolerance the width follows the value, from 2.25 at 0 to 6 at 1. At a score of 700 the
  // tolerance is 1 and every fraction comes out 6 wide, so size no longer gives the order away.
  EXPECT_FLOAT_EQ(NutWidth(0, 0), 2.25f);
  EXPECT_FLOAT_EQ(NutWidth(1, 0), 6);
  for (const Fraction fraction : kPool) EXPECT_FLOAT_EQ(NutWidth(fraction.value(), Tolerance(700)), 6);
}

/// How a child learns the value of the nut with that object number.
using NutValue = std::function<double(Pilot&, int nut)>;

/// From its label: "3/4".
double Shown(Pilot& pilot, int nut) {
  // "3/4" becomes 0.75. A label without a slash has no second part, and at() then throws instead
  // of yielding a wrong value.
  const std::vector<std::string> parts = Split(pilot.Read("Nut" + std::to_string(nut)), "/");
  return std::stod(parts.at(0)) / std::stod(parts.at(1));
}

/// From what its speaker says: "This nut is Three Quarters", matched against the fractions' names.
double Heard(Pilot& pilot, int nut) {
  const std::string speaker = "Listen" + std::to_string(nut);
  pilot.Tap(Find("Nut" + std::to_string(nut))->FindChild("Panel/" + speaker));
  const std::string said =
      Find("Nut" + std::to_string(nut))->FindChild("Panel/" + speaker)->Get<GenericSpeechHandler>()->messageToRead;
  EXPECT_TRUE(pilot.Heard(said)) << said;
  // The names are matched in English, so the language is switched before the table is read, and it
  // stays switched afterwards.
  TextReader::ChangeLanguage(kEnglish);
  const std::vector<std::string> rows = TextReader("Vodovadi/SortingNuts").GetFile(0);
  // Each of these rows holds top, bottom and name on separate lines, so a shift of rows in the
  // table has to be followed here.
  for (int row = 17; row <= 27; ++row) {
    const std::vector<std::string> card = Split(rows[row], "\n");
    // The leading space makes the name start at a word boundary, and the message must end with the
    // name, without a full stop.
    if (said.ends_with(" " + card.at(2))) return std::stod(card[0]) / std::stod(card[1]);
  }
  ADD_FAILURE() << "no fraction in \"" << said << "\"";
  return 0;
}

/// The nuts as the child finds them: on each screw from the bottom up, numbered by their fractions' values.
Stacks Look(Pilot& pilot, const NutValue& value = Shown) {
  std::vector<std::pair<double, int>> values;  // each nut object's value, to number them smallest first
  std::vector<Vec2> places;
  for (int i = 0; i < kNuts; ++i) {
    values.push_back({value(pilot, i), i});
    places.push_back(pilot.Where(Find("Nut" + std::to_string(i))));
  }
  // Pairs sort by value first. Objects 0 to 3 worth 0.75, 0.5, 0.9 and 0.25 come out in the order
  // 3, 1, 0, 2, so object 3 becomes nut 1 and object 2 becomes nut 4.
  std::sort(values.begin(), values.end());
  std::map<int, int> number;  // object index to nut number
  for (int n = 0; n < kNuts; ++n) number[values[n].second] = n + 1;
  std::array<std::vector<std::pair<float, int>>, kScrews> onScrew;
  for (int i = 0; i < kNuts; ++i) {
    int nearest = 0;
    // Only the horizontal distance decides which screw a nut is on, and a tie keeps the lower
    // screw number.
    for (int s = 1; s < kScrews; ++s) {
      if (std::abs(pilot.Where(Find("Screw" + std::to_string(s))).x - places[i].x) <
          std::abs(pilot.Where(Find("Screw" + std::to_string(nearest))).x - places[i].x))
        nearest = s;
    }
    onScrew[nearest].push_back({places[i].y, number[i]});
  }
  Stacks seen;
  for (int s = 0; s < kScrews; ++s) {
    // Sorting by height puts the foot first and the top nut at back(), the order that CanMove,
    // Move and Solved work with.
    std::sort(onScrew[s].begin(), onScrew[s].end());
    for (const auto& [y, nut] : onScrew[s]) seen[s].push_back(nut);
  }
  return seen;
}

/// The fewest moves, each a screw to take from and one to put on, that stack every nut on one screw.
std::vector<std::pair<int, int>> Solve(const Stacks& start) {
  // Maps each layout reached to the layout before it and the move between them. It also serves as
  // the visited set, which is why the start is entered before the search.
  std::map<Stacks, std::pair<Stacks, std::pair<int, int>>> cameFrom;
  std::deque<Stacks> queue{start};
  cameFrom[start] = {start, {-1, -1}};
  while (!queue.empty()) {
    const Stacks at = queue.front();
    queue.pop_front();
    if (Solved(at)) {
      std::vector<std::pair<int, int>> moves;
      // Walks back from the solved layout to the start, so the moves are gathered last first and
      // need reversing. A start that is already solved gives no moves.
      for (Stacks back = at; back != start; back = cameFrom[back].first) moves.push_back(cameFrom[back].second);
      std::reverse(moves.begin(), moves.end());
      return moves;
    }
    for (int from = 0; from < kScrews; ++from) {
      for (int to = 0; to < kScrews; ++to) {
        if (!CanMove(at, from, to)) continue;
        Stacks next = at;
        Move(next, from, to);
        // emplace refuses a layout that is already known. The queue is worked breadth first, so
        // the first way found to a layout is a shortest one and must not be overwritten.
        if (cameFrom.emplace(next, std::pair{at, std::pair{from, to}}).second) queue.push_back(next);
      }
    }
  }
  return {};
}

// True as soon as one From button can be tapped, which means the game is waiting for a screw to
// take from.
bool Idle(const Pilot& pilot) {
  for (int s = 0; s < kScrews; ++s)
    if (pilot.CanTap("From" + std::to_string(s))) return true;
  return false;
}

/// Solves puzzle after puzzle until the clock ends the game; returns how many.
/// `eachPuzzle` looks at the screen before each puzzle is solved.
int PlayThrough(Pilot& pilot, const NutValue& value, const std::function<void()>& eachPuzzle = {}) {
  int solved = 0;
  while (!pilot.GameOver()) {
    // The clock can run out during any wait, so the end of the game has to release it too.
    pilot.WaitUntil([&] { return pilot.GameOver() || Idle(pilot); });
    if (pilot.GameOver()) break;
    if (eachPuzzle) eachPuzzle();
    const std::vector<std::pair<int, int>> moves = Solve(Look(pilot, value));
    EXPECT_FALSE(moves.empty());
    if (moves.empty()) break;
    for (const auto& [from, to] : moves) {
      pilot.WaitUntil([&] { return pilot.GameOver() || Idle(pilot); });
      // This leaves only the list of moves; the outer loop then sees that the game is over.
      if (pilot.GameOver()) break;
      pilot.Tap("From" + std::to_string(from));
      pilot.Tap("To" + std::to_string(to));
    }
    // A puzzle that the clock cuts short is not counted.
    if (!pilot.GameOver()) ++solved;
    // Gives the next puzzle time to appear. Reading the solved stacks again would make Solve
    // return no moves, which fails the check above.
    pilot.Wait(1.5f);
  }
  return solved;
}

TEST(SortingNuts, StackingEveryPuzzleEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  // The first hint says the rule that the stacking keeps, as well as what to tap.
  pilot.WaitUntil([&] { return Idle(pilot); });
  EXPECT_TRUE(pilot.Sees("Only smaller fractions can be placed on larger ones.\nTap to choose the top nut."));
  EXPECT_GE(PlayThrough(pilot, Shown), 6);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_f03")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_f03"));
}

TEST(SortingNuts, TheSpokenStageWithNoSoundShowsEachFractionWrittenAndStackingThemEarnsThreeGems) {
  // Each screen size gets its own Pilot and is played to the end.
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2400, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Pilot pilot("Levels/Vodovadi/SortingNuts/Stage4",
                {.pupil = school::kNewPupil.username, .width = width, .height = height});
    pilot.Tap("Play");
    pilot.WaitUntil([&] { return Idle(pilot); });
    // With no sound the nuts show their fractions written, so the stage can still be played by reading them.
    ASSERT_FALSE(CanBeHeard());
    EXPECT_FALSE(pilot.Sees(kNothingHeard));
    // The workshop's lamps hang beside the hint under the lintel, not behind it.
    for (const Ref<KeepsClear>& hint : FindAll<KeepsClear>()) {
      if (!hint->active()) continue;
      const Ref<Panel> box = hint->object()->Get<Panel>();
      const float depth = box->position().z;
      // Both corners of the hint's panel are projected at the panel's own depth, so that the
      // rectangle can be compared with the lamps' bounds.
      const Rect area{OnStage(box, {box->bounds().min, depth}), OnStage(box, {box->bounds().max, depth})};
      for (const Ref<Renderer>& part : FindAll<Renderer>()) {
        if (part->live() && part->path().find("/Lamp") != std::string::npos)
          EXPECT_FALSE(area.Overlaps(part->bounds())) << part->path();
      }
    }
    for (int i = 0; i < kNuts; ++i) EXPECT_NE(pilot.Read("Nut" + std::to_string(i)), "?");
    EXPECT_GE(PlayThrough(pilot, CanBeHeard() ? NutValue(Heard) : NutValue(Shown),
                          [&] { EXPECT_THAT(LabelFaults(pilot), IsEmpty()); }),
              4);
    EXPECT_GE(pilot.Score(), 800);
    EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_f03_4")->score, pilot.Score());
    EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_f03_4"));
  }
}

TEST(SortingNuts, ALargerNutOnASmallerOneIsRefusedAndCostsFivePointsButTheSameScrewOnlyEndsTheChoice) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.WaitUntil([&] { return Idle(pilot); });
  const Stacks before = Look(pilot);
  int from = -1, to = -1;
  // The last fitting pair is kept. Two screws in use have different top nuts, so one of the two
  // directions is always a larger nut onto a smaller one.
  for (int f = 0; f < kScrews; ++f)
    for (int t = 0; t < kScrews; ++t)
      if (!before[f].empty() && !before[t].empty() && before[f].back() > before[t].back()) from = f, to = t;
  ASSERT_GE(from, 0);

  pilot.Tap("From" + std::to_string(from));
  EXPECT_TRUE(pilot.CanTap("To" + std::to_string(from)));
  // Putting the nut back on its own screw must leave the score at 0 and the game ready for a new
  // choice.
  pilot.Tap("To" + std::to_string(from));
  pilot.Wait(0.5f);
  EXPECT_EQ(pilot.Score(), 0);
  EXPECT_TRUE(Idle(pilot));

  pilot.Tap("From" + std::to_string(from));
  pilot.Tap("To" + std::to_string(to));
  pilot.Wait(2);
  // The score was 0 before the refusal, so it goes below zero here.
  EXPECT_EQ(pilot.Score(), -kRefusedCost);
  EXPECT_EQ(Look(pilot), before) << "nothing moved";
  EXPECT_TRUE(Idle(pilot));

  // Onto an empty screw, or onto a larger nut, always goes.
  const auto valid = Solve(before).front();
  pilot.Tap("From" + std::to_string(valid.first));
  pilot.Tap("To" + std::to_string(valid.second));
  pilot.WaitUntil([&] { return Idle(pilot); });
  // The expected layout is worked out by the game's own Move on a copy, then compared with what
  // the screen shows.
  Stacks after = before;
  Move(after, valid.first, valid.second);
  EXPECT_EQ(Look(pilot), after);
}

TEST(SortingNuts, TheButtonsAndHintsReadInArabicAndVietnamese) {
  const struct {
    int language;
    const char *from, *hint;
  } cases[] = {{kArabic, "من", "انقر لتختار الصامولة العليا"}, {kVietnamese, "Từ", "Bấm để chọn đai ốc trên cùng"}};
  for (const auto& c : cases) {
    Pilot pilot;
    pilot.Open(kScene, [&] { TextReader::ChangeLanguage(c.language); });
    pilot.StartPlaying();
    pilot.WaitUntil([&] { return Idle(pilot); });
    EXPECT_TRUE(pilot.Sees(c.from));
    EXPECT_TRUE(pilot.Sees(c.hint));
    EXPECT_THAT(LabelFaults(pilot), IsEmpty());
  }
}

}  // namespace
}  // namespace vorby::vodovadi::sorting_nuts
