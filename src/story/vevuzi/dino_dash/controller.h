// Duraruv Ivizaviz: Vorby rides his dinosaur home along a jungle track. Broken rope bridges want their two missing
// numbers, villages ask about the places of digits and feed the dinosaur, and pterodactyls drop rocks unless
// Vorby's slingshot brings them down. The dinosaur tires as it runs; the run ends when its energy is gone.
//
// The run is the monorail kit's (story/common/monorail.h): these are Vevuzi's bridge question, its leap over an
// unfinished bridge, its villages, its flyers and its slingshot.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/text/label.h"
#include "framework/widgets/generic_menus.h"
#include "story/common/monorail.h"

namespace vorby::vevuzi::dino_dash {

/// A broken bridge: five rising numbers, the third and fourth missing. It orders big numbers, or with `counting` it
/// counts on in equal steps at the pupil's level.
class DDQuestion : public story::TGBridgeQuestion {
 public:
  bool counting = false;

  void SetupQuestion() override;
};

/// The dinosaur and its rider, on "Vorby" beside the runner: it leaps the gap of an unfinished bridge and lands hard.
class DinoRider : public Component {
 public:
  float riseSpeed = 2, riseSeconds = 2, fallSpeed = 3;
  /// The scroll speed while in the air.
  float leapMultiplier = 1.5f;
  int landingDamage = 40;
  /// What the slingshot may not do while in the air.
  bool inTheAir() const { return inTheAir_; }

  void Leap();

 private:
  Routine Leaping();
  bool inTheAir_ = false;
};

/// The end of a bridge: reached with a gap still open, the dinosaur leaps it.
class DinoLeap : public story::TGKillTrigger {
 protected:
  void CrossUnfinished() override;
  void Left() override;
};

/// Energy that drains as the dinosaur runs: `drainPerInterval` every `interval` seconds.
class HealthParasyte : public Component {
 public:
  float drainPerInterval = 1;
  float interval = 2;

  void Start() override;

 private:
  Routine Drain();
};

/// A village on a station road: the dinosaur stops, the villagers ask three questions, and then Vezizodav's mother
/// throws it meat. The question card and the four buttons belong to the scene and are shared by every village.
class DGVillage : public Component {
 public:
  std::vector<Ref<GenericMenus>> buttons;
  Ref<Node> card;
  Ref<Label> questionText, numberText;
  /// The greeting before the number, and the names of the places from the ones up.
  std::string greeting;
  std::vector<std::string> placeValues;
  /// Questions from the place-value sheet instead of the places of digits.
  bool fromSheet = false;
  int increaseValue = 25;
  int questionsAsked = 3;
  Ref<story::VezizodavMum> vezizodavMum;
  /// The speed at which the dinosaur leaves, fed.
  float restartSpeed = 3;

  bool open() const { return open_; }
  void InputAnswer(bool right);

  void Start() override;
  void Update() override;

 private:
  void SetupVillageQuestion();
  void Show(const std::vector<std::string>& answers, const std::string& right);
  Routine EndQuestion();

  int wholeNumber_ = 0;
  std::vector<int> placePointsUsed_;
  int questionsAnswered_ = 0;
  bool reached_ = false, open_ = false;
};

/// The meat that Vezizodav's mother throws: the dinosaur eats it when it lands on its head, and gets `heal` back.
class DGMeat : public Component {
 public:
  int heal = 60;
  float restartSpeed = 3;

  void Update() override;

 private:
  Routine EatMe();
  bool eaten_ = false;
};

/// A pterodactyl robot: it flies across with one rock, drops it over the dinosaur, and falls to one stone.
class DGEnemy : public Component {
 public:
  float HP = 1;
  float speed = 2, originalSpeed = 2;
  Ref<Object> bomb;
  Ref<Node> hand;
  Vec3 destination;
  float flightHeight = 13.3f;
  /// How near a stone must come.
  float reach = 1.3f;
  /// It lets go of its rock within this distance of the dinosaur's x.
  float dropWidth = 4;

  void ActivateRobot();
  void TakeDamage();
  bool falling() const { return HP <= 0; }

 private:
  Routine MovePtero();
  Routine DropRocks();
  Routine Fall();
};

/// Sends the pterodactyls, sooner as the score grows.
class PterodactylNest : public story::TGRobotOverlord {
 protected:
  void Launch(Ref<Object> robot) override;
};

/// Vorby's slingshot: a tap on the sky ahead lobs a stone that lands where the finger was.
class DGSlingshot : public Component {
 public:
  Ref<Object> projectile;
  Ref<Node> firingPoint;
  float projectileSpeed = 14;
  float firingCoolDown = 0.5f;
  float currentCoolDown = 0;
  /// The sky that can be aimed at: above `minHeight`, below 15 and right of `threshold` (a little further for a
  /// finger, which covers what it touches).
  float minHeight = 4.1f, threshold = 12.9f, fingerMargin = 0.8f;
  /// How high the lob rises above the straight line, at its middle.
  float lob = 1.2f;

  void Aim(Vec3 target);
  void Update() override;

 private:
  Routine FiringRocket(Ref<Object> stone, Vec3 target);
};

/// The sky that aims the slingshot when tapped.
class SlingSky : public Component {
 public:
  Ref<DGSlingshot> sling;
  void OnPress() override;
};

}  // namespace vorby::vevuzi::dino_dash
