// Dozize Zod: Vorby carries his gems up three mosaics of shapes to his ship, with Vezizodav on his heels. A question
// names a perimeter, and the pupil taps the tile beside or above Vorby that has it: a right tile is the next of a
// hidden path, and Vorby steps onto it; a wrong one sends him back. Between the mosaics he runs, jumping holes and
// dodging balls and guards. Vezizodav follows the path behind him, and catches him if he dawdles.
#pragma once

#include <optional>
#include <vector>

#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/zudezodez/dozize_zod/mosaic.h"

namespace vorby::zudezodez::dozize_zod {

class Mosaic_Mosaic;
class Mosaic_Vorby;
class Mosaic_Vezizodav;

/// One tile of a mosaic on the stage: its shape, and what a tap on it does.
class Mosaic_Tile : public Component {
 public:
  Ref<Mosaic_Mosaic> mosaic;
  Cell cell;
  /// Cracked by a wrong step off the path: it ignores taps.
  bool destroyed = false;
  Ref<Node> picture;  ///< what cracks and falls away
  Ref<Object> mat;    ///< its share of the board, which stays when it has fallen
  std::vector<Ref<Label>> labels;

  /// Below this height on the stage the tile and its side lengths show: above it they would lie under the question or
  /// off the screen, on tiles too far up to step on yet.
  float labelsBelow = 12.9f;

  void HideTile();
  void OnRelease() override;
  void LateUpdate() override;
};

/// A mosaic: its grid of tiles, its path and the question that names the next tile of it.
class Mosaic_Mosaic : public Component {
 public:
  Mosaic mosaic;
  std::vector<std::vector<Ref<Mosaic_Tile>>> rows;
  Ref<Mosaic_Vorby> vorby;
  Ref<Label> questionText;
  Cell vorbyNextNode;
  int answerWanted = 0;
  /// Where Vorby waits below it, and where the run after it starts.
  Ref<Node> vorbyStart, runStart;

  Ref<Mosaic_Tile> TileAt(Cell cell) const { return rows.at(cell.row).at(cell.col); }
  void NextNode(Cell node);
  void GenerateQuestion();
  /// A tap on a tile: right, wrong, or not one that Vorby can step to.
  void Touched(Ref<Mosaic_Tile> tile);
};

/// Vorby, on the mosaics and on the runs between them.
class Mosaic_Vorby : public Component {
 public:
  float speed = 5;  ///< units a second
  bool moving = false;
  bool canMove = true;
  bool airborne = false;
  bool teleporting = false;
  bool running = false;
  /// The run control is held: he runs whenever he can.
  bool runHeld = false;
  bool onTile = false;
  bool stunImmunity = false;
  Ref<Mosaic_Mosaic> mosaic;
  /// The path tile that he stands on; none before his first step onto a mosaic.
  Ref<Mosaic_Tile> currentTile;
  int nodenext = 0;  ///< the place on the path of the tile to reach next
  int row = 0;       ///< rows climbed on this mosaic
  int mosaicNum = 0;
  Vec3 startpos;
  std::vector<Ref<Mosaic_Mosaic>> mosaics;
  Ref<Node> ship;
  Ref<kit::Character> figure;
  Ref<Object> actionUI;
  Ref<Object> questionPanel;
  /// Which mosaic this is, of how many, on the top bar.
  Ref<Label> mosaicsCounter;
  Ref<Mosaic_Vezizodav> vezizodav;
  Ref<GennericTutorial> tut;

  static constexpr float kBallStun = 3, kGuardStun = 2, kGuardImmunity = 1.5f;
  static constexpr float kJumpSeconds = 1, kJumpSpeedUp = 1.15f, kLanding = 0.25f;

  void Start() override;
  void Update() override;
  void MoveVorby(Ref<Mosaic_Tile> tile, bool correct);
  void ContinueRunning();
  void StopRunning();
  void Jump();
  void OnTriggerEnter(Ref<Collider> other) override;
  /// The speed that stuns and jumps come back to, whichever ends last.
  float baseSpeed() const { return baseSpeed_; }
  /// Vezizodav reaches him while he comes back from a wrong tile.
  void SetBack();

 private:
  Routine Step(Ref<Mosaic_Tile> tile, bool correct);
  Routine Wrong(Ref<Mosaic_Tile> tile);
  Routine WrongOrderTeleport();
  Routine Teleport();
  Routine NextMosaic();
  Routine Jumping();
  Routine Stun(float seconds, bool guard);
  Routine ActionHoleCollide(Vec3 hole);
  Routine Fade(float from, float to);
  Routine WalkTo(Vec3 target, bool needsRunning);
  Vec3 ReturnPoint() const;

  float baseSpeed_ = 0;
  bool keyRunning_ = false;  ///< the up arrow key is held
  int holds_ = 0;            ///< stuns and landings under way, each of which holds him still
};

/// Vezizodav: he heads straight for Vorby, follows the path of a mosaic that Vorby stands on, and sprints when he falls
/// far behind.
class Mosaic_Vezizodav : public Component {
 public:
  float speed = 0.8f;
  float sprint = 7;
  float oldspeed = 0;
  bool startedSprint = false;
  bool tilephase = false;
  bool alive = true;
  Ref<Mosaic_Vorby> vorby;
  Ref<kit::Character> figure;
  /// At the foot of the screen while he is below it, with how far behind he is.
  Ref<Object> vezizodavIcon;
  Ref<Label> text;

  static constexpr float kSprintBehind = 15, kSprintSeconds = 2, kSpeedEachMosaic = 0.6f, kReach = 0.9f;

  void Start() override;
  void Update() override;
  void SprintStart();
  void EndSprint();
  void ShowIcon(bool yes);
  void Caught();

 private:
  Routine VorbyChase();
  Routine TilePhase(Ref<Mosaic_Mosaic> mosaic);

  int followedMosaics_ = 0;  ///< each mosaic's path he follows once
  bool caught_ = false;
};

}  // namespace vorby::zudezodez::dozize_zod
