/*
 * Checks the pool of questions and the course of the water as plain data, then plays the level
 * through the pilot. For play, Look rebuilds the board from the labels and positions on the
 * screen, Route searches it for the shortest way from the inlet to a right answer, and Lay drags
 * each pipe of that route from its stack to its cell. Before a new question is read, the stacks
 * must be full again, which AllHome tells. The remaining tests cover refused moves, the first
 * hint's place and the texts in their languages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <set>

#include "engine/core/strings.h"
#include "pilot/label_faults.h"
#include "pilot/look_faults.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/vodovadi/projected_pipes/pipes.h"
#include "texts/language.h"
#include "texts/text_reader.h"
#include "texts/voseo.h"

namespace vorby::vodovadi::projected_pipes {
namespace {

using testing::IsEmpty;

constexpr char kScene[] = "Levels/Vodovadi/ProjectedPipes/Stage1";

TEST(ProjectedPipes, ThePoolHasEverySumWithinOneWholeOnceAndEachQuestionThreeRightBoxes) {
  const std::vector<Sum> pool = QuestionPool();
  EXPECT_EQ(pool.size(), 166u);
  // A set drops duplicates, so equal sizes mean that no sum occurs twice.
  EXPECT_EQ(std::set<Sum>(pool.begin(), pool.end()).size(), pool.size());
  std::vector<Sum> quarters;
  std::copy_if(pool.begin(), pool.end(), std::back_inserter(quarters), [](Sum sum) { return sum.denominator == 4; });
  // A sum is its denominator, its first numerator and a signed second one: {4, 3, -2} is 3/4 -
  // 2/4. 2/4 + 2/4 is missing because it makes a whole, and 2/4 - 2/4 because it leaves nothing.
  // The order in the pool is checked as well.
  EXPECT_EQ(quarters, (std::vector<Sum>{{4, 1, 1}, {4, 1, 2}, {4, 2, 1}, {4, 2, -1}, {4, 3, -1}, {4, 3, -2}}));
  for (const Sum sum : pool) {
    EXPECT_GT(sum.result(), 0);
    EXPECT_LT(sum.result(), sum.denominator);
  }

  RandomSource random(5);
  // NewQuestion takes the sum that it asks out of this list, so as many draws as the pool has sums
  // must empty it.
  std::vector<Sum> left = pool;
  for (int i = 0; i < 166; ++i) {
    const Question question = NewQuestion(left, random);
    std::map<int, int> counts;
    for (const int top : question.boxes) {
      ++counts[top];
      EXPECT_GE(top, 1);
      EXPECT_LT(top, question.sum.denominator);
    }
    // Nine boxes share three different numerators, three boxes each. As the right result is one of
    // them, three boxes are right and six wrong.
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [top, count] : counts) EXPECT_EQ(count, 3);
    EXPECT_EQ(counts.count(question.sum.result()), 1u);
  }
  EXPECT_TRUE(left.empty()) << "no question is asked twice";
  for (int draw = 0; draw < 50; ++draw) {
    const std::vector<Cell> cells = BlockerCells(6, random);
    EXPECT_EQ(std::set<Cell>(cells.begin(), cells.end()).size(), 6u);
    // Columns 1 and 2 with rows 0 to 2 are just six cells, so six different blockers fill them
    // all. Column 0, where the water comes in, is never blocked.
    for (const Cell cell : cells) EXPECT_TRUE(cell.x >= 1 && cell.x <= 2 && cell.y >= 0 && cell.y <= 2);
  }
}

TEST(ProjectedPipes, TheWaterFollowsThePipesAndEveryOpenEndMustLeadSomewhere) {
  Question question;
  question.sum = {5, 1, 1};
  question.boxes = {2, 3, 4, 2, 3, 4, 2, 3, 4};  // box 0, left of row 1, is right; box 1, left of row 2, is wrong
  // In the split case below, the water goes down from {0, 0} to the tee at {0, 1}, which pours
  // left into box 0 and down to {0, 2}, where the last pipe turns it left into box 1: one right,
  // one wrong, and no open end.
  const Sides upDown = kShapes[4], upLeft = kShapes[3], tee = kShapes[9] /* up, down, left */, upRight = kShapes[0];
  const struct {
    const char* what;
    std::map<Cell, Sides> laid;
    Flow::Fault fault;
    int right, wrong;
  } cases[] = {
      {"nothing laid", {}, Flow::Fault::OpenEnd, 0, 0},
      {"no way in at the top", {{{0, 0}, kShapes[1]}}, Flow::Fault::NoInlet, 0, 0},
      {"down to a right box", {{{0, 0}, upDown}, {{0, 1}, upLeft}}, Flow::Fault::None, 1, 0},
      {"split to a right and a wrong box",
       {{{0, 0}, upDown}, {{0, 1}, tee}, {{0, 2}, upLeft}},
       Flow::Fault::None,
       1,
       1},
      {"the grid's edge where no box stands", {{{0, 0}, kShapes[9]}}, Flow::Fault::OpenEnd, 0, 0},
      {"into a blocker", {{{0, 0}, upRight}, {{1, 0}, {}}}, Flow::Fault::OpenEnd, 0, 0},
      {"a loose pipe elsewhere is not looked at",
       {{{0, 0}, upDown}, {{0, 1}, upLeft}, {{3, 3}, upRight}},
       Flow::Fault::None,
       1,
       0},
  };
  // A cell laid with no open sides stands for a blocker. A tee at {0, 0} fails although its left
  // side reaches the edge, since no box stands beside row 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Flow flow = CheckSolution(c.laid, question);
    EXPECT_EQ(flow.fault, c.fault);
    EXPECT_EQ(flow.right, c.right);
    EXPECT_EQ(flow.wrong, c.wrong);
  }
  // This is the split case again, now for the order of the steps: the third cell is two steps from
  // the inlet, is entered from above and pours into box 1.
  const Flow flow = CheckSolution(cases[3].laid, question);
  ASSERT_EQ(flow.steps.size(), 3u);
  EXPECT_EQ(flow.steps[2].depth, 2);
  EXPECT_EQ(flow.steps[2].entry, kUp);
  EXPECT_EQ(flow.steps[1].box, 0);
  EXPECT_EQ(flow.steps[2].box, 1);
}

/// A fraction's numerator and denominator from its label, "3/7".
std::pair<int, int> Read(const std::string& label) {
  const std::vector<std::string> parts = Split(label, "/");
  return {std::stoi(parts.at(0)), std::stoi(parts.at(1))};
}

/// The board as the pupil sees it: which cells are blocked, and the box beside each cell's side.
struct Board {
  // The centre of cell {0, 0}, from which CellAt measures.
  Vec2 corner;
  float cell = 1;
  std::set<Cell> blocked;
  std::map<std::pair<Cell, int>, bool> boxes;  ///< the cell and side that pour into a box, and whether it is right

  Cell CellAt(Vec2 at) const {
    // Rows count downwards while screen heights grow upwards, hence the reversed subtraction.
    // Positions off the grid work too: with the corner at (4, 10) and cells 2 wide, (2, 8) gives
    // {-1, 1}, the place left of row 1. Rounding, not truncating, keeps a slightly shifted object
    // in its own cell.
    return {static_cast<int>(std::lround((at.x - corner.x) / cell)),
            static_cast<int>(std::lround((corner.y - at.y) / cell))};
  }
};

Board Look(const Pilot& pilot) {
  Board board;
  board.corner = pilot.Where(Find("Cell0_0"));
  // The distance between two neighbouring cells' centres is the size of a cell.
  board.cell = pilot.Where(Find("Cell1_0")).x - board.corner.x;
  const auto [first, bottom] = Read(pilot.Read("First"));
  const int second = Read(pilot.Read("Second")).first;
  const int result = pilot.Read("Sign") == "+" ? first + second : first - second;
  for (int i = 0; i < 3; ++i) board.blocked.insert(board.CellAt(pilot.Where(Find("Blocker" + std::to_string(i)))));
  for (int box = 0; box < 9; ++box) {
    const std::string name = "Answer" + std::to_string(box);
    // A box stands just outside the grid, so its cell has a coordinate out of range.
    const Cell outside = board.CellAt(pilot.Where(Find(name)));
    for (int side = kUp; side <= kLeft; ++side) {
      const Cell inside = Neighbour(outside, side);
      // Only a neighbour inside the grid can pour into the box. For a box at {-1, 1} that is {0,
      // 1}, on the box's right, so the entry is kept under {0, 1} and its left side.
      if (inside.x < 0 || inside.x >= kWidth || inside.y < 0 || inside.y >= kWidth) continue;
      const auto [top, under] = Read(pilot.Read(name));
      EXPECT_EQ(under, bottom);
      board.boxes[{inside, Opposite(side)}] = top == result;
    }
  }
  return board;
}

/// The name of the pipe with just these two sides open.
std::string PipeName(int a, int b) {
  // The order must follow the numbers of the sides, from kUp to kLeft, as they index this array.
  const char* names[] = {"up", "right", "down", "left"};
  // The lower side goes first, so a pipe has one name whichever way the water runs: left and up
  // also give "up-left", as the stacks are called.
  return fmt::format("{}-{}", names[std::min(a, b)], names[std::max(a, b)]);
}

/// The shortest run of pipes from the inlet to a right box, each a cell and the pipe to lay there.
std::vector<std::pair<Cell, std::string>> Route(const Board& board) {
  // A cell waiting to be searched, and the side by which the water enters it.
  struct At {
    Cell cell;
    int entry;
  };
  std::map<Cell, std::pair<Cell, int>> cameFrom;  // each cell reached, from which cell, by which side
  std::deque<At> queue{{{0, 0}, kUp}};
  // The inlet's cell is given a made-up predecessor above the grid; its negative row ends the walk
  // back. The map also serves as the record of visited cells.
  cameFrom[{0, 0}] = {{0, -1}, kUp};
  while (!queue.empty()) {
    const At at = queue.front();
    queue.pop_front();
    for (int side = kUp; side <= kLeft; ++side) {
      if (side == at.entry) continue;
      const auto box = board.boxes.find({at.cell, side});
      // Cells leave the queue in order of distance, so the first right box found has the shortest
      // route. A wrong box is passed over, because the place beyond that side is off the grid.
      if (box != board.boxes.end() && box->second) {
        std::vector<std::pair<Cell, std::string>> route;
        int exit = side;
        // Walks back from the box to the inlet; the side by which a cell is entered faces the exit
        // of the one before. For a box left of {0, 1} it gives "up-left" there, then "up-down" at
        // {0, 0}. The route is thus listed backwards, which does not matter for laying pipes.
        for (Cell cell = at.cell; cell.y >= 0;) {
          const auto [from, entry] = cameFrom[cell];
          route.push_back({cell, PipeName(entry, exit)});
          exit = Opposite(entry);
          cell = from;
        }
        return route;
      }
      const Cell next = Neighbour(at.cell, side);
      if (next.x < 0 || next.x >= kWidth || next.y < 0 || next.y >= kWidth || board.blocked.count(next) ||
          cameFrom.count(next))
        continue;
      cameFrom[next] = {at.cell, Opposite(side)};
      queue.push_back({next, Opposite(side)});
    }
  }
  // No right box can be reached; the caller has to check for this.
  return {};
}

/// Whether every stack holds all its pipes again.
bool AllHome(const Pilot& pilot) {
  const std::vector<SeenText> counts = pilot.TextsOn("Count");
  // There are ten stacks, and each shows "×4" when full.
  return std::count_if(counts.begin(), counts.end(), [](const SeenText& seen) { return seen.text == "×4"; }) == 10;
}

void Lay(Pilot& pilot, Cell cell, const std::string& pipe) {
  pilot.Drag(Find("Stack " + pipe), Find(fmt::format("Cell{}_{}", cell.x, cell.y)), 0.3f);
  pilot.Wait(0.2f);
}

TEST(ProjectedPipes, LeadingTheWaterToRightAnswersCoolsTheRobotForThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  pilot.Wait(0.5f);
  int questions = 0;
  while (!pilot.GameOver()) {
    // Both conditions are needed: the button must be back for the new question, and the last
    // question's pipes must be back for the new route to draw on.
    pilot.WaitUntil([&] { return pilot.GameOver() || (pilot.CanTap("Go") && AllHome(pilot)); });
    if (pilot.GameOver()) break;
    const auto route = Route(Look(pilot));
    ASSERT_FALSE(route.empty());
    for (const auto& [cell, pipe] : route) Lay(pilot, cell, pipe);
    const int before = pilot.Score();
    pilot.Tap("Go");
    pilot.Wait(1);
    pilot.WaitUntil([&] { return pilot.GameOver() || pilot.CanTap("Go"); });
    // The score is not compared once the game has ended; the total is checked after the loop
    // instead.
    if (!pilot.GameOver()) EXPECT_EQ(pilot.Score(), before + kBoxPoints) << "one right box reached";
    ++questions;
    // Keeps the loop from running on for ever if the game does not end.
    ASSERT_LT(questions, 30);
  }
  RecordProperty("score", pilot.Score());
  EXPECT_EQ(questions, kBoxesToWin);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_f15")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_f15"));
}

// The bar's menu of help drops down over where the first hint stands; the hint waits under it, and is still there,
// clear of the question, when the menu is put away.
TEST(ProjectedPipes, TheFirstHintKeepsItsPlaceUnderTheMenuOfHelp) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Wait(1);
  const Ref<Object> box = Find("Tutorial/TextBox");
  const Vec3 place = box->position();
  pilot.Tap("Help");
  pilot.Wait(3);
  pilot.Tap("Help");
  pilot.Wait(3);
  EXPECT_EQ(box->position(), place);
}

TEST(ProjectedPipes, ATakenCellOrAnOpenEndIsRefusedWithAWarningAndAPipeDraggedOffTheGridGoesHome) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Wait(0.5f);
  // With no pipe laid at all, the inlet itself counts as an open end.
  pilot.Tap("Go");
  pilot.Wait(0.2f);
  EXPECT_TRUE(pilot.Sees("There is a pipe that doesn't connect to anything!")) << "nothing at the inlet";

  Lay(pilot, {0, 0}, "up-right");
  EXPECT_TRUE(pilot.Sees("×3"));
  Lay(pilot, {0, 0}, "up-down");
  EXPECT_TRUE(pilot.Sees("That space is full!"));
  pilot.Wait(2.5f);
  EXPECT_FALSE(pilot.Sees("That space is full!")) << "a warning shows for 2 seconds";
  EXPECT_TRUE(pilot.Sees("×4"));

  const int score = pilot.Score();
  // The single pipe at {0, 0} leads right into a cell that holds no pipe, so the water is refused
  // and the score must not move.
  pilot.Tap("Go");
  pilot.Wait(0.5f);
  EXPECT_TRUE(pilot.Sees("There is a pipe that doesn't connect to anything!"));
  EXPECT_EQ(pilot.Score(), score);

  // Dragged off the grid, it goes back to its stack, whose count is whole again.
  pilot.Drag(Find("Cell0_0"), Find("Robot"), 0.3f);
  pilot.Wait(1.5f);
  EXPECT_TRUE(AllHome(pilot));
}

TEST(ProjectedPipes, TheTextsHaveEveryRowInEveryLanguageAndTheRiverPlateReadsTheSpanish) {
  Pilot pilot;
  // Each call sets the language itself and returns its own copy of the rows, so two calls in one
  // argument list may run in either order.
  const auto rows = [](int language) {
    TextReader::ChangeLanguage(language);
    return TextReader("Vodovadi/ProjectedPipes").GetFile(0);
  };
  const std::vector<std::string> english = rows(kEnglish);
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(kLanguages[language].id);
    const std::vector<std::string> texts = rows(language);
    ASSERT_EQ(texts.size(), 31u);
    for (const int blank : {0, 2, 9, 16, 17, 23, 26}) EXPECT_EQ(texts[blank], "") << blank;
    EXPECT_EQ(texts[18], "1\n2");
    // Arabic, Russian and Brazilian Portuguese must write the name differently; the other
    // languages must keep it.
    EXPECT_EQ(texts[4] == "Vodovadi", language != kArabic && language != kRussian && language != kPortugueseBrazil)
        << texts[4];
    EXPECT_NE(texts[5].find("\n\n "), std::string::npos) << "two paragraphs, the second after a space";
    for (const int row : {19, 20}) EXPECT_NE(texts[row].find(" \n("), std::string::npos) << row;
    if (language != kEnglish) {
      // Only rows that have to differ from the English are listed; the example fraction in row 18,
      // for one, is the same everywhere.
      for (const int row : {1, 3, 10, 13, 21, 24, 25, 29}) EXPECT_NE(texts[row], english[row]) << row;
    }
  }
  // The River Plate's questions would otherwise be empty: it reads Spain's, in "vos".
  ExpectSpainsRowsAreTheRiverPlatesInTu(rows(kSpanish), rows(kRiverPlate));
  EXPECT_EQ(english[27], "Go!");
  EXPECT_EQ(english[19], "Numerator \n(number of parts we have)");
}

// The warning keeps clear of the answer boxes beside it, whose fractions stay in sight.
TEST(ProjectedPipes, TheQuestionAndWarningsReadInArabicAndTurkishAndLeaveTheAnswersInSight) {
  for (const int language : {kEnglish, kArabic, kTurkish}) {
    Pilot pilot;
    pilot.Open(kScene, [&] { TextReader::ChangeLanguage(language); });
    pilot.StartPlaying();
    pilot.Wait(0.5f);
    // Nothing has been laid yet, so this brings up the warning about an open end, of which a part
    // is looked for in each language.
    pilot.Tap("Go");
    pilot.Wait(0.2f);
    const char* warning = language == kEnglish  ? "doesn't connect"
                          : language == kArabic ? "لا يتصل بأي شيء"
                                                : "bağlanmayan bir boru";
    EXPECT_TRUE(pilot.Sees(warning));
    EXPECT_THAT(LabelFaults(pilot), IsEmpty());
    pilot.Wait(0.5f);  // as the warning pops up
    EXPECT_THAT(PlayFaultsNow(pilot), IsEmpty());
  }
}

}  // namespace
}  // namespace vorby::vodovadi::projected_pipes
