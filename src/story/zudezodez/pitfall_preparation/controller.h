// Pitfall Preparation: Vorby runs home along a path that Vezizodav has dug with rows of pits. At each row a sign asks
// about the area or the perimeter of a rectangle, and each of the row's three pits has a cover with an answer. The
// pupil taps a cover and Vorby walks onto it: the right one holds, and he crosses; a wrong one gives way, and he is
// back at the row's start to choose again. Between rows he runs and jumps past ropes and boulders, and at the end every
// second left on the clock is a point.
#pragma once

#include <vector>

#include "engine/render/shapes.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/zudezodez/pitfall_preparation/questions.h"

namespace vorby::zudezodez::pitfall_preparation {

class PitfallPrepSettings;

/// One of a row's three pits, with its cover.
class PitfallAnswer : public Component {
 public:
  Ref<PitfallPrepSettings> settings;
  bool correct = false;
  int row = 0;  ///< the row that it belongs to
  /// What the cover shows: its answer, and the rectangle drawn on it with its two sides.
  Ref<Label> areaPerim, side1, side2;
  Ref<Drawing> rectangle;
  Ref<Node> cover;

  /// What the cover says shows only while Vorby waits at its row: on his way there the run keys in the screen's
  /// bottom corners would lie over the lowest cover's words.
  void ShowAnswer(bool shown);
  void OnRelease() override;
};

/// A row of pits: its sign, its three pits, where Vorby waits to answer and where he comes out on the far side.
struct PitRow {
  Ref<Object> root;
  std::vector<Ref<PitfallAnswer>> pits;
  Ref<Node> start, end;
};

/// A rope across the path. Vorby trips on it unless he jumps it; once tripped on it is gone.
class PitfallRopeTrap : public Component {
 public:
  Ref<PitfallPrepSettings> settings;
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  Routine GetBackUpAgain();
};

/// A boulder that rolls into the path whenever Vorby passes, jumping or not, and stops him for a moment.
class PitfallBoulderTrap : public Component {
 public:
  Ref<PitfallPrepSettings> settings;
  Ref<Node> boulder;
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  Routine GetBackUpAgain();
};

class PitfallPrepSettings : public GenericSettings {
 public:
  std::vector<QuestionContent> questions;
  std::vector<PitRow> questionPits;
  /// Where Vorby is going; he gets there by running, or on his own when he answers.
  Vec3 targetPosition;
  float speed = 6;  ///< units a second
  Ref<Object> runner;
  Ref<kit::Character> figure;
  /// The sign that shows the current row's question, with its rectangle.
  Ref<Label> questionText, questionAreaPerim, questionSide1, questionSide2;
  Ref<Node> questionShape;
  /// Which row this is, of how many, on the top bar.
  Ref<Label> rowsCounter;
  /// The run and jump controls, shown while Vorby travels between rows.
  Ref<Object> ui;
  Ref<Node> questionStartPos, questionEndPos;
  /// The end of the path, after the last row.
  Ref<Node> endPoint;
  Ref<Object> targetPit;
  int correctAnswers = 0;
  bool doingSomething = false;
  bool done = false;
  bool setEndPoint = false;
  bool jumping = false;
  /// The run control is held.
  bool running = false;
  Ref<GennericTutorial> tut;

  static constexpr int kRightPoints = 50, kWrongPoints = -10;
  /// After any trap Vorby runs at this speed.
  static constexpr float kSpeedAfterTrap = 6;

  void Start() override;
  void update() override;
  void StartRunning() { running = true; }
  void StopRunning() { running = false; }
  void Run();
  void Jump();
  /// Whether a pit of `row` may be chosen now: that row's, while Vorby waits at its start.
  bool CanChoose(int row) const;
  void Choose(Ref<PitfallAnswer> pit);
  /// What a trap does to Vorby, and what it does when it lets go of him.
  void Trip(bool boulder);
  void GetUp();

 private:
  void ShowRow(int row);
  /// The rectangle, with its length centred below it and its width beside its right side, drawn as large as the
  /// rectangle and its width's words together fit across `room` (and the rectangle up it), centred on `centre` of the
  /// holder, so that the words keep inside the card that they are written on however long the rectangle is.
  void DrawShape(Ref<Node> holder, Rectangle shape, Vec2 centre, Vec2 room, Ref<Label> length, Ref<Label> width);
  bool AtTarget() const;
  Routine CheckAnswer(bool correct);
  Routine Jumping();
  Routine WalkTo(Vec3 target);

  /// The question of each row, as its pits show it.
  std::vector<QuestionContent> rowQuestions_;
};

}  // namespace vorby::zudezodez::pitfall_preparation
