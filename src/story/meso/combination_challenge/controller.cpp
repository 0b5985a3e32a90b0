/*
 * Draws the lock's questions and speaks them: ShowQuestion puts the target into the message and
 * reads it aloud if the game is being played, while StartGame reads the current message once the
 * base class has started.
 */
#include "story/meso/combination_challenge/controller.h"

#include "engine/core/strings.h"
#include "story/meso/combination_challenge/questions.h"

namespace vorby::meso::combination_challenge {

void W6L4S1Settings::StartGame() {
  WheelLock::StartGame();
  voice->ReadMessage();
}

LockQuestion W6L4S1Settings::DrawQuestion(bool divides) {
  // A division's target comes from the divide dial's present face, so this has to run before a new
  // face replaces it.
  return divides ? DrawDivision(divideDial->numbers(), Random())
                 : DrawProduct(multiplyDial->numbers(), insideDial->numbers(), Random());
}

void W6L4S1Settings::ShowQuestion() {
  WheelLock::ShowQuestion();
  const std::string task = LockText(question().divides ? LockWord::DivideToMake : LockWord::MultiplyToMake);
  voice->SetMessage(Replace(task, "X", std::to_string(question().target)));
  if (playing()) voice->ReadMessage();
}

}  // namespace vorby::meso::combination_challenge
