// Deda Rezuruvu: Vorby swings across a lagoon on vines. The pupil counts on in a multiple and taps the leaf of the
// vine with the next number; a weak vine snaps, and a grip held too long makes the teleporter pull him back.
#pragma once

#include <array>

#include "engine/physics/joint.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/common/curved_line.h"
#include "story/vevuzi/deda_rezuruvu/multiples.h"

namespace vorby::vevuzi::deda_rezuruvu {

/// The level's table: the clue, with "?" for the multiple's word, and the first of those words.
inline constexpr int kClueParagraph = 65, kFirstMultipleWord = 66;
/// The child of a stretch that holds its bough, its rope holders and its clue.
inline constexpr char kOverhead[] = "Overhead";

class LevelTwoSettings_Vevuzi;
class Vines;

/// A rope copy: a pinned top, a chain of hinged links below it with a line drawn along them, and the link that
/// Vorby's hands hold, halfway down.
class Rope : public Component {
 public:
  Ref<Body2D> top;
  Ref<HingeJoint2D> topHinge;  ///< on the top, holding the chain
  Ref<Body2D> grip;
  Ref<CurvedLineRenderer> line;

  /// The rope parts from its top and falls.
  void Snap(Vec3 push);
};

/// A holder on the bough, from which one rope hangs; it carries that rope's leaf.
class VineHolder : public Component {
 public:
  Ref<Rope> myVine;
  Ref<Vines> leaf;

  /// Its leaf beats gently while its pair is the next to choose from.
  void Pulse(bool on);

 private:
  Routine Beat();
};

/// A leaf with a number, hanging from its holder: the tap that chooses a rope.
class Vines : public Component {
 public:
  Side order = kFront;
  Ref<LevelTwoSettings_Vevuzi> player;
  Ref<VineHolder> holder;
  Ref<Label> number;
  Ref<BoxCollider> box;  ///< the tap target; off while it may not be chosen
  Ref<Body> body;        ///< kinematic while the leaf hangs
  std::string snapSound = "hit";

  void Start() override;
  void OnTap() override;
  /// Back on its holder, still and upright, after a change of stretch.
  void Reset();
  void TakeTaps(bool on) { box->SetEnabled(on); }

 private:
  Routine Jump();

  Vec3 myPos_;
  Quat myRot_;
};

/// The sea creature that follows Vorby along the lagoon, waiting for him to drop.
class SeaMonster : public Component {
 public:
  bool go = false;  ///< it swims after Vorby with its head up
  std::vector<std::string> sounds;
  Ref<Node> head;
  float restHeight = 0;  ///< of the head, above the monster's place, while it lurks

  void PlayNoise(int which);
  void Update() override;

 private:
  float time_ = 0;
  bool wasGoing_ = false;
};

/// What became of a tap on a leaf.
enum class Choice { Ignored, Strong, Weak };

class LevelTwoSettings_Vevuzi : public GenericSettings {
 public:
  /// With 1 or 4 the first pair's leaves take taps again once a stretch is crossed, as the next stretch needs.
  int stage = 1;
  Ref<kit::Character> jumpingVorby;
  Ref<Node> vorbyCenter;  ///< Vorby's root, which carries his body and the joint of his hands
  Ref<Node> vorbyFigure;  ///< what fades during a teleport
  Ref<Node> teleportEffect;
  std::array<Ref<Node>, 2> maps;  ///< [0] is in view and [1] waits a stage-width to its right
  std::array<Ref<Node>, 2> allGems;
  std::array<Ref<Label>, 2> allClues;
  std::vector<int> allMults;
  std::array<Ref<VineHolder>, 2 * 2 * kPairs> allEggs;  ///< front and back holder of each pair, on both stretches
  Ref<Rope> vine;                                       ///< the rope template
  Ref<SeaMonster> monster;
  std::array<Ref<Node>, 4> healthBars;
  Ref<Label> dangerText;
  std::array<Ref<Label>, 5> allAttemptTexts;  ///< [k] for 4 - k attempts left
  Ref<Panel> textBack;
  std::array<Colour, 2> backColours;  ///< calm and danger
  Ref<GennericTutorial> tutorial;

  void Start() override;
  void Begin() override;
  void update() override;
  /// For a tapped leaf: starts the hop to that side's rope of the next pair. Refused while anything moves, and
  /// where there is no next pair.
  Choice CheckEggs(Side which);

  bool running() const { return running_; }
  int currentEgg() const { return currentEgg_; }
  int lives() const { return lives_; }
  float gripSpeed() const { return gripSpeed_; }

 private:
  Ref<VineHolder> Holder(int pair, bool back) const { return eggs_[2 * pair + (back ? 1 : 0)]; }
  /// The holder of the rope that Vorby hangs on or is bound for, on pair `currentEgg_` - 1.
  Ref<VineHolder> HeldHolder() const { return Holder(currentEgg_ - 1, atBack_); }
  Vec3 TargetOn(const VineHolder& holder) const;
  Vec3 HangingPlace(const VineHolder& holder, bool top) const;

  void GenerateMap();
  void ScaleByScore();
  void PulseEggs();
  void LoseAttempt();
  void ShowDanger(bool danger);
  void Hold(Ref<Body2D> link);
  void LetGo();
  void Hang();
  void FollowMonster();
  void SetVorbyColour(float opacity);

  Routine Hop(Vec3 dest, float time, bool fail);
  Routine Teleport(Vec3 dest, bool toLand);
  Routine ChangeStage(float time);
  Routine FadeIn();

  std::array<Ref<VineHolder>, 2 * kPairs> eggs_;
  std::array<Vec3, kPairs + 2> hopToPoints_;
  std::array<Pair, kPairs> pairs_;
  Ref<Body2D> vorbyBody_;
  Ref<FixedJoint2D> hands_;
  Ref<Body2D> heldLink_;
  Vec3 vorbyPos_, endPoint_;
  Ref<Node> currentMap_, currentGem_;
  Ref<Label> clue_;
  std::vector<std::string> multNames_;
  int currentEgg_ = 0;
  int currentMult_ = 0;
  int coursesCompleted_ = 0;
  int map_ = 0;
  int lives_ = 4;
  float grip_ = 1;
  float gripSpeed_ = 6;
  bool running_ = false, midPort_ = false, holding_ = false, atBack_ = false, stageComplete_ = false;
};

}  // namespace vorby::vevuzi::deda_rezuruvu
