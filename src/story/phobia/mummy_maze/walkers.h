// The two who walk the maze.
#pragma once

#include "framework/kit/characters.h"
#include "story/common/touch_surface.h"
#include "story/phobia/mummy_maze/maze.h"

namespace vorby::phobia::mummy_maze {

/// The pupil's figure. It walks towards a held finger, or by the arrow keys or W, A, S and D.
class MummyVorby : public Component {
 public:
  float movementSpeed = 0;  ///< units a second
  Ref<kit::Character> figure;
  Ref<story::TouchSurface> surface;

  /// One frame of walking; false when the pupil is not steering.
  bool Walk(const Maze& maze);
};

/// The mummy. It stands still until it sees the figure, then walks to where it last saw it.
class EnemyScript : public Component {
 public:
  Ref<Sprite> body;

  void SetHome(Vec2 startPoint);
  void GoHome();
  /// One frame of looking and walking.
  void Chase(const Maze& maze, Vec2 vorby);

 private:
  Vec2 startPoint_;
  std::optional<Vec2> lastSeen_;
};

}  // namespace vorby::phobia::mummy_maze
