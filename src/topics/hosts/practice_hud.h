// Everything round the question in a practice game: the top bar, the streak, and the mascot who watches.
#pragma once

#include "framework/kit/characters.h"
#include "framework/kit/panels.h"
#include "framework/widgets/generic_menus.h"
#include "topics/common/subject.h"

namespace vorby {
class Particles;
}

namespace vorby::topics {

class PracticeHud : public Component {
 public:
  Ref<Object> topBar;
  /// The streak and the mascot, at the left; a race hides them to make room for its own bar.
  Ref<Object> streakColumn;
  Ref<GenericMenus> back;

  void Build(const Subject& subject);

  void ShowSeconds(int seconds);
  void ShowQuestionsLeft(int count);
  void ShowCounts(int score, int right, int wrong);
  /// The sound, the pop-up and the streak that follow an answer.
  void React(bool right, float seconds, int combo);

 private:
  void AddTopBar();
  void AddStreak();
  void ShowStreak(int combo);
  Routine ChangeMascot(int form);
  Routine ShowCombo(bool right, std::string word);

  const Subject* subject_ = nullptr;
  Ref<kit::GemRow> gems_;
  Ref<Panel> scorePill_;
  Ref<Label> score_, timer_, right_, wrong_, combo_, multiplier_;
  Ref<Panel> circle_;
  Ref<Sprite> lightning_;
  Ref<Particles> missile_;
  Ref<Object> mascot_, popUp_;
  /// Where an answer is ticked or crossed while the column is hidden.
  Ref<Object> markSpot_;
  Ref<kit::Character> vorby_;
  int form_ = 0;
};

}  // namespace vorby::topics
