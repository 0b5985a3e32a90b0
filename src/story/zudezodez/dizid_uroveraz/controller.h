// Dizid Uroveraz: Vezizodav's last Vezlings march down on the town's wall. The pupil holds a finger on the field to
// fire the cannon, rocks or butter bombs, and bought archers shoot too. The shop sells upgrades, each paid for with a
// conversion between kilometres and metres, kilograms and grams, litres and millilitres or weeks and days: play begins
// there, paying for a first upgrade of the rocks, and it opens again between rounds. Three rounds and a bonus round.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "framework/widgets/keypad.h"
#include "story/common/touch_surface.h"
#include "story/common/tower_defence.h"
#include "story/zudezodez/dizid_uroveraz/conversions.h"

namespace vorby::zudezodez::dizid_uroveraz {

class CrazyCraftingSettings;

/// The first steps: pay for the first upgrade, fire, change the ammunition, then in the shop buy and pay.
enum Step { kFirstRoundStep = 1, kFireStep, kToggleStep, kShopStep, kBuyStep, kPaidStep };

/// A rock, a butter bomb on its way, or a bomb's blast.
class CrazyCraftingProjectile : public Component {
 public:
  enum class Kind { Rock, Bomb, Blast };
  Kind kind = Kind::Rock;
  int damage = 1;
  float speed = 14;     ///< units a second
  float radius = 0.8f;  ///< how near a Vezling's middle it hits
  float time = 2;       ///< seconds before a rock or blast goes
  Vec3 target;          ///< where a rock flies towards, or a bomb lands
  Ref<Object> enemies;
  Ref<Object> explosion;  ///< a bomb's blast
  float blastScale = 1;

  void Start() override;
  void Update() override;

 private:
  std::vector<Ref<story::TowerWalker>> hit_;
  Vec3 heading_;
};

/// The cannon on the wall, aimed by a held finger.
class CrazyCraftingTapArea : public Component {
 public:
  Ref<CrazyCraftingSettings> settings;
  Ref<Object> barrel;
  Ref<story::TouchSurface> surface;
  Ref<Object> rock, butter, explosion, enemies;
  Ref<Panel> rockMark, butterMark;  ///< which is chosen
  float projectileSpeed = 12;
  bool rockRepeaterSelected = true;
  float rockFR = 0, butterFR = 0;
  int rockUpgrades = 0, butterUpgrade = 0;
  static constexpr float kFiringBottom = 4, kFiringTop = 15, kButterSeconds = 3;

  void ToggleItem(int which);
  void Update() override;

 private:
  void FireRock(Vec3 target);
  void FireButter(Vec3 target);
  Vec3 firePoint() const;
};

/// An upgrade of the shop.
struct CrazyCraftingShop {
  int name = 0;  ///< the paragraph of its name, with "XX/YY" and "\n"
  int maxUpgrades = 1;
  int currentUpgrades = 0;
  Picture itemPreview;
};

class CrazyCraftingSettings : public GenericSettings {
 public:
  Ref<Label> roundCounter, enemyCounter;
  Ref<story::TowerWaves> waves;
  Ref<Object> shop, shopUI, shopQuestion, doors;
  Ref<Object> battleHud;  ///< the counters and the ammunition, put away in the shop
  std::vector<CrazyCraftingShop> upgrades;
  Ref<Label> upgradeName, upgradesAvailableText, questionText, display, measurement;
  Ref<Sprite> itemPreview;
  Ref<Keypad> keypad;
  Ref<CrazyCraftingTapArea> tapArea;
  std::vector<Vec3> archerPositions;
  Ref<Object> archer;
  Ref<GennericTutorial> tut;
  Ref<kit::Character> shopKeeper;
  int rounds = 1, enemies = 0, numberOfEnemiesToSpawn = 10;
  bool defending = false;
  int upgradesAvailable = 0, currentItem = 0;
  static constexpr int kKillPoints = 3, kArrivalPoints = -2, kRightPoints = 75, kWrongPoints = -10;
  static constexpr int kLastRound = 4, kBuysAVisit = 3, kWaveStep = 10, kLongest = 4;

  void Start() override;
  void StartGame() override;
  void ReduceEnemies();
  void Left();
  void Right();
  void Upgrade();
  void InputAnswer();
  void Step(int step);

 private:
  void ShowCounters();
  void ArrangeShop();
  void GenerateQuestion();
  void StartWave();
  Routine ShopTransition();
  void OpenShop(int buys);
  Routine RoundTransition();
  Routine Doors();
  Routine ShopKeeper();
  Conversion question_;
  int step_ = 0;
  int spawned_ = 0;  ///< Vezlings sent this round, which says the next one's lane
};

}  // namespace vorby::zudezodez::dizid_uroveraz
