// Dadazer Evirez: Vorby runs through a dark temple, over tar, to doors that open for the right answer.
#pragma once

#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "story/common/task_game.h"
#include "story/meso/dadazer_evirez/runner.h"

namespace vorby::meso::dadazer_evirez {

/// A pool of tar or a bottle of oil.
class Item : public Component {
 public:
  Ref<Sprite> sprite;
  bool oil = false;
  bool met = false;
};

/// The question and the means to answer it, shown while Vorby waits at a door.
struct Tablet {
  Ref<Node> root;
  Ref<Label> question;
  /// For the game's own puzzles.
  Ref<Node> typing;
  Ref<Label> entry;
  Ref<Sprite> holderIcon, itemIcon;
  /// For a task's questions.
  std::vector<Ref<GenericMenus>> answers;
};

class W6L3Settings : public story::TaskGame {
 public:
  Ref<RunnerVorby> vorby;
  std::vector<Ref<kit::LandScroller>> background;
  Ref<Node> track;     ///< the parent of the items
  Ref<Item> tar, oil;  ///< templates
  Ref<Node> door, upperLeaf, lowerLeaf;
  Tablet tablet;
  Ref<Label> distance;
  /// The card that shows, on the way, the question of the door ahead, and its words.
  Ref<Object> nextCard;
  Ref<Label> nextQuestion;
  Ref<GenericMenus> jump;
  Ref<GennericTutorial> tutorial;
  Ref<GennericTutorial> tutorial2;  ///< explains the gauges, one after the other

  void Start() override;
  void update() override;
  void Jump();
  /// Judges one of a task's answer buttons.
  void SubmitEasy(int button);

 private:
  /// The share of the full pace at which he runs now.
  float slower() const;
  void MoveItems(float units);
  void Meet(Item& item);
  /// Draws tar or oil. Each makes the other likelier next time.
  Ref<Item> GetItem();
  void SpawnItem();
  Routine TutorialWait();
  Routine Doors();
  Routine RunToDoor();
  Routine OpenDoor();
  /// Draws the next door's question, which its card shows on the way and its tablet at the door.
  void NewQuestion();
  /// At the door: the tablet takes the question.
  void Ask();

  int answer_ = 0;
  bool answering_ = false;
  float timeToQuestion_ = 0, timeToItem_ = 0;  ///< seconds at full pace
  float tarLeft_ = 0;                          ///< seconds
  int weight_ = 5;                             ///< the higher, the likelier tar is
};

}  // namespace vorby::meso::dadazer_evirez
