#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/kit/places.h"
#include "framework/kit/wildlife.h"
#include "texts/app_words.h"
#include "topics/exams/papers/controller.h"
#include "topics/exams/papers/shelf.h"
#include "topics/hosts/question_checks.h"

namespace vorby::exams {
namespace {

Ref<GenericMenus> TurningButton(Ref<PagedPaper> paper, float x, const char* text, Colour colour, int pages) {
  // In the strip, which keeps to the top of the screen.
  return KeepToEdges(kit::Button(paper->desk, {x, kStripY}, AppText(text),
                                 {.size = {4.4, 1.8}, .colour = colour, .name = text}),
                     {0, 1})
      ->OnTap(paper, &PagedPaper::TurnBy, pages);
}

void AddTopStrip(Ref<PagedPaper> paper) {
  paper->previous = TurningButton(paper, 8.6f, "Previous", kit::kPaper, -1);
  paper->previous->hotkey = "left";
  paper->questionNumber = StripLabel(paper->desk, "Counter", 16, 9.4f);
  paper->next = TurningButton(paper, 23.4f, "Next", kit::kGo, 1);
  paper->next->hotkey = "return";
  paper->timertext = ClockLabel(paper->desk);
  // Beside the way out, in the screen's left corner: the question's worth, on one line.
  paper->questionbox = KeepToEdges(kit::Pill(paper->desk, {4.4, kStripY}, {3.5, 1.8}), {-1, 0})->object();
  AddLabel(paper->questionbox, Replace(AppText("1\nMark"), "\n", " "), {},
           {.size = 7, .colour = kWhite, .box = {3.1f, 1.6f}})
      ->minFontSize = 5.5f;
}

/// The paper's cards stand across the desert's middle, where the far mesas and the small acacia would peep out in
/// scraps between them: the paper keeps only the nearer land, and no tuft peeps from under the keypad's foot.
void ClearTheFarDesert(Ref<Node> scene) {
  constexpr float kKeypadsLeft = 27;
  const Ref<Object> backdrop = scene->Child("Backdrop");
  if (!backdrop) return;
  for (const Ref<Object>& part : backdrop->children()) {
    const bool far =
        part->name() == "Mesas" || (part->name() == "acacia" && part->position().y > kit::kPlaceGround + 1.5f);
    if (far || (part->name() == "tuft" && part->position().x > kKeypadsLeft)) part->SetActive(false);
  }
}

/// What of the savannah the maths paper leaves in sight: the sun over Vorby's corner, an acacia and a browsing giraffe
/// on the hills between the question and the answer, and the sun temple where a wide screen goes on past the keypad.
void OpenSavannah(Ref<Node> scene) {
  const Ref<Object> backdrop = scene->Child("Backdrop");
  if (!backdrop) return;
  kit::Sun(backdrop, {2.8f, 12.9f}, 2.6f);
  // On the middle hills, whose crest shows above the answer's card, so that nothing seems to stand on the card.
  constexpr float kHills = 6.6f;
  kit::Prop(backdrop, "art/scenery/acacia", {12.4f, kHills}, 3, kit::Motion::Sway);
  kit::Grazer(backdrop, "stock/giraffe", {16.4f, kHills}, 2.6f, 0.3f);
  kit::Prop(backdrop, "art/scenery/rock", {19.8f, kHills + 0.1f}, 0.8f)->colour = Hex(0xFFD0A8);
  kit::Prop(backdrop, "art/scenery/sun-temple", {34, 3.4f}, 2.6f);
}

/// What of the fjord the spelling and grammar paper leaves in sight: a longship on the water and a longhouse on the
/// far shore, between the question and the column of answers.
void OpenFjord(Ref<Node> scene) {
  const Ref<Object> backdrop = scene->Child("Backdrop");
  if (!backdrop) return;
  kit::Prop(backdrop, "art/scenery/longhouse", {16.4f, 6.9f}, 1.7f);
  kit::Prop(backdrop, "art/scenery/longship", {13.6f, 4.6f}, 2.8f, kit::Motion::Bob);
  kit::Prop(backdrop, "art/scenery/rock", {17.8f, 3.1f}, 0.9f);
}

constexpr char kMathsPath[] = "Levels/NewAssessment/NewAssessment/AssessmentLevel";
const SceneEntry kMaths(kMathsPath, [](Scene& scene) {
  AddTopStrip(AddExam<NewAssessmentSettings>(scene, "Rurore"));
  ClearTheFarDesert(scene);
  OpenSavannah(scene);
});
const topics::QuestionCheck kMathsCheck(kMathsPath, [](const GameChoice& choice) {
  return !MathsPaper(choice.MathsAssessmentBackendID).questions.empty();
});

constexpr char kSpagPath[] = "Levels/NewAssessment/SPAGAssessment/SPAGAssessmentLevel";
const SceneEntry kSpag(kSpagPath, [](Scene& scene) {
  AddTopStrip(AddExam<SpagAssessmentSettings>(scene, "Heim"));
  OpenFjord(scene);
});
const topics::QuestionCheck kSpagCheck(kSpagPath, [](const GameChoice& choice) {
  return !SpagPaper(choice.MathsAssessmentBackendID).questions.empty();
});

}  // namespace
}  // namespace vorby::exams
