/*
 * Runs the test as a list used up from its back: submitting marks and removes the last question,
 * then shows the next one, starts the round to 20 or ends the game. One answer record spans both
 * rounds, while the question list is refilled for each.
 */
#include "story/radazoz/number_bonds/controller.h"

#include "service/current_game.h"
#include "texts/text_reader.h"

namespace vorby::radazoz::number_bonds {
namespace {

constexpr int kFirstWhole = 10, kSecondWhole = 20;
constexpr int kRightToGoOn = 7;
constexpr int kMostPoints = 100;  ///< less one for each second taken
constexpr int kPenalty = 50;
constexpr Vec3 kMarkBesideAnswer{5, 0};

}  // namespace

void NumberBondsNetSettings::Start() {
  GenericSettings::Start();
  record_ = AnswerRecord(AnswerRecord::Timing::Mean, HomeworkId());
  StartRound(kFirstWhole);
}

void NumberBondsNetSettings::StartRound(int whole) {
  whole_ = whole;
  allQuestions_ = BondsTo(whole, Random());
  roundText->text = fmt::format(fmt::runtime(OwnText("Bonds to {}")), whole);
  NewQuestion();
}

void NumberBondsNetSettings::NewQuestion() {
  questionbox->text = allQuestions_.back().Question;
  answerbox->text.clear();
  answerTime_ = 0;
  // Counts questions already marked: ten left gives 0, three left gives 0.7.
  progress->SetShare(1 - static_cast<float>(allQuestions_.size()) / kQuestionsPerRound);
}

void NumberBondsNetSettings::MarkAnswer() {
  // A copy, because pop_back destroys the element that the lines below still need.
  const NumberBondQuestions asked = allQuestions_.back();
  allQuestions_.pop_back();
  // Compared as text, so "07" is marked wrong for 7.
  const bool correct = answerbox->text == std::to_string(asked.Answer);
  record_.Add(asked.topicKey, {asked.Question, correct, answerbox->text}, answerTime_);
  // Part seconds are dropped: a right answer after 3.8 seconds earns 97. From 100 seconds on it
  // earns 0, never less.
  IncreaseScore(correct ? std::max(0, kMostPoints - static_cast<int>(answerTime_)) : -kPenalty);
  GiveFeedback(answerbox->position() + kMarkBesideAnswer, correct);
  vorby->Play(correct ? kit::Move::Cheer : kit::Move::Sad);
}

void NumberBondsNetSettings::Submit() {
  if (!playing()) return;
  MarkAnswer();
  if (!allQuestions_.empty()) return NewQuestion();
  // Testing the whole as well keeps the round to 20 from starting again after itself.
  if (whole_ == kFirstWhole && record_.right() >= kRightToGoOn) return StartRound(kSecondWhole);
  EndGame();
}

void NumberBondsNetSettings::EndGame() {
  if (reachedEndGame) return;
  // Submit gets here only with an empty list, so questions left over mean that something else
  // ended the game. What was typed by then still counts, but an empty box is not marked wrong.
  const bool cutShortByTheClock = !allQuestions_.empty();
  if (cutShortByTheClock && !answerbox->text.empty()) MarkAnswer();
  if (!record_.homeworkId().empty()) {
    submission = record_.ToSubmission();
    submission->rating = submission->level_achieved = record_.right();
  }
  GenericSettings::EndGame();
}

}  // namespace vorby::radazoz::number_bonds
