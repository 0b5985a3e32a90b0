// Lives and health bars. When either runs out, the object named "Player" is sent "EndGame".
//
//     game->lives = kit::Lives(game->topBar, 3);
//     game->health = kit::HealthBar(boss, {0, 3}, {4, 0.5});
#pragma once

#include <array>
#include <string>

#include "framework/kit/panels.h"

namespace vorby {

/// A count of lives, shown as hearts, and as "x7" beside them where there are more lives than hearts.
class Morvik_LifeSystem : public Component {
 public:
  Ref<Object> hearts;
  Ref<Label> text;

  int currentLives() const { return lives_; }
  /// Starts afresh with that many.
  void SetLives(int lives);
  void AddLife();
  /// Losing the last ends the game. With none left it does nothing.
  void RemoveLife();

  void ListMessages(Messages& messages) const override;

 private:
  void Show();

  int lives_ = 0;
  int maxLives_ = 0;  ///< the most that it has held
};

/// A health value, drawn as a bar that shortens and turns from green through yellow to red. It also serves as a plain
/// meter: only `TakeDamage` can end a game.
class HealthSystem : public Component {
 public:
  /// It starts full, unless one of the operations has set it by then.
  int health = 100;
  int maxHealth = 100;
  int minHealth = 0;
  /// Without lives: whether the game ends, a second after the health has run out.
  bool endGameOnDeath = true;
  /// When set, running out costs one of these and refills the bar.
  Ref<Morvik_LifeSystem> lives;
  /// Above 0, the bar shows only for this many game seconds after each change.
  float fadeDuration = 0;
  /// Above a half, above a fifth, and below.
  std::array<Colour, 3> healthColours{kit::kGo, kit::kAttention, kit::kStop};

  Ref<kit::ProgressBar> bar;
  /// When set, it shows "70/100 " and `word`.
  Ref<Label> healthText;
  std::string word;

  /// A negative damage heals, and a fraction is dropped.
  void TakeDamage(int damage);
  void TakeDamage(float damage) { TakeDamage(static_cast<int>(damage)); }
  /// Sets the full health, and fills the bar.
  void SetHealth(int value);
  void SetCurrentHealth(int value);
  void ZuraValue(int value) { SetCurrentHealth(value); }
  int GetHealth() const { return health; }

  void Start() override;

 private:
  void RunOut();
  void Redraw();

  bool changed_ = false;
  RoutineHandle fading_;
};

namespace kit {

/// The place that the top bar keeps for lives or a health bar, and its size.
inline constexpr Vec2 kLivesPlace{11.25, 16.75};
inline constexpr Vec2 kLivesSize{4.5, 1.6};

/// An object named "Lives" in `Layer::Hud`.
Ref<Morvik_LifeSystem> Lives(Ref<Node> parent, int lives = 5, Vec3 centre = kLivesPlace);

/// An object named "HealthBar", in its parent's layer.
Ref<HealthSystem> HealthBar(Ref<Node> parent, Vec3 centre, Vec2 size = {3.25, 0.4}, int maxHealth = 100);

/// The pupil's own health, with a heart, in the top bar's place for lives.
Ref<HealthSystem> TopBarHealth(Ref<Node> parent, int maxHealth = 100);

}  // namespace kit
}  // namespace vorby
