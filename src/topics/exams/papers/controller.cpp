/*
 * Leads a pupil through a paper, from the introduction to the marked submission. Open takes the
 * paper and makes room for its answers, and from then on SetPage builds one page at a time and
 * throws the last one away. The answers outlive the pages in playerAnswers_, which each page
 * writes to at every change and is filled from when it is opened again. Submit ends the paper
 * directly or by way of the question about confidence, while the clock can end it from anywhere.
 * Nothing is marked before EndGame.
 */
#include "topics/exams/papers/controller.h"

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "framework/kit/buttons.h"
#include "framework/kit/layout.h"
#include "framework/kit/panels.h"
#include "texts/app_words.h"
#include "topics/exams/papers/inputs.h"
#include "topics/exams/papers/shelf.h"

namespace vorby::exams {
namespace {

constexpr int kCellsAcross = 10;
constexpr float kCellPitch = 2.6f;
constexpr const char* kConfidenceFaces[] = {"stock/worried-face", "stock/confused-face", "stock/neutral-face",
                                            "stock/slightly-smiling-face", "stock/grinning-face"};

/// The sheet under the overview and the question about confidence.
Ref<Panel> WholeCard(Ref<Node> page, std::string heading) {
  const Ref<Panel> card = kit::Card(page, {16, 8.1}, {28, 14.2});
  AddLabel(card, AppText(heading), {0, 5.1}, {.size = 10, .box = {26, 2.8}});
  return card;
}

}  // namespace

// Gives every question an empty answer at the start, because the pages, the overview and the
// marking all index playerAnswers_ by question without checking its size.
std::optional<Introduction> PagedPaper::Open(Paper paper, std::string title, std::string_view howToAnswer) {
  paper_ = std::move(paper);
  if (paper_.questions.empty()) return std::nullopt;
  playerAnswers_.resize(questionCount());
  timeCount_ = paper_.Timer;
  // Minutes are rounded up: 90 seconds give (90 + 59) / 60 = 2, and 1200 give exactly 20.
  const std::string count = std::to_string(questionCount()), minutes = std::to_string((paper_.Timer + 59) / 60);
  const std::string how = AppText(std::string(howToAnswer));
  return Introduction{AppText(title),
                      paper_.Timer > 0 ? AppText("{} questions, {} minutes. {}, then tap Next.", {count, minutes, how})
                                       : AppText("{} questions. {}, then tap Next.", {count, how})};
}

void PagedPaper::Begin() {
  timertext->parent()->SetActive(paper_.Timer > 0);
  SetPage(0);
}

void PagedPaper::Tick() {
  if (paper_.Timer < 1) return;
  timeCount_ -= DeltaTime();
  timertext->text = TimeParse(static_cast<int>(timeCount_));
  if (timeCount_ <= 0) EndGame(kTimeOverMessage);
}

// The upper limit is the overview, one past the last question: with 12 questions the pages run
// from 0 to 12, and turning on from 12 stays there.
void PagedPaper::TurnBy(int pages) { SetPage(std::clamp(pageNo_ + pages, 0, questionCount())); }

void PagedPaper::ClearPage() {
  if (page_) page_->SetActive(false);
  Destroy(page_);
  page_ = NewObject(desk, "Page");
  page_->SetSiblingIndex(0);
}

// Does not check the range itself. Callers pass 0, a clamped page or the index of a cell in the
// overview.
void PagedPaper::SetPage(int page) {
  pageNo_ = page;
  const bool onQuestion = page < questionCount();
  previous->SetActive(page > 0);
  next->SetActive(onQuestion);
  questionbox->SetActive(onQuestion);
  questionNumber->parent()->SetActive(onQuestion);
  ClearPage();
  if (!onQuestion) return ShowOverview();

  questionNumber->text = AppText("Question {} / {}", {std::to_string(page + 1), std::to_string(questionCount())});
  // The page number is captured by value, so an answer reaches the question that its page was
  // built for, whatever pageNo_ is by then.
  FillPage(page_, paper_.questions[page], playerAnswers_[page],
           [self = Ref(this), page](const std::string& answer) { self->playerAnswers_[page] = answer; });
}

void PagedPaper::ShowOverview() {
  constexpr float kGridHeight = 7.8f;
  const Ref<Panel> card = WholeCard(page_, "Check your answers.\nA tick shows that you have given one.");
  // Rounded up, so 23 questions take 3 rows. Up to three rows fit at the full pitch of 2.6; with
  // 40 questions the four rows close up to 7.8 / 4 = 1.95, and the cells shrink with them.
  const int rows = (questionCount() + kCellsAcross - 1) / kCellsAcross;
  const float rowPitch = std::min(kCellPitch, kGridHeight / rows);
  for (int i = 0; i < questionCount(); ++i) {
    const bool answered = IsAnswered(paper_.questions[i], playerAnswers_[i]);
    // Height grows upwards, so the minus sign puts the first row at the top. Question 14 has i =
    // 13, which is column 3 of row 1, both from 0.
    const Vec2 place{kit::FromMiddle(i % kCellsAcross, kCellsAcross) * kCellPitch,
                     -kit::FromMiddle(i / kCellsAcross, rows) * rowPitch};
    const Ref<GenericMenus> cell = kit::Button(card, place, std::to_string(i + 1),
                                               {.size = Vec2{kCellPitch, rowPitch} * 0.88f,
                                                .colour = answered ? kit::kCalm : kWhite,
                                                .fontSize = 10,
                                                .name = fmt::format("Cell{}", i + 1)});
    cell->OnTap(this, &PagedPaper::SetPage, i);
    if (answered) AddSprite(cell->face, "art/ui/tick", cell->panel->size * 0.33f, 0.6f)->colour = kit::kInk;
  }
  PressWithReturn(PageButton(card, {0, -5.4}, "Submit", kit::kGo)->OnTap(this, &PagedPaper::Submit));
}

void PagedPaper::Submit() { paper_.Topic.empty() ? EndGame(kCompletedMessage) : AskForConfidence(); }

constexpr char kConfidence[] = "How confident do you feel with {}? (1 not confident - 5 very confident)";

std::string PagedPaper::ConfidenceQuestion() const { return fmt::format(kConfidence, paper_.Topic); }

void PagedPaper::AskForConfidence() {
  constexpr float kPitch = 5;
  ClearPage();
  // From here there is no way back to the answers. The other controls of the strip were already
  // hidden by the overview.
  previous->SetActive(false);
  // The teacher's record keeps the English question; the pupil reads it in their language.
  const Ref<Panel> card = WholeCard(page_, Replace(AppText(kConfidence, paper_.Topic), "? ", "?\n"));
  for (int score = 1; score <= std::ssize(kConfidenceFaces); ++score) {
    const Ref<GenericMenus> button =
        kit::Button(card, {(score - 3) * kPitch, 0}, std::to_string(score),
                    {.size = {4.4, 5.4}, .colour = kit::kCalm, .fontSize = 13, .name = fmt::format("Score{}", score)});
    button->label->SetLocalPosition({0, -1.6});
    AddSprite(button->face, kConfidenceFaces[score - 1], {0, 0.8}, 3);
    button->hotkey = std::to_string(score);
    scoreButtons_.push_back(button->OnTap(this, &PagedPaper::ChangeFeedbackScore, score));
  }
  confirm_ = PageButton(card, {0, -5.4}, "Finish", kit::kGo)->OnTap(this, &PagedPaper::EndGame, kCompletedMessage);
  confirm_->hotkey = "return";
  // Hidden until a score is chosen, so that feedbackScore_ is no longer 0 when the pupil taps
  // Finish.
  confirm_->SetActive(false);
}

// The buttons were added in the order of their scores, so button i stands for score i + 1. The
// choice can be changed until the paper ends.
void PagedPaper::ChangeFeedbackScore(int score) {
  feedbackScore_ = score;
  for (int i = 0; i < std::ssize(scoreButtons_); ++i) {
    scoreButtons_[i]->SetToggled(i + 1 == score);
    scoreButtons_[i]->SetColour(i + 1 == score ? kit::kAttention : kit::kCalm);
  }
  confirm_->SetActive(true);
}

// Every question goes into the submission, those left out with an empty answer. Each right one is
// worth one mark.
void PagedPaper::EndGame(std::string message) {
  std::vector<QuestionAnswered> answers;
  int marks = 0;
  for (int i = 0; i < questionCount(); ++i) {
    const bool right = IsRight(paper_.questions[i], playerAnswers_[i]);
    answers.push_back({paper_.questions[i].text, right, playerAnswers_[i]});
    marks += right;
  }
  // Added after the marks are counted, and questionCount() leaves it out, so it changes neither
  // the marks nor the number of questions. A score chosen before time ran out is sent even if
  // Finish was not tapped.
  if (feedbackScore_ > 0) answers.push_back({"#" + ConfidenceQuestion(), true, std::to_string(feedbackScore_)});
  Finish({.message = std::move(message), .submission = Rated(WholePaper(questionCount(), marks, answers), marks)});
}

std::optional<Introduction> NewAssessmentSettings::Load() {
  return Open(MathsPaper(ChosenPaper("3_arithmetic_test_1")), "Maths Paper", "Type or choose each answer");
}

std::optional<Introduction> SpagAssessmentSettings::Load() {
  Paper paper = SpagPaper(ChosenPaper("4_spag_summer_spelling"));
  // Open would refuse an empty paper as well, but front() below must not be called on one.
  if (paper.questions.empty()) return std::nullopt;
  const PaperQuestion& first = paper.questions.front();
  if (first.audio.empty()) return Open(std::move(paper), "Grammar Paper", "Choose each answer");
  // Worked out before the paper is moved, since first refers to a question inside it. The first
  // question sets the wording for the whole paper.
  const bool typed = first.input == InputType::Word;
  return Open(std::move(paper), "Spelling Paper",
              typed ? "Listen to each word and type it with the right capitals"
                    : "Listen to each word and choose its spelling");
}

}  // namespace vorby::exams
