#include "story/phobia/mummy_maze/maze.h"

#include <algorithm>
#include <stdexcept>

#include "framework/motion/travel.h"

namespace vorby::phobia::mummy_maze {
namespace {

constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz";
constexpr size_t kWrongKeys = 2;
constexpr float kWalkerRadius = 0.65f;
constexpr float kSightStep = 0.2f;

Vec2 CellMiddle(Vec2 point) {
  const Vec2 cells = (point - kMazeArea.min) / kCell;
  return kMazeArea.min + Vec2{std::floor(cells.x) + 0.5f, std::floor(cells.y) + 0.5f} * kCell;
}

Vec2 PushedOutOf(Rect block, Vec2 walker) {
  const Vec2 nearest = NearestIn(block, walker);
  return Distance(walker, nearest) < kWalkerRadius ? nearest + Normalised(walker - nearest) * kWalkerRadius : walker;
}

}  // namespace

const std::vector<Maze>& Mazes() {
  // The mummy waits in a nook and the corridors make loops, so it never bars the only way.
  // The two cells to the right of each start are open, as the pointing hand leads that way.
  // clang-format off
  static const std::vector<Maze> mazes = {
      {{"k.g.k#m#k..D",
        ".#.#.#.#.#.#",
        ".#k....k..kg",
        ".#.##.##.#.#",
        ".#k#k..#k#k#",
        "kS..g#m#k..D"}},
      {{"S.k..#k.g..D",
        ".#.#.k.##.##",
        "k#k.#.#m#k.g",
        "..#..k#.#..k",
        ".#.k#...k..#",
        "g.k#m.##k..D"}},
      {{"g.k.#m#k.k.D",
        ".##.#.#.##.#",
        "k..k..k...kg",
        ".#.##.##.#.#",
        ".#k..k..k#k#",
        "S..#g.##k..D"}},
  };
  // clang-format on
  return mazes;
}

std::vector<Vec2> Maze::Places(Cell kind) const {
  std::vector<Vec2> places;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (Cell{plan[row][column]} != kind) continue;
      places.push_back({kMazeArea.min.x + (column + 0.5f) * kCell, kMazeArea.max.y - (row + 0.5f) * kCell});
    }
  }
  return places;
}

bool Maze::IsWall(Vec2 point) const {
  const int column = static_cast<int>(std::floor((point.x - kMazeArea.min.x) / kCell));
  const int row = static_cast<int>(std::floor((kMazeArea.max.y - point.y) / kCell));
  return column < 0 || column >= kColumns || row < 0 || row >= kRows || Cell{plan[row][column]} == Cell::Wall;
}

bool Maze::InSight(Vec2 from, Vec2 to) const {
  while (from != to && !IsWall(from)) from = MoveTowards(from, to, kSightStep);
  return from == to;
}

Vec2 Maze::Walk(Vec2 from, Vec2 step) const {
  // The sides come before the corners, so that a walker does not catch on the joins of a straight wall.
  constexpr Vec2 kNeighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  Vec2 walker = from + step;
  for (const Vec2 offset : kNeighbours) {
    const Vec2 middle = CellMiddle(from) + offset * kCell;
    if (IsWall(middle)) walker = PushedOutOf(Rect::Around(middle, {kCell, kCell}), walker);
  }
  return walker;
}

bool Maze::Fits(std::string_view word) const {
  return word.find_first_not_of(kAlphabet) == word.npos && word.size() + kWrongKeys <= Places(Cell::Key).size();
}

std::string KeyLetters(std::string_view word, RandomSource& random) {
  std::string others(kAlphabet);
  std::erase_if(others, [&](char letter) { return word.find(letter) != word.npos; });
  std::string letters(word);
  for (size_t i = 0; i < kWrongKeys; ++i) letters += random.Pick(others);
  return letters;
}

Question DrawQuestion(const Maze& maze, int level, RandomSource& random) {
  // How many words of a level are tried for one that fits, before an easier level is.
  constexpr int kDrawsPerLevel = 50;
  for (; level >= 0; --level) {
    for (int draw = 0; draw < kDrawsPerLevel; ++draw) {
      const Question question = LevelQuestion(level, kFirstPictureLevel, random);
      if (maze.Fits(question.word)) return question;
    }
  }
  throw std::runtime_error("no phonics word fits the maze");
}

}  // namespace vorby::phobia::mummy_maze
