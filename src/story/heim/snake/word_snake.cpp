/*
 * Has the pupil spell a picked word by eating its letters in order. Each right fruit moves
 * currentStep_ on, then either brings out the next letter with its decoys or records the finished
 * word and asks for another.
 */
#include "story/heim/snake/word_snake.h"

#include "engine/audio/speech.h"
#include "engine/core/strings.h"
#include "service/current_game.h"
#include "service/game_choice.h"

namespace vorby::heim::snake {
namespace {

/// Each with the snake's size on top.
constexpr int kLetterPoints = 25, kWordPoints = 75;
constexpr float kRepeatWordSeconds = 5;
constexpr float kSayWordAfter = 0.6f;
constexpr Vec3 kSpeltWordPlace{27.3, 12.3};

}  // namespace

void SpellingSnakeSettings::Start() {
  SnakeSettings::Start();
  card->onSaid = [this] { timeSinceAudioPlayed_ = 0; };
}

void SpellingSnakeSettings::update() {
  SnakeSettings::update();
  if (!playing() || speech::Speaking()) return;
  // The count stands still during speech and outside play; the card's onSaid callback sets it back
  // to 0.
  if ((timeSinceAudioPlayed_ += DeltaTime()) > kRepeatWordSeconds) card->SayWord();
}

void SpellingSnakeSettings::NewQuestion() {
  const bool warmingUp = record().answered() == 0 && !(MenuChoices() && MenuChoices()->dailyWorkout);
  word_ = PickWord(warmingUp ? 0 : AbilityLevel());
  currentStep_ = 0;
  card->Ask(word_);
  card->SayWord(kSayWordAfter);
  SpawnLetters();
}

void SpellingSnakeSettings::SpawnLetters() {
  const std::string next = Substring(word_.word, currentStep_, 1);
  std::vector<std::string> letters = DecoysFor(next, kLetterDecoys, Random());
  // The right letter goes first, as the answer does in SnakeSum.
  letters.insert(letters.begin(), next);
  SpawnFruits(letters);
}

void SpellingSnakeSettings::AteRightFruit() {
  // For "cat" the third letter brings currentStep_ to 3, the character count, which completes the
  // word.
  const bool complete = ++currentStep_ == CharacterCount(word_.word);
  IncreaseScore(snake().bodySize() + (complete ? kWordPoints : kLetterPoints));
  if (!complete) {
    card->ShowLetters(currentStep_);
    return SpawnLetters();
  }
  RecordAnswer(word_, true, word_.word);
  ShowSpeltWord(kSpeltWordPlace, word_.word);
  NewQuestion();
}

}  // namespace vorby::heim::snake
