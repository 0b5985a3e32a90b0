// The Line Graph Temple: Vorby pushes mirrors to their places on a line graph, so that a beam of light opens the door.
#pragma once

#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/steering.h"
#include "story/rurore/rezure/beam.h"
#include "story/rurore/rezure/guides.h"

namespace vorby::rurore::rezure {

/// The graph's area on the stage, from row 0 to row 10.
inline constexpr Rect kGrid{{4.2, 4.4}, {21.5, 14.7}};
inline constexpr float kRowHeight = kGrid.size().y / (kHighestRow + 1);
inline constexpr int kDoorRow = 5;
/// The doorways stand in the wall beside the board, the entrance in the narrow strip left of its border.
inline constexpr float kEntranceX = 0.9f, kExitX = 23.7f;
inline constexpr int kPointsPerRoom = 100;
/// These two are for the table: clues and speech name one mirror, and count in rows.
inline constexpr int kMostWrongMirrors = 3, kHighestMultiplier = 10;

constexpr float HeightOfRow(int row) { return kGrid.min.y + row * kRowHeight; }

/// The columns of a room once the pupil has `score` points: one more for every `scoreThreshold`.
int ColumnsAt(int firstColumns, int scoreThreshold, int score);

/// How the pupil learns where the mirrors belong: from a table, from clues and charts, or by ear.
enum class Stage { Stage1, Stage2X3, Stage4 };

class GameSettings : public GenericSettings {
 public:
  Stage MyStage = Stage::Stage1;
  int firstColumns = 3;
  int ScoreThreshold = 100;  ///< points for each further column

  Ref<Object> chamber;  ///< all that scrolls away with a solved room
  Ref<Object> axes;
  Ref<Object> entranceDoor, exitDoor;
  Ref<Object> Box;  ///< the template of a mirror
  Ref<Object> mirrorHolder;
  Ref<LineMovement> LineGraph;
  Ref<Object> walker;  ///< Vorby's middle
  Ref<kit::Character> vorby, yunna;
  Ref<ArrowPad> arrows;
  Ref<Guide> guide;
  Ref<GennericTutorial> tutorial;
  /// The first steps' stage that points at the arrows: 1 where the pupil listens first.
  int moveStep = 0;

  void Start() override;
  void update() override;

  void Walk(Vec2 direction);
  /// Sends the beam again.
  void Check();
  /// Puts the mirrors back where the room began with them.
  void ResetBoxes();

 private:
  Vec2 PlaceOf(Spot spot) const;
  Routine StartVorby();
  Room CreateNewGraph() const;
  void CreateBoxes();
  void MoveGridAxis(int multiplier);
  Routine DelayBeam();
  Routine StepTo(Spot to);
  Routine DelayReset();
  void CheckAnswers();
  Routine OpenDoor();
  Routine MoveBackground();
  Routine WalkTo(Vec2 place, float seconds);

  Room room_;
  std::vector<int> startRows_;
  std::vector<Ref<Object>> boxes_;
  Spot spot_;
  /// False while Vorby enters or leaves, and while the mirrors are being reset.
  bool puzzling_ = false;
  RoutineHandle stepping_;
  float arrowHeldFor_ = 0;
};

}  // namespace vorby::rurore::rezure
