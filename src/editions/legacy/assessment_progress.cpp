/*
 * Builds a paged table of the assessment's questions, hidden until Open. ShowPage does the work
 * for Open and for both arrows: it reads the save afresh, destroys the old rows and makes those of
 * page_. Each row joins the question of the first assessment, the one at the same place in the
 * second, and the level behind it for the two bars. AddAssessmentProgress must fill rows,
 * pageNumber and both arrows before the first Open, as ShowPage uses them all.
 */
#include "editions/legacy/assessment_progress.h"

#include <fmt/format.h>

#include <algorithm>

#include "editions/legacy/planets.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"

namespace vorby::legacy {
namespace {

constexpr Vec2 kPanelSize{30, 15.4};
// Six rows from 3.7 down, 1.7 apart, end at 3.7 - 5 * 1.7 = -4.8, above the key at -6.6. A seventh
// would stand at -6.5, on top of the key and the page arrows.
constexpr int kRowsAPage = 6;
constexpr float kHeaderY = 5.1f, kFirstRowY = 3.7f, kRowPitch = 1.7f;
constexpr float kNumberX = -13.4f, kSubjectX = -9.6f, kOutcomeX = -1.6f, kBarX = 7.4f, kBarWidth = 5.2f;
constexpr float kFirstMarkX = 11.4f, kSecondMarkX = 13.3f;
constexpr float kFullScore = 1000;
constexpr Colour kFirstTry = kit::kCalm.Darker(0.25f), kBest = kit::kGo;
constexpr float kWords = 6.5f;

/// A tick or a cross, whose shape says which, under a name that says it too.
void Mark(Ref<Node> row, float x, const char* column, bool right) {
  const Ref<Object> mark = NewObject(row, column, {x, 0});
  const Ref<Object> shape = NewObject(mark, right ? "Right" : "Wrong");
  AddPanel(shape, {}, {1.3, 1.3}, right ? kit::kGo : kit::kStop, 0.65f);
  AddSprite(shape, right ? "art/ui/right-mark" : "art/ui/wrong-mark", {}, 0.9f)->colour = kWhite;
}

}  // namespace

// The clamp comes before the division, so 450 gives 0.45, 1200 gives 1 and -5 gives 0.
float ScoreShare(int score) { return std::clamp(static_cast<float>(score), 0.f, kFullScore) / kFullScore; }

void AssessmentProgress::Open() {
  page_ = 0;
  ShowPage();
  object()->SetActive(true);
}

void AssessmentProgress::Close() { object()->SetActive(false); }

void AssessmentProgress::Turn(int pages) {
  // May step past either end, since ShowPage clamps page_ and keeps the clamped value.
  page_ += pages;
  ShowPage();
}

void AssessmentProgress::ShowPage() {
  const Saving& save = *Saving::save;
  const std::vector<AssessmentQuestion>& first = save.firstAssessment.allQuestions;
  const std::vector<AssessmentQuestion>& second = save.secondAssessment.allQuestions;
  // Rounds up: 13 questions make (13 + 5) / 6 = 3 pages. No questions would make 0, raised to 1 so
  // that the clamp below has a valid range and the page number reads 1/1.
  const int pages = std::max(1, static_cast<int>((first.size() + kRowsAPage - 1) / kRowsAPage));
  page_ = std::clamp(page_, 0, pages - 1);
  // The rows are rebuilt whole, so the old ones must go first or the pages would pile up.
  rows->DestroyChildren();
  for (int i = page_ * kRowsAPage; i < std::min<int>(std::ssize(first), (page_ + 1) * kRowsAPage); ++i) {
    const AssessmentQuestion& asked = first[i];
    // i counts over all the pages, the row's place within one: on the second page, i = 7 gives the
    // row Q8 at 3.7 - (7 - 6) * 1.7 = 2.
    const Ref<Object> row =
        NewObject(rows, fmt::format("Q{}", i + 1), {0, kFirstRowY - (i - page_ * kRowsAPage) * kRowPitch});
    AddLabel(row, std::to_string(i + 1), {kNumberX, 0}, {.size = kWords, .box = {1.4, 1.2}, .name = "Number"});
    AddLabel(row, asked.subject, {kSubjectX, 0},
             {.size = kWords, .box = {5.4, 1.6}, .align = Align::Left, .bold = false, .name = "Subject"});
    AddLabel(row, asked.learningOutcome, {kOutcomeX, 0},
             {.size = kWords, .box = {10, 1.6}, .align = Align::Left, .bold = false, .name = "Outcome"});
    // The level's scores as they stand now, so that games played since show.
    const Level* level = save.FindLevel(asked.levelID);
    // A level that the save does not hold leaves both bars empty.
    kit::Bar(NewObject(row, "FirstTry"), {kBarX, 0.3}, {kBarWidth, 0.5}, kFirstTry)
        ->SetShare(level ? ScoreShare(level->firstScore) : 0);
    kit::Bar(NewObject(row, "Best"), {kBarX, -0.3}, {kBarWidth, 0.5}, kBest)
        ->SetShare(level ? ScoreShare(level->score) : 0);
    if (save.firstAssessment.assessmentCompleted) Mark(row, kFirstMarkX, "FirstAssessment", asked.correct);
    // The second list may be shorter than the first, hence the check on i. An assessment that is
    // not completed leaves its column blank instead of full of crosses.
    if (save.secondAssessment.assessmentCompleted && i < std::ssize(second))
      Mark(row, kSecondMarkX, "SecondAssessment", second[i].correct);
  }
  pageNumber->text = fmt::format("{}/{}", page_ + 1, pages);
  // On a lone page both arrows are hidden.
  previous->object()->SetActive(page_ > 0);
  next->object()->SetActive(page_ < pages - 1);
}

Ref<AssessmentProgress> AddAssessmentProgress(Ref<Node> parent) {
  const kit::Dialog dialog = kit::Popup(parent, "AssessmentProgress", WordOf(Word::Impact), kPanelSize);
  const Ref<AssessmentProgress> panel = dialog.root->Add<AssessmentProgress>();
  const Ref<Object> card = dialog.card;
  const LabelStyle heading{.size = 6, .colour = kit::kSoftText, .box = {5.4, 1.1}, .align = Align::Left};
  AddLabel(card, WordOf(Word::Subject), {kSubjectX, kHeaderY}, heading);
  AddLabel(card, WordOf(Word::Progress), {kBarX, kHeaderY}, {.size = 6, .colour = kit::kSoftText, .box = {5.2, 1.1}});
  for (const auto& [x, number] : {std::pair{kFirstMarkX, "1"}, std::pair{kSecondMarkX, "2"}})
    AddLabel(card, number, {x, kHeaderY}, {.size = 6.5, .colour = kit::kSoftText, .box = {1.4, 1.1}});
  // What the numbers over the marks stand for.
  AddLabel(card, "1 " + WordOf(Word::FirstAssessment) + "   2 " + WordOf(Word::SecondAssessment), {-0.6, kHeaderY},
           {.size = 6, .colour = kit::kSoftText, .box = {11, 1.1}, .bold = false});
  panel->rows = NewObject(card, "Questions");
  const Ref<Object> key = NewObject(card, "Key", {0, -6.6});
  AddPanel(key, {-13, 0}, {1.2, 0.5}, kFirstTry, 0.25f);
  AddLabel(key, WordOf(Word::FirstTry), {-9.4, 0}, {.size = 6, .box = {4.6, 1.1}, .align = Align::Left});
  AddPanel(key, {-7.4, 0}, {1.2, 0.5}, kBest, 0.25f);
  AddLabel(key, WordOf(Word::Improvement), {-3.8, 0}, {.size = 6, .box = {4.6, 1.1}, .align = Align::Left});
  panel->previous = kit::IconButton(card, {9.4, -6.5}, "Previous", "left", kit::kCalm);
  panel->previous->OnTap(panel, &AssessmentProgress::Turn, -1);
  panel->pageNumber = AddLabel(card, "", {11.3, -6.5}, {.size = 6.5, .box = {2, 1.1}, .name = "Page"});
  panel->next = kit::IconButton(card, {13.2, -6.5}, "Next", "right", kit::kCalm);
  panel->next->OnTap(panel, &AssessmentProgress::Turn, 1);
  kit::IconButton(card, {13.6, 6.4}, "Close", "close", kit::kStop)->OnTap(panel, &AssessmentProgress::Close)->hotkey =
      "escape";
  dialog.root->SetActive(false);
  return panel;
}

}  // namespace vorby::legacy
