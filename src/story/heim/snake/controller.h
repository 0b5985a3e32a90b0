// The snake game, apart from what its fruits ask: see word_snake.h and sum_snake.h.
#pragma once

#include "engine/render/shapes.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/health.h"
#include "story/heim/common/literacy_settings.h"
#include "story/heim/snake/snake.h"

namespace vorby::heim::snake {

inline constexpr float kCellSize = 2;
/// The middle of a cell, on the stage.
constexpr Vec2 PlaceOf(Cell cell) { return Vec2{2.6, 1.8} + Vec2{cell.x, cell.y} * kCellSize; }

/// A fruit with a letter or a number on it.
class SpellingSnakeFood : public Component {
 public:
  Cell cell;
  Ref<Sprite> apple;
  Ref<Label> label;

  /// The apple swells sideways around a long number.
  void SetText(std::string text);
  bool widerThanItsCell() const { return apple->localScale().x > 1; }
};

class SnakeSettings : public LiteracySettings {
 public:
  Ref<Node> head;
  std::vector<Ref<Line>> bodyLines;  ///< the body and its stripe
  Ref<SpellingSnakeFood> fruitPrefab;
  Ref<Object> orchard;  ///< holds the fruits
  Ref<HealthSystem> healthBar;
  Ref<kit::Character> vorby;
  Ref<GennericTutorial> tut;

  const Snake& snake() const { return snake_; }
  void ChangeDirection(Vec2 direction);

  void StartGame() override;
  void update() override;

 protected:
  virtual void NewQuestion() = 0;
  /// The right fruit has been eaten, and the snake has grown.
  virtual void AteRightFruit() = 0;

  /// Replaces the fruits on the field. The first label is the right one.
  void SpawnFruits(const std::vector<std::string>& labels);

 private:
  void Step();
  void EatFruitAtHead();
  void CheckFruit(const std::string& eaten);
  void ResetToStartPos();
  void CheckHealth(int lost);
  void LayOutBody();

  Snake snake_;
  std::vector<Ref<SpellingSnakeFood>> fruit_;
  std::string wanted_;
  float gridMoveTimer_ = 0;
  float gridMoveTimerMax_ = 1.75f;  ///< seconds between steps; with set topics it stays so
};

}  // namespace vorby::heim::snake
