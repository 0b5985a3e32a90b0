#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "topics/exams/tables_check/controller.h"
#include "topics/hosts/subject_place.h"

namespace vorby::exams {
namespace {

constexpr Vec2 kPageCentre{19, 9};

void Build(Scene& scene) {
  const auto check = AddExam<MTCSettings>(scene, "Meso");
  const Ref<Object> desk = check->desk;
  // The check's page is a card in the chosen colours, as large as the sum, its box and the keys need: the planet's
  // land shows at its left, where Vorby stands as he does in the topic games.
  check->background = kit::Card(desk, kPageCentre, {25.2, 17.2});
  check->background->SetName("Background");
  topics::AddOnlookers(desk, nullptr);
  check->AnswersRemainingText = AddLabel(desk, "", {11, kStripY}, {.size = 10, .name = "Counter"});
  check->TimeText = AddLabel(desk, "", {26.4, kStripY}, {.size = 10, .name = "Clock"});
  check->BigQuestionText = AddLabel(desk, "", {kPageCentre.x, 10.4}, {.size = 22, .name = "Banner"});
  check->nextquestionbutton =
      kit::Button(desk, {kPageCentre.x, 5.6}, "Next question", {.size = {11, 2.8}, .fontSize = 12})
          ->OnTap(check, &MTCSettings::Ready);
}

const SceneEntry kScene("Levels/Vadoriraru/MTC/MTCLevel", Build);

}  // namespace
}  // namespace vorby::exams
