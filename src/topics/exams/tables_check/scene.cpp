#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/panels.h"
#include "topics/exams/tables_check/controller.h"

namespace vorby::exams {
namespace {

void Build(Scene& scene) {
  const auto check = AddExam<MTCSettings>(scene, "Meso");
  const Ref<Object> desk = check->desk;
  // The check's page is a card in the chosen colours, on the planet's land.
  check->background = kit::Card(desk, {16.95, 9}, {29.1, 17.2});
  check->background->SetName("Background");
  // Vorby stands on the page's corner, left of the answer box, as on the maths paper's pages.
  kit::Vorby(check->background, {-12.6, -8.2}, 4.4f);
  check->AnswersRemainingText = AddLabel(desk, "", {11, kStripY}, {.size = 10, .name = "Counter"});
  check->TimeText = AddLabel(desk, "", {26.4, kStripY}, {.size = 10, .name = "Clock"});
  check->BigQuestionText = AddLabel(desk, "", {16, 10.4}, {.size = 22, .name = "Banner"});
  check->nextquestionbutton = kit::Button(desk, {16, 5.6}, "Next question", {.size = {11, 2.8}, .fontSize = 12})
                                  ->OnTap(check, &MTCSettings::Ready);
}

const SceneEntry kScene("Levels/Vadoriraru/MTC/MTCLevel", Build);

}  // namespace
}  // namespace vorby::exams
