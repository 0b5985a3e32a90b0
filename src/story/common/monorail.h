// A monorail run: the runner stands still on the left while the track scrolls past from right to left. Broken bridges
// ask for the two missing numbers of a counting run, stations stop the train for fuel, robots fly over and drop bombs,
// and rubble lies on the track. A game gives the pieces its own pictures and numbers:
//
//     auto runner = train->Add<story::TGVorby>();             // on the object "Vorby", beside its HealthSystem
//     auto roads = world->Add<story::TGTerrainGenerator>();   // on "TerrainGenerator": plain roads, bridge, station
//     bridge->Add<story::TGQuestion>();                       // the hundredths run; another game derives its own
//
// Another planet's runner drives the same pieces with its own bridge question (a `TGBridgeQuestion`), its own
// crossing of an unfinished bridge (a `TGKillTrigger` that overrides `CrossUnfinished`), its own stations (the
// generator's `onStation`) and its own flyers (a `TGRobotOverlord` that overrides `Launch`).
//
// The pieces meet by their places along the track, not by physics: the runner's x is fixed, so a piece that scrolls
// to it has been reached.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "story/common/road.h"

namespace vorby {
class HealthSystem;
class Label;
class GenericSettings;
}  // namespace vorby

namespace vorby::story {

// The rules, as plain functions.

/// A fraction as a piece or a can shows it.
struct ShownFraction {
  int top = 0, bottom = 100;
  bool operator==(const ShownFraction&) const = default;
};

/// A bridge's run of seven hundredths from `start`, the fourth and fifth missing, and the values of its loose pieces:
/// two of them the missing ones, the others all different and none in the run. One wrong piece may look like a fraction
/// over another bottom number, which is never worth either missing value.
struct HundredthsRun {
  int start = 1;
  std::vector<ShownFraction> pieces;
  int answer1() const { return start + 3; }
  int answer2() const { return start + 4; }
};
HundredthsRun NewHundredthsRun(int pieceCount, RandomSource& random);

/// A wrong can at a station that asks for `asked` hundredths: over 100, or over another bottom number, and never worth
/// the hundredths asked for nor any fraction `shown` already.
ShownFraction WrongFuel(int asked, const std::vector<ShownFraction>& shown, RandomSource& random);

/// What comes next along the road: `q` segments since the last bridge, `t` since the last station, `last` the plain
/// segment placed last (-1 for none).
struct RoadPlan {
  int q = 0, t = 0, last = -1;
};
struct NextSegment {
  enum Kind { Bridge, Station, Plain } kind;
  int plain = -1;  ///< which plain segment
};
/// After a bridge come one plain segment (65 %) or two; a station can come only right after a bridge, with a chance of
/// 10 % for each segment since the last station; two plain segments in a row differ when the choice is free.
NextSegment ChooseSegment(RoadPlan& plan, int plainCount, bool hasStation, RandomSource& random);

/// Where a flyer that sets off from `start` crosses the sky to, at `height`: from the left it heads for the far right,
/// otherwise for the far left.
Vec3 FlightDestination(Vec3 start, float height);

/// Seconds until the next robot: the drawn wait, a second shorter for every 200 points, but never below `shortest`.
float RobotWait(float drawn, int score, float shortest);

/// The runner on the object "Vorby", beside the `HealthSystem` that is its energy. The world scrolls at
/// `speed` × `multiplier` units a second.
class TGVorby : public Component {
 public:
  float speed = 2;
  float multiplier = 1;
  /// The bridge ahead is done with, finished or given up: ends the slow-down.
  bool completedQuestion = false;
  /// The share of `speed` kept while the runner crosses an unfinished bridge.
  float speedReduction = 0.28f;
  bool slowedDown = false;
  /// Added to `multiplier` at once and then each second, for the whole level.
  float acceleration = 0.005f;
  /// Half the length of the train, from its middle: what reaches this far ahead has met it.
  float halfLength = 2.5f;
  /// Its energy: the `HealthSystem` on its own object when empty.
  Ref<HealthSystem> energy;
  /// The runner stops to eat what is thrown to it (another planet's runner, which is fed at its stations).
  bool eating = false;
  /// Told of what goes well (a bridge mended, the right fuel) and badly (a hit, the wrong fuel), for the rider.
  std::function<void(bool good)> react;

  /// The runner of the scene, on "Vorby"; throws when there is none.
  static Ref<TGVorby> Find();

  /// A hit: a quarter of the speed above 1 is lost.
  void DamageSpeed();
  void React(bool good) const {
    if (react) react(good);
  }
  /// Holds the speed down until `completedQuestion`; a second call while it holds does nothing.
  void SlowDown();
  float scrollSpeed() const { return speed * multiplier; }
  Ref<HealthSystem> health() const;
  /// The world x of its front and of its back.
  float front() const;
  float back() const;

  void Start() override;

 private:
  Routine Accelerate();
  Routine HoldSpeedDown();
};

/// Vezizodav's mother at a station of another planet's runner: she throws food in an arc to the runner's head, which
/// eats it when they meet. Her animation calls `ThrowMeat`.
class VezizodavMum : public Component {
 public:
  Ref<Object> meatPrefab;
  Ref<Node> throwPosition;
  float projectileSpeed = 8;  ///< units a second along the throw
  /// How fast the arc first rises, and how fast it then turns to fall, in units a second and a second squared.
  float rise = 2, gravity = 4;

  /// Throws at the object "DinoHead".
  void ThrowMeat();
  /// Throws at `target`; the runner waits, eating, until its own game clears `eating`.
  void ThrowAt(Ref<Node> target);

 private:
  Routine MeatThrow(Ref<Object> meat, Ref<Node> target);
};

/// The moving parent of the road, on "TerrainGenerator": after a bridge come one or two plain segments, a station only
/// right after a bridge, and never the same plain segment twice in a row. Passed segments are removed.
class TGTerrainGenerator : public RoadGenerator {
 public:
  std::vector<Ref<Object>> obstacleRoads;
  Ref<Object> questionRoad;
  Ref<Object> station;
  /// Segments since the last bridge and the last station, and the plain segment placed last.
  RoadPlan plan;
  /// Given each station as it is placed, to fill it with its questions.
  std::function<void(Ref<Object>)> onStation;
  /// A segment whose end lies this far left of the stage's edge has gone by and is removed.
  float cullX = -8;

  void Start() override;
  void Update() override;
  void GenerateRoad() override;
  void GenerateQuestionRoad();

 protected:
  float ScrollSpeed() const override;

 private:
  Ref<TGVorby> vorby_;
};

/// Something that the child drags and that slides home when let go. Its object needs a collider.
class Grabbable : public Component {
 public:
  bool horizontal = true, vertical = true;
  bool isGrabbed = false;
  /// What the released piece is over, in the world.
  Vec3 dropPoint() const { return dropPoint_; }

  void Start() override;
  void Update() override;
  void OnPress() override;
  void OnRelease() override;
  void OnPressCancelled() override { Return(); }
  /// Back to where it started, under its parent.
  void Return();
  /// Makes where it stands now its home.
  void Rehome();

 protected:
  /// Whether it may be picked up now. Default: always.
  virtual bool CanGrab() const { return true; }
  /// Called as it is let go, where it was let go, before it goes home. Default: nothing.
  virtual void Dropped() {}

 private:
  Vec3 originalLocalPos_;
  Vec3 dropPoint_;
};

class TGAnswerSlot;

/// A number piece of a bridge: a fixed one of the run, a gap's own, or a loose one that the child drags.
class TGTrack : public Grabbable {
 public:
  bool fixedPlace = true;
  int value = 0;
  Ref<Label> tm;
  /// Plain whole numbers, with thousands commas; otherwise hundredths, as a stacked fraction over 100.
  bool isDino = false;

  void SetValue(int val);
  /// Shows `val` over `bottom` without changing `value`: a piece that looks like another fraction.
  void ShowOver(int val, int bottom);

 protected:
  bool CanGrab() const override { return !fixedPlace; }
  void Dropped() override;
};

class TGBridgeQuestion;

/// A gap in a bridge. Its own piece shows the value once it is filled.
class TGAnswerSlot : public Component {
 public:
  /// 1 wants the first missing value, 2 the second.
  int id = 1;
  bool completed = false;
  Ref<TGTrack> ownTrack;
  /// Half its size: a piece let go within it is dropped on it.
  Vec2 reach{1.6f, 1.4f};
  /// The rail's dashed outline, hidden once it is filled or given up.
  Ref<Node> outline;

  bool Holds(Vec3 point) const;
  /// Called when the piece is let go inside it.
  void Drop(Ref<TGTrack> piece);
};

class TGKillTrigger;

/// What a bridge asks: a run of numbers with two gaps, and loose pieces of which two are right. A game derives it and
/// writes `SetupQuestion`; the drop rules and the end of the bridge are the same for every run.
class TGBridgeQuestion : public Component {
 public:
  /// The fixed pieces of the run, in order, with the two gaps between them somewhere.
  std::vector<Ref<TGTrack>> tracks;
  int answer1 = 0, answer2 = 0;
  std::vector<Ref<TGTrack>> possibleAnswers;
  std::vector<Ref<TGAnswerSlot>> emptyTiles;
  int increaseScore = 25;
  Ref<TGKillTrigger> killTrigger;
  /// Half the width of what slows the runner, about the question's own x.
  float reach = 1;

  /// Deals the run and the loose pieces, each time the bridge comes into play. An override sets `answer1`, `answer2`,
  /// the fixed pieces and the loose ones, two of which carry the answers.
  virtual void SetupQuestion() = 0;
  /// A piece let go on a gap: right fills the gap, wrong costs a quarter of `increaseScore`.
  void CheckAnswer(Ref<TGTrack> track, Ref<TGAnswerSlot> slot);
  bool finished() const;

  void OnEnable() override;
  void Update() override;

 private:
  void Complete(float speedUp);
  bool entered_ = false;
};

/// The hundredths run of the train: seven values over 100 from a random start, the fourth and fifth missing.
class TGQuestion : public TGBridgeQuestion {
 public:
  void SetupQuestion() override;
};

/// The end of a bridge where an open gap is met: crossing it unfinished costs energy on emergency rail.
class TGKillTrigger : public Component {
 public:
  /// The plain rail laid into each open gap as the runner crosses it.
  Ref<Object> energytrack;
  std::vector<Ref<Object>> tracksSpawned;
  /// The shield that shows while energy drains.
  Ref<Node> shield;

  void Update() override;

 protected:
  /// The runner has reached an open gap. Default: drains energy for as long as the runner is on it, on plain rail.
  virtual void CrossUnfinished();
  /// The runner has passed the last open gap. Default: stops the drain and takes the rail away.
  virtual void Left();

 private:
  Routine PowerDrain();
  /// The world span of the open gaps; empty when none is open.
  std::pair<float, float> OpenSpan() const;
  bool inside_ = false;
  /// Where the open gaps end, from the trigger's own x, once the runner is on them.
  float crossingEnd_ = 0;
};

class TGTrainstation;

/// A can of fuel at a station, dragged onto the train.
class TGFuelCan : public Grabbable {
 public:
  Ref<TGTrainstation> station;
  bool correctValue = false;
  Ref<Label> tm;

  /// Shows `shown` on the can, which is the station's answer when `correct` says so.
  void SetValue(ShownFraction shown, bool correct, Ref<TGTrainstation> stat);

 protected:
  void Dropped() override;
};

/// A station that stops the train and asks for the fuel that fills its energy back up to 100.
class TGTrainstation : public Component {
 public:
  std::vector<Ref<TGFuelCan>> fuelcans;
  Ref<Node> questionCard;
  Ref<Label> questionText;
  /// "#" stands for the hundredths asked for.
  std::string questionTemplate = "Drag the fuel that represents # ÷ 100 to Vorby.";
  int currentAnswer = 0;
  /// The runner's speed once the question is answered.
  float restartSpeed = 3;
  /// Where the cans are shown when the station opens, on the stage.
  std::vector<Vec3> canPlaces;

  bool open() const { return open_; }
  void SetupFuelQuestion();
  /// The can was let go over the train.
  void InputAnswer(Ref<TGFuelCan> can);
  void EndQuestion();

  void Start() override;
  void Update() override;

 private:
  bool reached_ = false, open_ = false;
};

/// Sends a robot across the sky every few seconds, sooner as the score grows. It stands at x 0 or more.
class TGRobotOverlord : public Component {
 public:
  Ref<Object> robotPrefab;
  Vec2 spawnMinMax{6, 10};  ///< seconds between robots, before the score shortens it
  Vec2 minmaxSpeed{1.5f, 2.5f};
  float shortestWait = 0.5f;

  void Start() override;

 protected:
  /// Starts a new copy on its way. Default: a `TGRobot`, quicker as the score grows.
  virtual void Launch(Ref<Object> robot);
  Ref<GenericSettings> gs;

 private:
  Routine Brain();
};

/// One of Vezizodav's robots: it flies across, stops over the train to drop its bombs, and falls to three rockets.
class TGRobot : public Component {
 public:
  float HP = 3;
  float speed = 2, originalSpeed = 2;
  Vec3 destination;
  Ref<Object> bomb;
  Ref<Node> hand;  ///< the bomb it holds, hidden while one falls
  /// Shown after the first and the second hit.
  Ref<Node> damaged1, damaged2;
  int ammoCount = 3;
  float flightHeight = 13.77f;
  float reach = 1.1f;  ///< how near a rocket must come

  void ActivateRobot();
  void TakeDamage();

 private:
  Routine MoveRobot();
  Routine DropBombs();
};

/// A bomb dropped on the runner.
class TGBomb : public Component {
 public:
  float speed = 3;
  /// The energy lost, from the first to the second number, when it hits the train, and when it lands where the train
  /// was, which also costs speed.
  std::pair<int, int> hitDamage{10, 14}, landDamage{15, 19};

  void TowardsTarget(Ref<TGVorby> runner);

 private:
  Routine Fall(Ref<TGVorby> runner, Vec3 target);
};

/// The turret on the train: a tap on the sky ahead fires a rocket there, and each shot costs a little energy.
class TGTurret : public Component {
 public:
  Ref<Object> projectile;
  Ref<Node> firingPoint;
  float projectileSpeed = 2;
  float firingCoolDown = 0.5f;
  float currentCoolDown = 0;
  float minHeight = 4.1f;
  float threshold = 12.9f;  ///< a tap must lie right of this x
  /// How near a rocket must come to rubble.
  float rubbleReach = 1.2f;

  /// A tap on the sky at that point of the world.
  void Aim(Vec3 target);
  void FireTurret(Vec3 target);

  void Start() override;
  void Update() override;

 private:
  Routine FiringRocket(Ref<Object> rocket, Vec3 target);
  Ref<HealthSystem> health_;
};

/// The part of the sky that aims the turret when tapped.
class TGSky : public Component {
 public:
  Ref<TGTurret> turret;
  void OnPress() override;
};

/// A heap of scrap on the track: it hurts the train that runs into it, and falls to three rockets.
class TGRubble : public Component {
 public:
  int hp = 3;

  void DealDamage(int damage);
  void Update() override;

 private:
  Routine SpriteFlicker(float duration);
};

}  // namespace vorby::story
