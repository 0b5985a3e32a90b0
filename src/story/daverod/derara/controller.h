// Derara Zuvuvadud: Vorby flies over the city and beats a rotten egg by catching the bubbles that complete his ratios.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/daverod/derara/boss.h"

namespace vorby::daverod::derara {

inline constexpr Vec2 kStartPlace{5, 10};
inline constexpr Colour kStink = Hex(0xB5CC55);

/// Its object is Vorby's middle. He falls by his own rule, so no other scene's gravity is touched.
class RottenReceptionSettings : public GenericSettings {
 public:
  Ref<kit::Character> vorby;
  Ref<Object> flame;
  Ref<HealthSystem> health;
  Ref<RottenReceptionBoss> eggBoss;
  Ref<RottenReceptionVorbyWater> vorbyWater;  ///< a template
  Ref<GennericTutorial> tutorial;

  /// False while Vorby is out of the flight band; the boss then holds his fire.
  bool canBoost() const { return canBoost_; }
  /// Whether the boss may fire: only once the child's first tap has sent Vorby up, so that a bubble never meets him
  /// while he hovers waiting and no points are won or lost for nothing done, and not during the out-of-band penalty.
  bool underFire() const { return falling_ && canBoost_; }
  /// One push upwards.
  void boost();
  bool Touches(Vec3 centre, float radius) const;
  /// A bubble has burst on Vorby; a small one has no number.
  void Catch(std::optional<int> number, Vec3 place);

  void update() override;

 private:
  void Fly();
  Routine PutVorbyBack();
  void FireBack();
  Routine EndTheGame();
  void HealthToScore();

  float rise_ = 0;  ///< units a second
  /// He hovers until the first tap.
  bool falling_ = false;
  bool canBoost_ = true;
  bool died_ = false;
};

/// The stink that spreads through the air over the game, turning what lies behind it towards its colour, up to
/// `thickest` of it. Each picture and panel there takes that share of the colour itself, which shows what a see-through
/// layer over the whole city would, without blending one again over every pixel that moves under it.
class RottenReceptionStinkingAir : public Component {
 public:
  /// What lies behind the air; pictures that come under them later take the stink too.
  std::vector<Ref<Node>> behind;
  float thickest = 0.45f, secondsToThickest = 300;

  void Start() override;
  /// After the buildings have come, so that a new one shows the stink from its first frame.
  void LateUpdate() override;

 private:
  /// The panels behind, the sky's and the land's, which stay, with the colours that they were made in.
  struct Painted {
    Ref<Panel> panel;
    Colour colour;
    std::optional<Colour> bottomColour;
  };
  std::vector<Painted> panels_;
  float shown_ = 0;
};

}  // namespace vorby::daverod::derara
