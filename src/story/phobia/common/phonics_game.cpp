/*
 * Deals a question to two options and a listen button, and times when its word is spoken. A
 * question dealt before play has begun only loads the button; StartGame then speaks it, while
 * later ones are spoken by Ask.
 */
#include "story/phobia/common/phonics_game.h"

#include "topics/words/pictures.h"
#include "topics/words/voice.h"

namespace vorby::phobia {
namespace {

constexpr float kSecondsBeforeWord = 0.5f;

}  // namespace

void Option::Show(const Question& question, bool right) {
  const std::string& word = right ? question.word : question.wrongWord;
  correct = right;
  // Options are reused, so an empty text or picture clears what the last question left.
  label->text = question.pictures ? "" : word;
  picture->picture = question.pictures ? words::WordPicture(word) : Picture();
}

void PhonicsGame::Start() {
  GenericSettings::Start();
  NewQuestion();
}

void PhonicsGame::StartGame() {
  GenericSettings::StartGame();
  if (speaksAtOnce) PlayClip();
}

void PhonicsGame::WriteWordsOn(Ref<Label> task, std::string words) {
  task_ = task;
  writtenTask_ = std::move(words);
}

void PhonicsGame::Ask(const Question& question) {
  listenButton->phonicsAudio = words::WordClip(question.word);
  if (task_) task_->text = fmt::format(fmt::runtime(writtenTask_), question.word);
  if (began && speaksAtOnce) PlayClip();
}

void PhonicsGame::Ask(const Question& question, const std::array<Ref<Option>, 2>& options) {
  const bool firstIsRight = Random().Chance();
  options[0]->Show(question, firstIsRight);
  options[1]->Show(question, !firstIsRight);
  Ask(question);
}

void PhonicsGame::PlayClip() {
  // Drops a word that is still waiting, so only the newest is spoken; wordIsToCome holds until
  // speaking_ is done.
  speaking_.Stop();
  speaking_ = After(kSecondsBeforeWord, Call(listenButton, &GenericSpeechHandler::ReadMessage));
}

void PhonicsGame::Mark(bool correct, int points, Vec3 place) {
  IncreaseScore(points);
  GiveFeedback(place, correct);
}

}  // namespace vorby::phobia
