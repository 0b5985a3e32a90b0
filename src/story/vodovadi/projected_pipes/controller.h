// Projected Pipes: Vorby's robot is overheating, and cool water must reach the right answers. A sum of two fractions
// with one denominator stands above a grid of 4 by 4 cells; nine answer boxes stand round it, three holding the
// result. The pupil drags pipes from the stacks onto the grid to lead the water from the inlet above the top left
// cell to the right boxes, and presses Go. Each box that the water reaches scores 55, or loses 55 if it is wrong, and
// the net right boxes cool the robot a part at a time. Fifteen of them turn the seconds left into points.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "framework/kit/characters.h"
#include "framework/minigame/answer_boxes.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/time_to_score.h"
#include "framework/minigame/tutorial.h"
#include "story/vodovadi/projected_pipes/pipes.h"

namespace vorby {
class Label;
class Panel;
class Sprite;
}  // namespace vorby
namespace vorby::kit {
class ProgressBar;
}  // namespace vorby::kit

namespace vorby::vodovadi::projected_pipes {

class ProjectedPipesSettings;

/// A pipe that is dragged from its stack onto a cell of the grid, and off it again.
class PipePiece : public GenericAnswerBoxes {
 public:
  Ref<ProjectedPipesSettings> settings;
  int kind = 0;  ///< in `kShapes`
  Ref<Panel> tile;
  Colour baseColour;
  /// Where the water runs in it, drawn over the pipe.
  Ref<Object> water;
  /// The cell that it is laid on, if any.
  std::optional<Cell> cell;

  bool InStack() const { return !cell && !IsGrabbed() && !IsTransition(); }
  /// Back to its stack, dry and in its own colour.
  void ResetValues();
  void OnPress() override;
};

class ProjectedPipesSettings : public GenericSettings {
 public:
  struct AnswerBox {
    Ref<Object> root;
    Ref<Label> label;
    Ref<Panel> body;
    Ref<Sprite> mark;
  };
  /// The centre of the top left cell, and how far apart the cells are.
  Vec3 gridCorner;
  float cellSize = 2.3f;
  std::array<AnswerBox, 9> answers;
  /// The sum: its two fractions and its sign.
  Ref<Label> firstFraction, secondFraction, sign;
  std::vector<Ref<Object>> blockers;
  std::vector<Ref<PipePiece>> pieces;
  /// "x3" under each kind's stack.
  std::array<Ref<Label>, kShapes.size()> counters;
  std::array<Ref<Panel>, 5> robotParts;
  Colour hot, cool;
  Colour right, wrong, waterColour;
  Picture rightMark, wrongMark;
  Ref<kit::ProgressBar> bar;
  /// [0] a cell that is taken, [1] a pipe end that leads nowhere.
  std::array<Ref<Object>, 2> warnings;
  Ref<Object> goButton;
  Ref<kit::Character> vorby;
  Ref<GennericTutorial> tutorial;
  Ref<GenericTimeToScore> timeToScore;

  void StartGame() override;
  void update() override;

  /// The Go button: lets the water run if every pipe end leads somewhere.
  void Go();
  /// A pipe let go: laid on the free cell under it, or sent back to its stack.
  void Drop(Ref<PipePiece> piece);
  /// A laid pipe picked up again frees its cell.
  void Lift(Ref<PipePiece> piece);

  bool animating() const { return animating_; }
  int totalCorrect() const { return totalCorrect_; }

 private:
  void GenerateQuestion();
  void RefreshNumbers();
  std::optional<Cell> CellUnder(Vec3 position) const;
  Vec3 CellCentre(Cell cell) const;
  void Warn(int which);
  Routine HideWarning(int which);
  Routine Submit(float wait);
  Routine Pour(Ref<PipePiece> piece, Flow::Step step, float delay);
  Routine Cool(int change);

  std::vector<Sum> pool_;
  Question question_;
  std::map<Cell, Sides> laid_;
  std::vector<Cell> blocked_;
  int totalCorrect_ = 0;
  int partsComplete_ = 0;
  bool animating_ = false;
  bool nextToAnswer_ = false;
};

}  // namespace vorby::vodovadi::projected_pipes
