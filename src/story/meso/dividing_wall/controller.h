// Dividing Wall: each brick that the ball breaks frees its digit, and the pupil writes the quotient with them.
#pragma once

#include "framework/minigame/answer_boxes.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/meso/dividing_wall/court.h"
#include "story/meso/dividing_wall/questions.h"

namespace vorby::meso::dividing_wall {

inline constexpr int kDigits = 10;

class BreakoutQuestion : public GenericSettings {
 public:
  Ref<BreakoutBall> ball;
  Ref<Label> question;
  /// Shown while no digit lies in the tray.
  Ref<Label> trayCaption;
  std::vector<Ref<Label>> slots;
  std::vector<Ref<GenericAnswerBoxes>> answerTiles;  ///< by digit
  Ref<GennericTutorial> tutorial;

  void Start() override;
  /// A brick of that digit has been broken.
  void AddNumber(int digit);
  /// A tile has been let go. A slot takes only its own right digit.
  void InputNumber(int digit);

 private:
  void GenerateQuestion();
  void GenerateTiles();
  void UpdateAnswer();

  std::vector<BreakoutQ> divideQuestions_;
  std::string answer_;
  int tilesDestroyed_ = 0;
};

}  // namespace vorby::meso::dividing_wall
