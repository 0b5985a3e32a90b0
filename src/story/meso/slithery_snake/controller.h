// Slithery Snake: each bug that Vorby eats earns its number, to fill in written calculations.
#pragma once

#include "story/meso/common/written_method_game.h"
#include "story/meso/slithery_snake/questions.h"
#include "story/meso/slithery_snake/snake.h"

namespace vorby::meso::slithery_snake {

inline constexpr int kPages = 3;
inline constexpr int kColumns = 9, kRows = 7;
inline constexpr float kCellSize = 1.55f;

/// A bug that carries one digit in the place of its page.
class Pellet : public Component {
 public:
  int digit = 0;
};

class W6L2Settings : public WrittenMethodGame {
 public:
  Ref<Snake> snake;
  /// The parent of each page's nine bugs. Its origin is the middle of the field.
  std::vector<Ref<Object>> pelletHolder;
  Ref<kit::Character> villain;

  void Start() override;
  void update() override;

 private:
  WrittenCalculation GenerateQuestion() override { return NewQuestion(scoreCount, Random()); }
  void ShowPage(int page) override;
  void Celebrate() override { villain->Play(kit::Move::Sad); }

  /// Moves a bug to a free cell that is clear of the snake's head.
  void PlacePellet(Ref<Node> pellet);
  void Eat(Ref<Pellet> pellet);
};

}  // namespace vorby::meso::slithery_snake
