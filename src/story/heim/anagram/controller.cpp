/*
 * Runs the rounds of the spelling game: a word is picked, its jumbled characters become shields on
 * the boat, and the pupil swaps them until the word is checked. The order of the shield list is
 * the answer, read from left to right. CheckWord locks the boat, then a right word sails off and
 * brings a new one, while a wrong one sinks and the same word returns. Both ways end in Dock,
 * which unlocks the boat.
 */
#include "story/heim/anagram/controller.h"

#include "engine/core/strings.h"
#include "framework/widgets/speech_handler.h"
#include "story/heim/anagram/anagrams.h"
#include "texts/text_reader.h"

namespace vorby::heim::anagram {
namespace {

constexpr int kRightPoints = 44, kWrongPoints = -22;
constexpr Vec3 kFeedbackPlace{16, 10};

}  // namespace

void AnagramSpellingSettings::Start() {
  LiteracySettings::Start();
  currentLevel_ = AbilityLevel();
  livesText->text = std::to_string(lives_);
  NewWord();
}

void AnagramSpellingSettings::StartGame() {
  LiteracySettings::StartGame();
  // The first word is chosen in Start, but it is spoken when play begins.
  card->SayWord();
}

void AnagramSpellingSettings::NewWord() {
  const std::optional<SpellingWord> next = PickAnagram(currentLevel_, word_.word);
  if (!next) return EndGame();
  word_ = *next;
  // A word from a set topic may belong to another level, so the level shown follows the word.
  // Levels count from 0, and the label adds 1.
  currentLevel_ = LevelOf(word_);
  levelText->text = fmt::format(fmt::runtime(OwnText("Level {}")), currentLevel_ + 1);
  card->Ask(word_);

  // The width must be known before the shields are made, since it sets their scale and their
  // slots.
  slotWidth_ = boat->FitTo(CharacterCount(word_.word));
  boat->shieldRow->DestroyChildren();
  shields_.clear();
  for (const std::string& character : Jumbled(word_.word, Random())) {
    const Ref<AnagramShield> shield = shields_.emplace_back(Instantiate(shieldObject, boat->shieldRow));
    shield->SetCharacter(character);
    shield->SetLocalScale(slotWidth_ / kShieldSize);
  }
  UpdateShields();
}

void AnagramSpellingSettings::UpdateShields() {
  // Centres the row on 0: four shields have their middle at 1.5, so they stand at -1.5, -0.5, 0.5
  // and 1.5 widths.
  const float middle = (shields_.size() - 1) / 2.f;
  for (size_t i = 0; i < shields_.size(); ++i) shields_[i]->slot = {(i - middle) * slotWidth_, 0};
}

std::string AnagramSpellingSettings::WordInProgress() const {
  std::string word;
  for (const Ref<AnagramShield>& shield : shields_) word += shield->label->text;
  return word;
}

void AnagramSpellingSettings::Clicked(Ref<AnagramShield> shield) {
  if (!selectedShield_) return Select(shield);
  // Tapping the selected shield again swaps it with itself, which changes nothing, and then
  // deselects it.
  std::iter_swap(std::find(shields_.begin(), shields_.end(), selectedShield_),
                 std::find(shields_.begin(), shields_.end(), shield));
  UpdateShields();
  Deselect();
  PlayEffect(Decor().Pick({"flip", "drop"}));
  tutorial->ChangeStage(1);
}

void AnagramSpellingSettings::Select(Ref<AnagramShield> shield) {
  // While the boat moves nothing can be selected, and as CheckWord has dropped the old selection,
  // Clicked cannot swap then either.
  if (!playing() || running_) return;
  Deselect();
  selectedShield_ = shield;
  shield->SetSelected(true);
  PlayEffect(Decor().Pick({"pick-up", "pop"}));
}

void AnagramSpellingSettings::Deselect() {
  if (selectedShield_) selectedShield_->SetSelected(false);
  selectedShield_ = {};
}

void AnagramSpellingSettings::CheckWord() {
  // Tests and sets the lock in one step, so a second press during the verdict is ignored.
  if (std::exchange(running_, true)) return;
  Deselect();
  tutorial->Finish();
  const bool right = WordInProgress() == word_.word;
  GiveFeedback(kFeedbackPlace, right);
  IncreaseScore(right ? kRightPoints : kWrongPoints);
  RecordAnswer(word_, right, WordInProgress());
  vorby->Play(right ? kit::Move::Cheer : kit::Move::Fall);
  StartRoutine(right ? Correct() : Incorrect());
}

Routine AnagramSpellingSettings::Correct() {
  // The score already includes this word's points. With set topics the level is left to follow the
  // words.
  if (!HasSetTopics()) currentLevel_ = LevelForScore(scoreCount);
  card->ShowWord();
  co_await boat->SailShip();
  NewWord();
  co_await Dock();
}

Routine AnagramSpellingSettings::Incorrect() {
  // The label stops at 0 although the count goes on to -1: three sinkings show 2, 1 and 0, and the
  // fourth ends the game. The shields keep the pupil's order for the next try.
  livesText->text = std::to_string(std::max(--lives_, 0));
  co_await boat->SinkShip();
  if (lives_ < 0) co_return EndGame();
  co_await Dock();
}

Routine AnagramSpellingSettings::Dock() {
  vorby->Play(kit::Move::Wave);
  co_await boat->NewShip();
  card->SayWord();
  running_ = false;
}

}  // namespace vorby::heim::anagram
