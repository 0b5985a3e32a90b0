/*
 * Checks the maze game in two ways: the rules for questions, numerals, maps and roaming are called
 * directly, and the scene itself is played through a Pilot. For the played tests, a snapshot of
 * walls and tiles is turned into grid cells, a search over those cells gives a route, and a held
 * finger leads Vorby along it. The exit's question is then solved from its text by a separate
 * numeral reader and writer, so the play-through does not lean on ToRoman. World positions and
 * cells are tied together by the origin and cell size below, which must match the scene's layout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "pilot/pilot.h"
#include "story/vevuzi/common/roman.h"
#include "story/vevuzi/voruruzo_dezar/maze.h"

namespace vorby::vevuzi::voruruzo_dezar {
namespace {

constexpr char kScene[] = "Levels/Vevuzi/PacMaze/Stage1";
/// The maze's bottom left corner and its cells, as the walls lie on the screen.
constexpr Vec2 kOrigin{0.8f, 1.5f};
constexpr float kCell = 1.7f;
constexpr int kCols = 13, kRows = 7;

TEST(VoruruzoDezarQuestions, TheNumbersGrowWithTheScoreAndTheAnswerIsNeverBelowOne) {
  // A score with the largest first and second numbers that must turn up at it; 199 and 200 stand
  // on either side of a step.
  const struct {
    int score, mostFirst, mostSecond;
  } kBands[] = {{0, 5, 3}, {199, 5, 3}, {200, 11, 9}, {400, 19, 14}, {550, 40, 20}, {700, 60, 40}, {5000, 60, 40}};
  for (const auto& band : kBands) {
    int mostFirst = 0, mostSecond = 0;
    // The maxima are compared for equality, so there must be enough draws for the largest numbers
    // to appear; too few would fail by chance.
    for (int i = 0; i < 400; ++i) {
      const MazeQuestion q = GenerateQuestion(band.score, Random());
      mostFirst = std::max(mostFirst, q.firstNum);
      mostSecond = std::max(mostSecond, q.secondNum);
      ASSERT_GE(q.answer, 1);
      EXPECT_EQ(q.answer, q.op == '+' ? q.firstNum + q.secondNum : q.firstNum - q.secondNum);
      // Equal numbers may only be added, since taking one from the other would give 0, below the
      // least answer allowed.
      if (q.firstNum == q.secondNum) EXPECT_EQ(q.op, '+');
      EXPECT_EQ(q.requiredTiles, ToRoman(q.answer));
    }
    EXPECT_EQ(mostFirst, band.mostFirst) << band.score;
    EXPECT_EQ(mostSecond, band.mostSecond) << band.score;
  }
  EXPECT_EQ(ToRoman(88), "LXXXVIII");
  EXPECT_EQ(ToRoman(49), "XLIX");
  EXPECT_EQ(ToRoman(0), "");
}

TEST(VoruruzoDezarMaze, ADinosaurSeesOnlyAlongAClearLine) {
  // Text rows run from the top down but cell rows count from the bottom, so S, in the second of
  // five lines, is at row 3.
  const MazeMap maze({"#####",  //
                      "#S.D#",  //
                      "#.#.E",  //
                      "#T..#",  //
                      "#####"});
  EXPECT_EQ(maze.start(), (Cell{1, 3}));
  EXPECT_EQ(maze.exit(), (Cell{4, 2}));
  EXPECT_TRUE(maze.ClearLine({1, 3}, {3, 3}));
  EXPECT_FALSE(maze.ClearLine({1, 1}, {3, 3}));
  // Above, below and the exit to the right are open, with a wall on the left: the exit counts as a
  // neighbour.
  EXPECT_EQ(maze.OpenNeighbours({3, 2}).size(), 3u);
  EXPECT_EQ(maze.OpenNeighbours({1, 2}).size(), 2u);
}

TEST(VoruruzoDezarMaze, ADinosaurComesBackToTheNearestFloorAndWaitsWhenBoxedIn) {
  const MazeMap maze({"#######",  //
                      "#S.#.D#",  //
                      "###.###",  //
                      "#.....E",  //
                      "#######"});
  // Far from any floor, in a wall, on the floor: the floor cell nearest.
  EXPECT_EQ(maze.NearestFloor({-20, -20}), (Cell{1, 1}));
  // Whole numbers are cell centres here. The point rounds to the wall at (5, 2); the floor at (5,
  // 3) is 0.8 away in height and that at (5, 1) is 1.2, so the upper one wins.
  EXPECT_EQ(maze.NearestFloor({5.4f, 2.2f}), (Cell{5, 3}));
  EXPECT_EQ(maze.NearestFloor({3.1f, 2.3f}), (Cell{3, 2}));

  RandomSource random(1);
  // The third argument is the heading: 0 is up and 2 is right, as the expected cells show. Above
  // (3, 2) is wall, so the only way is back down.
  EXPECT_EQ(NextRoamCell(maze, {3, 2}, 0, random), (Cell{3, 1})) << "back, at a dead end";
  EXPECT_EQ(NextRoamCell(maze, {2, 1}, 2, random), (Cell{3, 1})) << "on, rather than back";
  EXPECT_EQ(NextRoamCell(maze, {3, 1}, 2, random), (Cell{4, 1})) << "on, rather than to the side";
  const MazeMap boxed({"###",  //
                       "#D#",  //
                       "###"});
  EXPECT_EQ(NextRoamCell(boxed, {1, 1}, -1, random), std::nullopt);
}

struct Screen {
  // Tiles are keyed by their text, so two with the same letter would count as one.
  std::set<std::pair<int, int>> walls;
  std::map<std::string, std::pair<int, int>> tiles;
};

std::pair<int, int> CellAt(Vec2 point) {
  // Rounding down matters left of or below the origin: x = 0.5 gives -0.18, which becomes column
  // -1, where a bare cast would give 0.
  return {static_cast<int>(std::floor((point.x - kOrigin.x) / kCell)),
          static_cast<int>(std::floor((point.y - kOrigin.y) / kCell))};
}
Vec2 CentreOf(std::pair<int, int> cell) {
  // The half steps to the middle of the cell: {2, 1} gives 0.8 + 2.5 × 1.7 = 5.05 and 1.5 + 1.5 ×
  // 1.7 = 4.05, which CellAt turns back into {2, 1}.
  return kOrigin + Vec2{(cell.first + 0.5f) * kCell, (cell.second + 0.5f) * kCell};
}
Vec2 VorbyAt(const Pilot& pilot) { return pilot.Where(Find("Vorby")); }

/// The walls and the tiles, as the child sees them.
Screen Look(const Pilot& pilot) {
  Screen seen;
  for (const Ref<Object>& wall : FindAllWithTag("Wall")) seen.walls.insert(CellAt(pilot.Where(wall)));
  for (const SeenText& tile : pilot.TextsOn("Tile letter")) seen.tiles[tile.text] = CellAt(tile.area.centre());
  return seen;
}

/// The way from one cell to another, by a search over the open cells.
std::vector<std::pair<int, int>> Way(const Screen& seen, std::pair<int, int> from, std::pair<int, int> to) {
  // Doubles as the record of visited cells; the start is its own predecessor so that the search
  // never enters it again.
  std::map<std::pair<int, int>, std::pair<int, int>> cameFrom{{from, from}};
  std::deque<std::pair<int, int>> open{from};
  while (!open.empty() && !cameFrom.count(to)) {
    const auto cell = open.front();
    open.pop_front();
    for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const std::pair<int, int> next{cell.first + dc, cell.second + dr};
      // The exit is a gap in the outer wall, so without these bounds the search could leave the
      // grid through it.
      if (next.first < 0 || next.second < 0 || next.first >= kCols || next.second >= kRows) continue;
      if (seen.walls.count(next) || cameFrom.count(next)) continue;
      cameFrom[next] = cell;
      open.push_back(next);
    }
  }
  std::vector<std::pair<int, int>> way;
  // Traced back from the goal, so the way leaves out the start and ends with the goal. It is empty
  // when the goal is the start or was not reached.
  for (auto cell = to; cameFrom.count(to) && cell != from; cell = cameFrom[cell]) way.insert(way.begin(), cell);
  return way;
}

/// Holds a finger on each cell of the way in turn until Vorby stands on it, as a dinosaur's touch only delays him.
void Walk(Pilot& pilot, const std::vector<std::pair<int, int>>& way) {
  if (way.empty()) return;
  pilot.Press(CentreOf(way.front()));
  for (const auto& cell : way) {
    pilot.MoveTo(CentreOf(cell));
    // The frame limit and the game-over check keep a cell that Vorby cannot reach from hanging the
    // test; the walk then simply goes on to the next cell.
    for (int frame = 0; frame < 600 && Length(VorbyAt(pilot) - CentreOf(cell)) > 0.05f && !pilot.GameOver(); ++frame) {
      pilot.Step();
    }
  }
  pilot.Release();
}

int FromRoman(const std::string& numeral) {
  const std::map<char, int> kValues{{'I', 1}, {'V', 5}, {'X', 10}, {'L', 50}, {'C', 100}};
  int total = 0;
  for (size_t i = 0; i < numeral.size(); ++i) {
    const int value = kValues.at(numeral[i]);
    // A smaller letter before a larger one is subtracted: XLIX is -10 + 50 - 1 + 10 = 49.
    total += i + 1 < numeral.size() && kValues.at(numeral[i + 1]) > value ? -value : value;
  }
  return total;
}

/// The answer to the exit's question, in numerals, worked out by the child's own means.
std::string WorkOut(const std::string& question) {
  std::smatch m;
  // The minus is the typographic sign, not a hyphen, and must match the text on the screen
  // exactly.
  if (!std::regex_match(question, m, std::regex(R"(([IVXLC]+) (\+|−) ([IVXLC]+))"))) return "";
  const int a = FromRoman(m[1]), b = FromRoman(m[3]);
  int answer = m[2] == "+" ? a + b : a - b;
  std::string numeral;
  for (const auto& [value, letters] : std::vector<std::pair<int, std::string>>{
           {100, "C"}, {90, "XC"}, {50, "L"}, {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}}) {
    // Largest value first, with pairs such as XL among the values, so 49 takes XL, leaves 9 and
    // takes IX.
    for (; answer >= value; answer -= value) numeral += letters;
  }
  return numeral;
}

std::optional<Vec2> CarriedTile(const Pilot& pilot, char letter) {
  for (const SeenText& tile : pilot.TextsOn("Carried tile")) {
    if (tile.text == std::string(1, letter)) return tile.area.centre();
  }
  return std::nullopt;
}

TEST(VoruruzoDezar, AFingerThatTakesHoldOfVorbyDragsHimAlong) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const Screen seen = Look(pilot);
  const auto here = CellAt(VorbyAt(pilot));
  std::optional<std::pair<int, int>> open;
  for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    const std::pair<int, int> next{here.first + dc, here.second + dr};
    // Keeps the first open side, tried in the order right, left, up, down.
    if (!open && !seen.walls.count(next)) open = next;
  }
  ASSERT_TRUE(open);
  pilot.Press(VorbyAt(pilot));
  pilot.MoveTo(CentreOf(*open));
  for (int frame = 0; frame < 300 && Length(VorbyAt(pilot) - CentreOf(*open)) > 0.05f; ++frame) pilot.Step();
  pilot.Release();
  EXPECT_EQ(CellAt(VorbyAt(pilot)), *open);
}

TEST(VoruruzoDezar, CollectingTheTilesAndSpellingEachExitsAnswerEscapesMazeAfterMazeToTheTopBand) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  int escaped = 0;
  while (!pilot.GameOver()) {
    // Read afresh for each maze, as the routes below rely on this one snapshot.
    const Screen seen = Look(pilot);
    ASSERT_EQ(seen.tiles.size(), 5u);
    // The exit's question shows above the tiles while they are gathered, and it is the one that the exit asks.
    const std::string asked = pilot.Read("Exit question");
    ASSERT_TRUE(asked.ends_with(" = ?")) << asked;
    // Every tile first, the nearest next, then the gap in the outer wall.
    std::set<std::pair<int, int>> left;
    for (const auto& [letter, cell] : seen.tiles) left.insert(cell);
    while (!left.empty() && !pilot.GameOver()) {
      const auto here = CellAt(VorbyAt(pilot));
      std::vector<std::pair<int, int>> best;
      for (const auto& cell : left) {
        const auto way = Way(seen, here, cell);
        ASSERT_FALSE(way.empty());
        if (best.empty() || way.size() < best.size()) best = way;
      }
      Walk(pilot, best);
      left.erase(best.back());
    }
    std::optional<std::pair<int, int>> exit;
    for (int col = 0; col < kCols; ++col) {
      for (int row = 0; row < kRows; ++row) {
        // Only cells on the rim can be the exit, and the one without a wall is it.
        const bool ring = col == 0 || row == 0 || col == kCols - 1 || row == kRows - 1;
        if (ring && !seen.walls.count({col, row})) exit = std::pair{col, row};
      }
    }
    ASSERT_TRUE(exit);
    Walk(pilot, Way(seen, CellAt(VorbyAt(pilot)), *exit));
    // The game can end during the walk, and then waiting for the question box would be pointless.
    if (pilot.GameOver()) break;
    pilot.WaitUntil([] { return static_cast<bool>(Find("Question box")); }, 3);
    pilot.Wait(2);
    EXPECT_FALSE(Find("Exit question"));
    EXPECT_EQ(pilot.Read("Question") + " = ?", asked);
    // Drops the four characters of " = ?", whose presence was asserted above: "V + III = ?" leaves
    // "V + III", which works out as VIII.
    const std::string answer = WorkOut(asked.substr(0, asked.size() - 4));
    ASSERT_FALSE(answer.empty()) << asked;
    const int before = pilot.Score();
    // The first letter is dragged into the first box; the rest are tapped into the boxes that follow.
    const Vec2 firstBox = pilot.Where(Find("Answer box"));
    for (size_t i = 0; i < answer.size() && !pilot.GameOver(); ++i) {
      // Looked up again for each letter, because the tiles move as they are used.
      const std::optional<Vec2> tile = CarriedTile(pilot, answer[i]);
      ASSERT_TRUE(tile) << answer;
      if (i == 0) {
        pilot.Drag(*tile, firstBox, 0.4f);
        // It slides home, to be used again.
        pilot.Wait(0.8f);
      } else {
        pilot.TapAt(*tile);
      }
      pilot.Wait(0.6f);
    }
    if (pilot.GameOver()) break;
    EXPECT_EQ(pilot.Score(), before + 80) << answer;
    ++escaped;
    // Both conditions are needed before the next round, which expects five tiles in the maze and a
    // question box that opens anew.
    pilot.WaitUntil([&] { return pilot.TextsOn("Tile letter").size() == 5 && !Find("Question box"); }, 8);
  }
  // Ten escapes at 80 points make 800, beyond the 700 at which the questions reach their largest
  // numbers.
  EXPECT_GE(escaped, 10);
  EXPECT_GE(pilot.Score(), 800);
}

}  // namespace
}  // namespace vorby::vevuzi::voruruzo_dezar
