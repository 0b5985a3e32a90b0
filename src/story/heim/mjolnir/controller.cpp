/*
 * Each tap adds the button's letter to the part of the word already found, and the result decides
 * what follows: a dead end, a whole word or the next letter. Either ending goes through
 * FinishWord, which settles the old word and then asks a new one.
 */
#include "story/heim/mjolnir/controller.h"

#include "engine/core/strings.h"

namespace vorby::heim::mjolnir {
namespace {

// The last letter earns the word's points in place of its own, so "snow" brings 3 × 1 + 40 = 43.
constexpr int kLetterPoints = 1, kWordPoints = 40, kMistakePoints = -20;
/// Apart, so that a cross is not taken for a verdict on the right spelling.
constexpr Vec3 kFeedbackPlace{5, 10.8}, kLastWordPlace{20, 11.9};
/// Lets the tick's or the cross's sound finish before the next word is said.
constexpr float kSayDelay = 0.6f;

}  // namespace

void MCSettings::Start() {
  LiteracySettings::Start();
  NewQuestion();
}

void MCSettings::StartGame() {
  LiteracySettings::StartGame();
  // Start has already chosen the word, but it is first said here, when play begins.
  card->SayWord();
}

void MCSettings::NewQuestion() {
  word_ = PickWord(LevelForScore(scoreCount));
  wordStep_ = 0;
  card->Ask(word_);
  NextLetter();
}

void MCSettings::NextLetter() {
  card->ShowLetters(wordStep_);
  const std::string wanted = Substring(word_.word, wordStep_, 1);
  const std::vector<std::string> letters = LettersToOffer(wanted, static_cast<int>(answers.size()), Random());
  for (size_t i = 0; i < answers.size(); ++i) answers[i]->SetText(letters[i]);
}

void MCSettings::AnswerGiven(int whichAnswer) {
  tutorial->Finish();
  const std::string wordSoFar = Substring(word_.word, 0, wordStep_) + answers.at(whichAnswer)->label->text;
  // With "sn" found, an o gives "sno" and the word goes on, while an a gives "sna" and ends it.
  if (!word_.word.starts_with(wordSoFar)) {
    mjolnir->LoseCharge();
    FinishWord(/*right=*/false, wordSoFar);
  } else if (wordSoFar == word_.word) {
    mjolnir->ChargeBoost();
    FinishWord(/*right=*/true, wordSoFar);
  } else {
    ++wordStep_;
    mjolnir->SmallChargeBoost();
    IncreaseScore(kLetterPoints);
    NextLetter();
  }
}

void MCSettings::FinishWord(bool right, const std::string& spelt) {
  RecordAnswer(word_, right, spelt);
  IncreaseScore(right ? kWordPoints : kMistakePoints);
  GiveFeedback(kFeedbackPlace, right);
  ShowSpeltWord(kLastWordPlace, word_.word);
  vorby->Play(right ? kit::Move::Jump : kit::Move::Sad);
  // Has to follow the lines above: it replaces word_, and it picks the level from the new score.
  NewQuestion();
  card->SayWord(kSayDelay);
}

}  // namespace vorby::heim::mjolnir
