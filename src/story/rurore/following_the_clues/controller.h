// Following the Clues: the pupil stamps each graph right or wrong by a clue, until one graph is left.
#pragma once

#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/answer_boxes.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/rurore/following_the_clues/clues.h"
#include "story/rurore/following_the_clues/paper_toss.h"

namespace vorby::rurore::following_the_clues {

/// How far the throwing range lies below the table: far enough that neither shows at the edge of the other on the
/// tallest screen, a 4:3 one.
inline constexpr float kRangeDrop = 24;

enum TutorialStage { kStampAGraph, kThrowing, kMoveOn };

/// Shows the graphs one by one, and sends the pupil to the throwing range for each that is rightly ruled out.
class LevelTwoSettings_Rurore : public GenericSettings {
 public:
  Ref<Object> table;  ///< the graph in view lies on its origin
  Ref<Label> clue, numLeft;
  Ref<Node> nextButton;
  Ref<Node> transition;  ///< covers the stage while the screen changes
  Ref<PaperToss> launcher;
  Ref<kit::Character> vorby;
  Ref<GennericTutorial> tutorial;

  void Start() override;
  /// A stamp has been let go at a point of the world.
  void Stamp(Vec2 place, bool accepts);
  void NextTable();
  void PlaneHit(int points, Vec3 place);

 private:
  void ShowGraph();
  void CorrectStamp(bool accepts);
  void WrongAnswer();
  void UpdateClue();
  void ShowCounter();
  Routine Flip();
  Routine ChangeScreen(bool toRange);

  Puzzle puzzle_;
  int currentClue_ = 0;
  std::vector<GraphObjects> toJudge_;   ///< under this clue
  std::vector<GraphObjects> accepted_;  ///< of those, the ones that go on to the next
  int judged_ = 0;
  int combo_ = 0;  ///< extra points for right stamps in a row
  Ref<Object> chart_;
  bool open_ = false;  ///< the graph in view is still to be judged
};

}  // namespace vorby::rurore::following_the_clues
