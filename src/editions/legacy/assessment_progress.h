// How the pupil has done in the short assessment, question by question: its subject and what it asks of the pupil,
// the first-try and best scores of the level behind it, and whether it was answered rightly in the first and in the
// second assessment. Six questions stand on a page.
#pragma once

#include "engine/scene/component.h"

namespace vorby {
class GenericMenus;
class Label;
}  // namespace vorby

namespace vorby::legacy {

/// A level's score as a share of its bar: 1000 or more fills it, nothing or less leaves it empty.
float ScoreShare(int score);

class AssessmentProgress : public Component {
 public:
  Ref<Object> rows;
  Ref<Label> pageNumber;
  Ref<GenericMenus> previous, next;

  /// Shows the first page, with the scores as they are now.
  void Open();
  void Close();
  /// Another page, by so many.
  void Turn(int pages);

 private:
  void ShowPage();
  int page_ = 0;
};

Ref<AssessmentProgress> AddAssessmentProgress(Ref<Node> parent);

}  // namespace vorby::legacy
