// The story menu's short assessment: eighteen questions, each about one story level, with four answers in a shuffled
// order. At the end the pupil's results are kept and sent to the school, and up to three of the levels behind the
// questions are offered as games to play next: those practised least, with the lowest scores first.
#pragma once

#include <vector>

#include "editions/legacy/records.h"
#include "engine/scene/component.h"

namespace vorby {
class GenericMenus;
class Label;
}  // namespace vorby

namespace vorby::legacy {

/// The levels to suggest after an assessment: of its questions practised least, the three whose levels have the lowest
/// best scores, lowest first; fewer when there are fewer.
std::vector<const Level*> GamesForYou(const Assessment& assessment, const std::vector<Level>& levels);

class ShortAssessment : public Component {
 public:
  Ref<Label> question, counter;
  Ref<Object> picture, cardArea, results;
  std::vector<Ref<GenericMenus>> buttons;
  /// Starts a suggested level.
  std::function<void(const Level&)> play;
  /// Opens the results question by question.
  std::function<void()> showProgress;

  /// The first assessment, or the second once the first has been taken and its time is over.
  void Open();
  void Close();
  void Answer(int button);

 private:
  void NewQuestion();
  void Finish();
  Routine Next();

  Assessment* current_ = nullptr;
  int questionNum_ = 0;
  int correctTotal_ = 0;
  int rightButton_ = 0;
  bool waiting_ = false;
};

Ref<ShortAssessment> AddShortAssessment(Ref<Node> parent);

}  // namespace vorby::legacy
