// Beam Bedlum: the pupil works out the loaded answer gem's value from a sum, a unit fraction of a whole number, aims
// the beam launcher at the grid and fires it, and clears the gems by joining three or more of one value before the blue
// bar rising from below reaches them.
#pragma once

#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/vodovadi/beam_bedlum/gems.h"

namespace vorby {
class Label;
}

namespace vorby::vodovadi::beam_bedlum {

/// The sum's whole number as a strip of that many dots, cut into the fraction's equal parts with the taken ones shaded,
/// centred on the parent: the dots in the shaded parts are the answer.
void DrawStrip(Ref<Node> parent, const Sum& sum, float width);

class LevelNineSettings_Vodovadi : public GenericSettings {
 public:
  Ref<kit::Character> vorby;
  Ref<GennericTutorial> tutorial;
  /// One gem, named "AnswerGem", with its children "Body", whose colour shows the value, and "Value", its label.
  Ref<Object> answerGem;
  /// The launcher turns about z; its up direction is where it fires.
  Ref<Node> arrow;
  /// Its position is the bar's top edge.
  Ref<Node> bar;
  /// The sum: the fraction, stacked, and the whole number it is taken of; and a strip cut into the fraction's parts.
  Ref<Label> sum;
  Ref<Node> strip;
  /// The centre of the top left cell, and the spacing of columns (x) and rows (y), in units.
  Vec3 startPos;
  Vec2 distanceBetween{1.5f, 1.3f};
  /// Gem colours by value, from 1.
  std::vector<Colour> multColours;
  /// The sides of the grid, and the roof, in world x and y.
  float leftWall = 0, rightWall = 32, roof = 16;
  /// Units a second.
  float barSpeed = 0.1f, shotSpeed = 10;

  void Start() override;
  void StartGame() override;
  void update() override;

  /// Turns the launcher towards a point of the stage, as far as 70 degrees either way.
  void AimAt(Vec2 point);
  /// Fires the loaded gem, unless one is in flight or a stage is being built.
  void Go();
  /// The gem in flight has touched the roof or a gem: it takes the nearest empty cell.
  void AttachToGrid();
  /// Where the gem in flight stops: touching the roof or a gem of the grid.
  bool Touches(Vec3 point) const;

  /// Loads a gem of the sum's value, and shows the sum on the board with its strip.
  void Ask(const Sum& question);

  bool running() const { return running_; }
  float lowestGem() const { return lowestGem_; }

  void ListMessages(Messages& messages) const override;

 private:
  Routine GeneratePuzzle();
  void BuildStage();
  void CheckColourAndPop();
  void DrawQuestion();
  Ref<Object> MakeGem(Vec3 at, int value);

  Grid map_{};
  std::array<Ref<Object>, kCells> mapObjs_{};
  int stagesCompleted_ = 0;
  bool running_ = false, generatingMap_ = false, attached_ = false;
  Ref<Object> nonAttachedGem_;
  int currentAmmo_ = 1;
  std::vector<int> dealt_;  ///< the values asked since each in the grid last came
  float lowestGem_ = 100;
  Vec3 barStartPos_;
};

/// A fired gem: flies straight, bounces off the side walls and stops at the roof or the first gem it meets.
class AnswerGem : public Component {
 public:
  Vec3 myVelocity;
  Ref<LevelNineSettings_Vodovadi> saveObj;

  void Update() override;
};

/// The area of the grid: pressing or dragging on it aims the launcher.
class AimArea : public Component {
 public:
  Ref<LevelNineSettings_Vodovadi> game;

  void OnPress() override;
  void OnDrag() override { OnPress(); }
};

}  // namespace vorby::vodovadi::beam_bedlum
