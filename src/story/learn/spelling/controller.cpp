/*
 * Runs the four spelling rounds over one set of words. A round starts with SetLearnQuestions, and
 * NewQuestion then picks a word, shows or speaks it and opens that round's means of answering. A
 * submit method hands the verdict and a correction to Judge, which scores and leads to the next
 * question or the next round. The queue deals in indexes into allQuestions_, and asked_ is the
 * index that word() reads throughout a question.
 */
#include "story/learn/spelling/controller.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "framework/kit/palette.h"
#include "service/current_game.h"
#include "service/game_choice.h"
#include "texts/text_reader.h"
#include "topics/words/voice.h"

namespace vorby::learn::spelling {
namespace {

constexpr Stakes kStakes{50, -50};
constexpr Vec2 kSentenceUnderWord{0, -1.1};
constexpr float kLookSeconds = 2, kGlanceSeconds = 1, kCorrectionSeconds = 2;

/// Colours an option, and puts a tick or a cross on it for as long as the correction lasts.
void MarkOption(Ref<GenericMenus> option, bool right) {
  // The colour outlasts the mark, so DelayRound1 turns the options back to paper for the next
  // word.
  option->SetColour(right ? kit::kGo : kit::kStop);
  // The corner is measured from the option's middle: a panel of 10 by 2.8 gives (4.6, 1.1).
  const Vec2 corner = option->panel->size / 2 - Vec2{0.4, 0.3};
  Destroy(AddSprite(option, right ? "art/ui/right-mark" : "art/ui/wrong-mark", corner, 1.4f), kCorrectionSeconds);
}

}  // namespace

// Without menu choices a fixed topic is played. The queue is made after the words because it needs
// their number, and an empty topic is reported as false.
bool FourRoundsSettings::LoadTopic() {
  allQuestions_ = ChooseWords(
      words::SpellingSheet().OfTopic(MenuChoices() ? MenuChoices()->LearnSpellingTopic : "soundfspeltff"), Random());
  queue_ = WordQueue(static_cast<int>(allQuestions_.size()));
  return !allQuestions_.empty();
}

void FourRoundsSettings::SetLearnQuestions() {
  wordCard->SetActive(round < kTyping);
  typing->SetActive(round >= kTyping);
  typing->hintButton->SetActive(round == kTyping);
  // Restarted before the first question, which may already draw from it.
  queue_.Restart(Random());
  StartRoutine(NewQuestion());
}

Routine FourRoundsSettings::NewQuestion() {
  // Answers stay barred until the word has been shown and the means of answering are ready.
  canAnswer_ = false;
  multipleChoice->SetActive(false);
  dragdrop->SetActive(false);
  answeredText->text =
      fmt::format(fmt::runtime(OwnText("{} of {} answered correctly.")), queue_.QuestionsCorrect(), queue_.total());
  // The pill shows from the first word spelt right, and never in the round by ear.
  answeredText->parent()->SetActive(round != kByEar && queue_.QuestionsCorrect() > 0);
  // By ear, words come at random and may repeat, for that round does not use them up. The other
  // rounds draw from the queue.
  asked_ = round == kByEar ? Random().Index(allQuestions_) : queue_.Draw(Random());
  Speak(words::WordClip(word().word));

  Routine asking = round == kPicking ? DelayRound1() : round == kBuilding ? DelayRound2() : DelayRound3();
  co_await asking;
  // The clock starts after the look at the word, so that time does not count towards the answer.
  StartAnswerClock();
  canAnswer_ = true;
}

Routine FourRoundsSettings::ShowThenHide(float seconds) {
  constexpr float kUnderWordSize = 9, kAloneSize = 12;
  constexpr Vec2 kUnderWordBox{24, 1.6}, kAloneBox{24, 3.2};
  wordText->text = word().word;
  sentenceText->text = word().Whole();
  // Size, place and box are set anew each time, because the last question left the sentence large
  // and in the middle.
  sentenceText->SetLocalPosition(kSentenceUnderWord);
  sentenceText->fontSize = kUnderWordSize;
  sentenceText->box = kUnderWordBox;
  co_await Seconds(seconds);
  // One dash for each character, so "cliff" leaves a gap of "-----" and its length can still be
  // seen.
  const std::string dashes(CharacterCount(word().word), '-');
  // The word goes, and the sentence with its gap takes the middle of the card.
  wordText->text = "";
  sentenceText->text = word().Gapped(dashes);
  sentenceText->SetLocalPosition({});
  sentenceText->fontSize = kAloneSize;
  sentenceText->box = kAloneBox;
}

Routine FourRoundsSettings::DelayRound1() {
  co_await ShowThenHide(kLookSeconds);
  // As many spellings are dealt as there are options, and they are filled in while the options are
  // still hidden.
  const std::vector<std::string> spellings = DealSpellings(word(), static_cast<int>(options.size()), Random());
  for (size_t i = 0; i < options.size(); ++i) {
    options[i]->SetText(spellings[i]);
    options[i]->SetColour(kit::kPaper);
  }
  multipleChoice->SetActive(true);
}

Routine FourRoundsSettings::DelayRound2() {
  co_await ShowThenHide(kGlanceSeconds);
  // Dealt before the board is shown, so the last word's tiles are not seen.
  letters->Deal(word().word);
  dragdrop->SetActive(true);
}

Routine FourRoundsSettings::DelayRound3() {
  typing->Show(word());
  // By ear there is no pause, and typing opens at once.
  if (round == kTyping) co_await Seconds(kLookSeconds);
  typing->Open();
}

void FourRoundsSettings::Submit1(int option) {
  if (canAnswer_) StartRoutine(Judge(options[option]->label->text == word().word, ShowCorrect1(options[option])));
}

void FourRoundsSettings::Submit2() {
  // A board with an empty holder spells a shorter word and is judged wrong like any other.
  if (canAnswer_) StartRoutine(Judge(EqualIgnoringCase(letters->Spelt(), word().word), ShowCorrect2()));
}

void FourRoundsSettings::SubmitTyped() {
  if (round == kByEar) return Submit4();
  Submit3();
}

void FourRoundsSettings::Submit3() {
  // Closed before judging; DelayRound3 opens it again for the next word.
  typing->Close();
  StartRoutine(Judge(typing->IsRight(), ShowCorrect3()));
}

void FourRoundsSettings::Submit4() {
  // An empty answer is not judged, so a stray tap on the tick costs nothing.
  if (typing->typed().empty()) return;
  Record({word().Gapped("_"), typing->IsRight(), typing->typed()});
  Submit3();
}

Routine FourRoundsSettings::Judge(bool correct, Routine correction) {
  // Cleared before the first wait, so that a second tap during the correction does not score
  // again.
  canAnswer_ = false;
  // The last flag is false only for a wrong answer in the typing round. The queue is settled
  // before Mark, so that what a right answer sets off sees the new count.
  if (round != kByEar) queue_.Settle(asked_, correct, correct || round != kTyping, Random());
  Mark(correct, kStakes);
  if (!correct) co_await correction;
  // By ear the questions go on without end here; the clock or the fall of the statue ends that
  // round.
  if (round == kByEar || queue_.CheckForQuestions(Random())) {
    StartRoutine(NewQuestion());
  } else {
    NewRound();
  }
}

Routine FourRoundsSettings::ShowCorrect1(Ref<GenericMenus> picked) {
  MarkOption(picked, false);
  for (const Ref<GenericMenus>& option : options) {
    if (option->label->text == word().word) MarkOption(option, true);
  }
  co_await Seconds(kCorrectionSeconds);
}

Routine FourRoundsSettings::ShowCorrect2() {
  // The wrong try stays in view for two seconds and the right word for two more, four in all.
  letters->ShowWrong();
  co_await Seconds(kCorrectionSeconds);
  letters->ShowRight(word().word);
  co_await Seconds(kCorrectionSeconds);
}

Routine FourRoundsSettings::ShowCorrect3() {
  typing->ShowRight();
  co_await Seconds(kCorrectionSeconds);
}

}  // namespace vorby::learn::spelling
