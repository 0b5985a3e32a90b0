/*
 * Runs the spelling test as a loop: Play opens a round, NewQuestion says a word, Submit marks it,
 * and CheckRound asks the next word or closes the round. A wrong answer reaches CheckRound later,
 * through the ShowCorrect routine. A passed round raises the level and offers a button that calls
 * Play again; otherwise the last page leads to EndGame. The record and the list of mistakes run
 * through all the rounds, while the counts of words asked and right start afresh in Play.
 */
#include "topics/exams/spelling/sats.h"

#include "engine/core/strings.h"
#include "framework/kit/hud.h"
#include "framework/kit/palette.h"
#include "service/current_game.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "texts/wording.h"
#include "topics/common/question_card.h"
#include "topics/exams/common/exam.h"

namespace vorby::exams {
namespace {

constexpr int kWordsInRound = 10, kRightToPass = 8;
/// A right word wins this less its seconds, and a wrong one loses it.
constexpr int kPoints = 50;
constexpr int kCompetitionCoinsForAWord = 10;
constexpr float kSecondsBeforeCorrection = 0.5f, kCorrectionSeconds = 2;
constexpr Colour kCorrectionColour = Hex(0x028303);
constexpr Vec2 kMarkPlace{28, 8.9};
// Indexed by the level less one, so level 1 is at "Heim" and level 5 at "Space".
constexpr std::string_view kLevelPlaces[kSatsLevels] = {"Heim", "Reravezud", "Rurore", "Vevuzi", "Space"};

}  // namespace

void SpellingSatsSettings::Start() {
  GenericSettings::Start();
  // The test has no time limit, and a clock that never moves would only make a child wonder.
  topBar->ShowClock(false);
  roundLength_ = kWordsInRound;
  if (const Ref<ZavadSave> save = ZavadSave::save) {
    save->currentApp = kSpellingSatsApp;
    practiceYears_ = save->SpellingSatYears;
    // At least one word, so that the counter and the score never read "out of 0".
    if (practice()) roundLength_ = std::max(1, save->SpellingSatQuestionsTotal);
  }
  record_ = AnswerRecord(AnswerRecord::Timing::MeanOfRight, HomeworkId());
  // Stands behind the game until Play replaces it with the backdrop of the current level.
  backdrop_ = Backdrop({}, kLevelPlaces[0], kWordDeskProps);
}

void SpellingSatsSettings::StartGame() {
  GenericSettings::StartGame();
  Play();
}

// Counts on through corrections and breaks as well; NewQuestion sets it back to 0, so what Submit
// reads began with the current word.
void SpellingSatsSettings::update() { answerTime_ += DeltaTime(); }

void SpellingSatsSettings::Play() {
  Destroy(backdrop_);
  backdrop_ = Backdrop({}, kLevelPlaces[currentLevel_ - 1], kWordDeskProps);
  // Clears the page that ended the round before, and the desk it hid comes back next.
  breakScreen->DestroyChildren();
  desk.root->SetActive(true);
  roundAsked_ = roundCorrect_ = 0;
  NewQuestion();
}

void SpellingSatsSettings::NewQuestion() {
  // Raised before it is shown, so the first word reads 1 and roundAsked_ includes the word still
  // being answered.
  counter->text = AppText("Question {}/{}", {std::to_string(++roundAsked_), std::to_string(roundLength_)});
  // In practice a chosen year, counted from 0, stands in for the level: 2 gives the words of year
  // 3, while 0 and 1 both give those of years 1 and 2.
  word_ = Random().Pick(SatsWords(practice() ? Random().Pick(practiceYears_) : currentLevel_));
  answerTime_ = 0;
  typed_ = topics::TypedWord(word_.word);
  ShowTyped();
  desk.voice->Say(word_.word);
  desk.keyboard->accepting = true;
}

void SpellingSatsSettings::ShowInGap(const std::string& filling, Colour colour) {
  desk.sentence->text = topics::WithGapFilled(word_.sentence, Coloured(filling, colour));
}

void SpellingSatsSettings::ShowTyped() { ShowInGap(typed_.Padded(), kit::kSpaceLight); }

void SpellingSatsSettings::KeyPad(const std::string& character) {
  typed_.Type(character);
  ShowTyped();
}

void SpellingSatsSettings::BackSpace() {
  typed_.Delete();
  ShowTyped();
}

void SpellingSatsSettings::Submit() {
  const bool right = typed_.IsRight();
  const std::string sentence = Replace(word_.sentence, "$", "_");
  record_.Add(word_.topicKey, {sentence, right, typed_.text()}, answerTime_);
  // The cast drops part seconds: a right answer after 7.9 seconds wins 50 - 7 = 43 points, and a
  // wrong one loses 50.
  IncreaseScore(right ? kPoints - static_cast<int>(answerTime_) : -kPoints);
  GiveFeedback(kMarkPlace, right);
  if (right) {
    ++roundCorrect_;
    return CheckRound();
  }
  feedback_.push_back({sentence, word_.word, typed_.Padded()});
  // The routine calls CheckRound itself when the correction has been seen; calling it here too
  // would move on twice.
  StartRoutine(ShowCorrect());
}

Routine SpellingSatsSettings::ShowCorrect() {
  // Stays off until NewQuestion turns it on for the next word.
  desk.keyboard->accepting = false;
  // The pupil's own spelling stays in the gap for half a second before the right word takes its
  // place for two.
  co_await Seconds(kSecondsBeforeCorrection);
  ShowInGap(word_.word, kCorrectionColour);
  co_await Seconds(kCorrectionSeconds);
  CheckRound();
}

void SpellingSatsSettings::CheckRound() {
  if (roundAsked_ < roundLength_) return NewQuestion();
  const std::string score = fmt::format("{}/{}", roundCorrect_, roundLength_);
  // With 8 of 10 right on level 3 the test goes on to level 4. Practice ends after one round, and
  // so does the test after level 5, however good the score.
  if (!practice() && roundCorrect_ >= kRightToPass && currentLevel_ < kSatsLevels) {
    // The level goes up here, before the button can call Play, so the message and the next round
    // agree on it.
    const Ref<Object> page = ShowBreakScreen(score, RoundPassedMessage(++currentLevel_));
    return AddNextRoundButton(page, Call(this, &SpellingSatsSettings::Play));
  }
  const Ref<Object> page = ShowBreakScreen(score, "Looks like our journey ends here. Thanks for playing!");
  // Leaves room for a second button only when there are mistakes to review.
  const Vec2 place = LastButtonPlace(feedback_.empty() ? 1 : 2);
  PageButton(page, place, "Exit", kit::kGo)->OnTap(this, &SpellingSatsSettings::EndGame)->hotkey = "escape";
  AddReviewButton(page, place - Vec2{kButtonPitch, 0}, feedback_);
  // From here on OnQuit treats leaving as a normal end, with the coins and a complete submission.
  finished_ = true;
  topBar->pause->SetActive(false);
}

Ref<Object> SpellingSatsSettings::ShowBreakScreen(std::string title, std::string message) {
  desk.root->SetActive(false);
  return MessagePage(breakScreen, "BreakScreen", std::move(title), std::move(message));
}

void SpellingSatsSettings::EndGame() {
  // Keeps the coins below from being paid again once the end has been reached.
  if (reachedEndGame) return;
  if (const Ref<ZavadSave> save = ZavadSave::save) {
    const bool competing = save->currentWar.galaxy_id == galaxy::kSpellingSats;
    // Twelve right words in the competition bring 120 coins, counted over all the rounds.
    if (competing && record_.right() > 0) save->ChangeCoins(record_.right() * kCompetitionCoinsForAWord);
    save->aSub = record_.ToSubmission();
  }
  GenericSettings::EndGame();
}

// Leaving before the last page keeps what was answered as an incomplete submission, unless the
// save already holds one, which must not be overwritten.
void SpellingSatsSettings::OnQuit() {
  if (finished_) return EndGame();
  const Ref<ZavadSave> save = ZavadSave::save;
  if (!save || reachedEndGame || save->aSub.exists) return;
  save->aSub = record_.ToSubmission();
  // Set after the assignment above, which replaces the whole submission and would wipe the flag.
  save->aSub.incomplete = true;
  save->DoSave();
}

}  // namespace vorby::exams
