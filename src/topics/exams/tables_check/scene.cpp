#include "engine/render/screen.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "texts/app_words.h"
#include "topics/exams/tables_check/controller.h"
#include "topics/hosts/subject_place.h"

namespace vorby::exams {
namespace {

/// The page holds the sum and its box, in the chosen colours, between Vorby's column at the left and the keys at the
/// right; the count and the clock are pills in the bar above it, so that the planet's sky and land show round it.
constexpr Vec2 kPageCentre{13.8, 8.2}, kPageSize{14.4, 13.6};

Ref<Label> BarPill(Ref<Node> parent, float x, float width, const char* name) {
  const Ref<Panel> pill = kit::Pill(parent, {x, kStripY}, {width, 1.6});
  return AddLabel(pill, "", {}, {.size = 9, .colour = kWhite, .box = {width - 0.6f, 1.4}, .name = name});
}

void Build(Scene& scene) {
  const auto check = AddExam<MTCSettings>(scene, "Meso",
                                          {.aloft = {"stock/parrot", "stock/butterfly"},
                                           .onTables = {"stock/stopwatch", "stock/pineapple"},
                                           .aside = {"stock/basket", "stock/coconut"}});
  const Ref<Object> desk = check->desk;
  check->background = kit::Card(desk, kPageCentre, kPageSize);
  check->background->SetName("Background");
  kit::StandInFrontOfScenery(topics::AddOnlookers(desk, nullptr).vorby->object());
  // The count in the middle of the bar and the clock at its right end, on a wide screen or a tall one alike.
  check->AnswersRemainingText = BarPill(desk, kStage.centre().x, 4.4f, "Counter");
  check->TimeText = BarPill(KeepToEdges(NewObject(desk, "Right end"), {1, 0}), 27.9f, 7, "Clock");
  check->BigQuestionText =
      AddLabel(desk, "", {kPageCentre.x, 10.4}, {.size = 22, .box = {kPageSize.x - 1, 6}, .name = "Banner"});
  check->nextquestionbutton = kit::Button(desk, {kPageCentre.x, 4.6}, AppText("Next question"),
                                          {.size = {11, 2.8}, .fontSize = 12, .name = "Next question"})
                                  ->OnTap(check, &MTCSettings::Ready);
}

const SceneEntry kScene("Levels/Vadoriraru/MTC/MTCLevel", Build);

}  // namespace
}  // namespace vorby::exams
