/*
 * Runs a quiz of eighteen questions in a popup and then shows the score with levels to play next.
 * AddShortAssessment builds the popup once and leaves it hidden; Open picks the assessment and
 * shows the first question. Each tap goes to Answer, which marks the question and starts Next, and
 * that leads to another question or to Finish. The quiz writes straight into the assessment held
 * by Saving, which Finish then saves and, for a signed-in pupil, uploads.
 */
#include "editions/legacy/short_assessment.h"

#include <fmt/format.h>

#include <algorithm>

#include "editions/legacy/planets.h"
#include "editions/legacy/quiz_pictures.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/kit/bursts.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"

namespace vorby::legacy {
namespace {

// An assessment must hold at least this many questions, because the quiz steps through them by
// index and at() throws past the end.
constexpr int kQuestions = 18;
constexpr int kSuggestions = 3;
constexpr float kFeedbackSeconds = 0.7f;
constexpr Vec2 kPageSize{30, 15.4};
constexpr Rect kPictureArea{{-14, -6.8}, {2, 1}};
// In the order of the buttons: the index of a place is also the number that its button passes to
// Answer.
constexpr Vec2 kAnswerPlaces[] = {{5.8, 0.6}, {11.4, 0.6}, {5.8, -2.6}, {11.4, -2.6}};

}  // namespace

// The pointers returned lead into levels, so that vector must outlive them and must not be resized
// while they are in use.
std::vector<const Level*> GamesForYou(const Assessment& assessment, const std::vector<Level>& levels) {
  // min_element would return end() for an empty list, which may not be dereferenced.
  if (assessment.allQuestions.empty()) return {};
  const int fewest = std::min_element(assessment.allQuestions.begin(), assessment.allQuestions.end(),
                                      [](const auto& a, const auto& b) { return a.timesPlayed < b.timesPlayed; })
                         ->timesPlayed;
  std::vector<const Level*> candidates;
  for (const AssessmentQuestion& question : assessment.allQuestions) {
    // With questions practised 2, 0, 1 and 0 times, only the two at 0 count, even if that leaves
    // fewer than three suggestions.
    if (question.timesPlayed != fewest) continue;
    for (const Level& level : levels) {
      // Several questions can be about one level, which is to be offered once.
      const bool listed = std::find(candidates.begin(), candidates.end(), &level) != candidates.end();
      if (level.id == question.levelID && level.playable() && !listed) candidates.push_back(&level);
    }
  }
  // Scores of 30, 10, 20 and 10 give 10, 10, 20 after the cut. The stable sort keeps levels with
  // equal scores in the order of their questions.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Level* a, const Level* b) { return a->score < b->score; });
  if (candidates.size() > kSuggestions) candidates.resize(kSuggestions);
  return candidates;
}

void ShortAssessment::Open() {
  Saving& save = *Saving::save;
  // Both conditions are needed: a first assessment that is completed but still within its time is
  // opened again.
  const bool firstIsOver = save.firstAssessment.assessmentCompleted && save.firstAssessment.endDate < DateTime::Now();
  current_ = firstIsOver ? &save.secondAssessment : &save.firstAssessment;
  questionNum_ = correctTotal_ = 0;
  waiting_ = false;
  results->SetActive(false);
  cardArea->SetActive(true);
  object()->SetActive(true);
  NewQuestion();
}

void ShortAssessment::Close() { object()->SetActive(false); }

void ShortAssessment::NewQuestion() {
  const AssessmentQuestion& asked = current_->allQuestions.at(questionNum_);
  counter->text = fmt::format("{}/{}", questionNum_ + 1, kQuestions);
  question->text = asked.question;
  picture->DestroyChildren();
  const topics::Figure figure = QuizPicture(asked.questionID);
  if (figure) topics::DrawFigure(picture, figure, kPictureArea);
  // Without a picture the question moves down from 3.4 to 1.2.
  question->SetLocalPosition({-6, figure ? 3.4f : 1.2f});
  // The first answer is the right one; it goes on a button drawn at random, and the others in turn on the rest.
  rightButton_ = Random().Range(0, 4);
  // If the right button is 2, buttons 0 to 3 get answers 1, 2, 0 and 3, since next moves on only
  // when a wrong answer is placed. Each question therefore needs four answers.
  for (int i = 0, next = 1; i < 4; ++i) buttons[i]->SetText(asked.answers[i == rightButton_ ? 0 : next++]);
}

void ShortAssessment::Answer(int button) {
  // Taps during the pause after an answer are dropped, so a question is not counted twice; before
  // the first Open there is no assessment to answer.
  if (waiting_ || !current_) return;
  AssessmentQuestion& asked = current_->allQuestions.at(questionNum_);
  const bool right = button == rightButton_;
  asked.correct = right;
  correctTotal_ += right ? 1 : 0;
  PlayOneShot(right ? "audio/effects/right" : "audio/effects/wrong");
  const Vec3 where = buttons[button]->position();
  right ? kit::Sparkles(where, {.size = 1.6f, .layer = Layer::Top})
        : kit::Puff(where, {.size = 1.2f, .layer = Layer::Top});
  StartRoutine(Next());
}

Routine ShortAssessment::Next() {
  waiting_ = true;
  co_await Seconds(kFeedbackSeconds, Clock::Real);
  waiting_ = false;
  // questionNum_ counts from 0, so after the last question it goes from 17 to 18, the test fails
  // and Finish runs.
  if (++questionNum_ < kQuestions) co_return NewQuestion();
  Finish();
}

void ShortAssessment::Finish() {
  log::Debug("Finished, your correct total is: {}", correctTotal_);
  Saving& save = *Saving::save;
  current_->assessmentCompleted = true;
  current_->startDate = DateTime::Now();
  // The time runs from the moment of finishing: with a length of 7 the end is seven days from now,
  // and Open moves on to the second assessment only after that.
  current_->endDate = current_->startDate.AddDays(current_->assessmentLength);
  // Each question carries its level's scores as they stand.
  for (AssessmentQuestion& question : current_->allQuestions) {
    if (const Level* level = save.FindLevel(question.levelID)) {
      question.firstScore = level->firstScore;
      question.bestScore = level->score;
    }
  }
  // Comes after the loop above so that the saved and uploaded copies both carry the scores just
  // filled in.
  save.SaveAssessment(*current_);
  if (save.loggedIn) save.StartRoutine(save.SaveIndividualAssessment(*current_));

  cardArea->SetActive(false);
  // The counter hangs on the card itself and not on cardArea, so hiding the questions does not
  // hide it.
  counter->text = "";
  results->SetActive(true);
  // The results are built anew each time, so those of an earlier run must go first.
  results->DestroyChildren();
  AddLabel(results, Said(Say::QuizScore, correctTotal_, kQuestions), {0, 4.4},
           {.size = 11, .box = {26, 1.8}, .name = "QuizScore"});
  const std::vector<const Level*> games = GamesForYou(*current_, save.levels);
  if (!games.empty())
    AddLabel(results, WordOf(Word::GamesForYou), {0, 2.4}, {.size = 9, .colour = kit::kSoftText, .box = {20, 1.5}});
  kit::Button(
      results, {0, -6.6}, WordOf(Word::Impact),
      {.size = {7.4, 1.6}, .colour = kit::kAttention, .icon = "art/ui/star", .fontSize = 8, .name = "QuizImpact"})
      ->OnTap([this] {
        // Calling an empty std::function throws, so a menu that sets no callback gets a button
        // that does nothing.
        if (showProgress) showProgress();
      });
  for (int i = 0; i < std::ssize(games); ++i) {
    const Level& level = *games[i];
    // Centres the row with 9 between cards: three stand at -9, 0 and 9, two at -4.5 and 4.5, and
    // one at 0.
    const Vec3 place{(i - (std::ssize(games) - 1) / 2.f) * 9, -2.1f};
    const Ref<Panel> card = kit::Card(results, place, {8.4, 7}, kit::kCalm);
    if (!level.screenshot.empty()) AddSprite(card, level.screenshot, {0, 1.6}, 2.8f);
    AddLabel(card, level.name, {0, -0.7}, {.size = 7, .box = {8, 1.3}});
    // The tap handler keeps a reference to the level inside Saving's list, not to the local vector
    // of pointers, which is gone by the time of the tap.
    kit::Button(card, {0, -2.4}, WordOf(Word::PlayLevel), {.size = {5.6, 1.7}, .colour = kit::kGo, .name = level.id})
        ->OnTap([this, &level] {
          // Set before play, so that the level already starts as part of an assessment.
          Saving::save->onAssessment = true;
          if (play) play(level);
        });
  }
}

Ref<ShortAssessment> AddShortAssessment(Ref<Node> parent) {
  const kit::Dialog dialog = kit::Popup(parent, "ShortAssessment", WordOf(Word::Assessments), kPageSize);
  const Ref<ShortAssessment> quiz = dialog.root->Add<ShortAssessment>();
  quiz->cardArea = NewObject(dialog.card, "Questions");
  // The number of the question stands where the title was.
  dialog.title->text = "";
  quiz->counter = AddLabel(dialog.card, "", {0, 6.3}, {.size = 10, .colour = kit::kSoftText, .name = "QuestionNumber"});
  quiz->question = AddLabel(quiz->cardArea, "", {-6, 4}, {.size = 9.5, .box = {15.5, 4.4}, .name = "QuizQuestion"});
  quiz->picture = NewObject(quiz->cardArea, "Picture");
  for (int i = 0; i < 4; ++i) {
    quiz->buttons.push_back(
        kit::Button(quiz->cardArea, kAnswerPlaces[i], "",
                    {.size = {5.2, 2.6}, .colour = kit::kCalm, .fontSize = 8, .name = fmt::format("Answer{}", i + 1)}));
    quiz->buttons.back()->OnTap(quiz, &ShortAssessment::Answer, i);
  }
  quiz->results = NewObject(dialog.card, "Results");
  kit::IconButton(dialog.card, {13.6, 6.4}, "Close", "close", kit::kStop)
      ->OnTap(quiz, &ShortAssessment::Close)
      ->hotkey = "escape";
  dialog.root->SetActive(false);
  return quiz;
}

}  // namespace vorby::legacy
