// The mazes of the tomb and the keys that lie in them, as plain geometry in stage units.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/random.h"
#include "story/phobia/common/questions.h"

namespace vorby::phobia::mummy_maze {

inline constexpr int kColumns = 12, kRows = 6;
inline constexpr float kCell = 2.1f;
inline constexpr Rect kMazeArea{{0.9, 2.9}, {0.9f + kColumns * kCell, 2.9f + kRows* kCell}};

/// What a cell of a maze's plan can hold.
enum class Cell : char { Wall = '#', Start = 'S', Key = 'k', Mummy = 'm', Gem = 'g', Door = 'D' };

struct Maze {
  std::array<std::string_view, kRows> plan;  ///< from the top

  /// The middles of the cells of that kind, in reading order.
  std::vector<Vec2> Places(Cell kind) const;
  /// Everything outside the maze is wall.
  bool IsWall(Vec2 point) const;
  bool InSight(Vec2 from, Vec2 to) const;
  /// Where a walker ends up after a short step, sliding along any wall in the way.
  Vec2 Walk(Vec2 from, Vec2 step) const;
  /// Whether the word is all small letters, and there is room for its keys.
  bool Fits(std::string_view word) const;
};

const std::vector<Maze>& Mazes();

/// The word's letters in order, then two that are not in it.
std::string KeyLetters(std::string_view word, RandomSource& random);

/// Its words are shown in pictures at this level and the next.
inline constexpr int kFirstPictureLevel = 2;

/// A question of the level whose word fits the maze's keys, or failing that of an easier level.
Question DrawQuestion(const Maze& maze, int level, RandomSource& random);

}  // namespace vorby::phobia::mummy_maze
