/*
 * Steers Vorby up and down after a held pointer, sets the pace of the rock and scores the gates he
 * enters. One multiplier carries that pace: it creeps up with time, changes at a gate and is
 * handed to the road on each update. The nearest pair ahead draws its answer when the sign first
 * asks about it, and an entered gate checks its own object name against that answer.
 */
#include "story/vevuzi/volcano_shapes/controller.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/shapes.h"
#include "framework/minigame/generic_settings.h"

namespace vorby::vevuzi::volcano_shapes {
namespace {

constexpr Vec3 kFeedbackPlace{16, 9, 1};
constexpr int kRightPoints = 50, kWrongPoints = -25;
constexpr float kGrowthStep = 0.005f, kGrowthSeconds = 0.5f;
constexpr float kShapeRadius = 1.15f;
constexpr Colour kShapeColour = Hex(0xFFD23F);
/// How far behind Vorby a pair that he flew past without going through either gate still counts as his.
constexpr float kBehind = 1.5f;

GenericSettings& Game() { return *GenericSettings::Current(); }

}  // namespace

void VolcanoVorby::Start() { StartRoutine(GradualMultiplier(), "GradualMultiplier"); }

Routine VolcanoVorby::GradualMultiplier() {
  for (;;) {
    // This adds 0.01 a second, so a minute without gates takes it from 1 to about 1.6.
    multiplier += kGrowthStep;
    co_await Seconds(kGrowthSeconds);
  }
}

void VolcanoVorby::Update() {
  if (road) road->speed = speed * multiplier;
  AskTheNextPair();
  // Only steering comes after this return: the road's speed and the sign must keep up even while
  // no pointer is held.
  if (!Game().playing() || !input::PointerHeld()) return;
  const float height = PointerAt(this).y;
  // With the default limits, a mouse at 13 leaves him where he is, while a finger at 13 draws him
  // up to 12.
  if (input::PressedByMouse() && (height <= lowest || height >= highest)) return;
  const Vec3 here = position();
  // A finger held higher still keeps him under the sign.
  SetPosition(MoveTowards(here, Vec3{here.x, std::min(height, highest), here.z}, speed * DeltaTime()));
}

void VolcanoVorby::AskTheNextPair() {
  Ref<VolcanoObstaclePair> next;
  for (const Ref<VolcanoObstaclePair>& pair : FindAll<VolcanoObstaclePair>()) {
    // With Vorby at x 7, a missed pair is still asked about until it slides below 5.5.
    if (pair->done() || pair->position().x < position().x - kBehind) continue;
    if (!next || pair->position().x < next->position().x) next = pair;
  }
  question->object()->SetActive(static_cast<bool>(next));
  if (next) question->text = next->Ask();
}

void VolcanoVorby::Correct() {
  log::Debug("Volcano shapes: correct");
  Game().IncreaseScore(kRightPoints);
  Game().NewChallenge(true);
  Game().GiveFeedback(kFeedbackPlace, true);
  multiplier = AfterGate(multiplier, true);
}

void VolcanoVorby::Wrong() {
  log::Debug("Volcano shapes: you are wrong");
  Game().IncreaseScore(kWrongPoints);
  Game().NewChallenge(false);
  Game().GiveFeedback(kFeedbackPlace, false);
  multiplier = AfterGate(multiplier, false);
}

void VolcanoObstaclePair::Start() {
  // One draw settles both gates, so a pair can't hold two shapes of the same kind.
  const bool firstRegular = Random().Real(0, 1) > 0.5f;
  SetupShape(shape1, firstRegular);
  SetupShape(shape2, !firstRegular);
}

void VolcanoObstaclePair::SetupShape(Ref<Object> gate, bool regular) {
  const Corners corners = regular ? RegularShape(3 + Random().Between(0, kRegularKinds - 1), kShapeRadius)
                                  : IrregularShape(Random().Between(0, kIrregularKinds - 1), kShapeRadius);
  // One colour for both kinds: only the shape tells them apart.
  gate->FindChild("Shape")->Get<Mesh>()->Fill(corners, kShapeColour);
  // OnTriggerEnter compares this name with the answer, so both strings must match those in Ask
  // exactly.
  gate->SetName(regular ? "Regular" : "Irregular");
}

const std::string& VolcanoObstaclePair::Ask() {
  // Update asks again and again, so the draw is kept; a fresh one each time would make the sign
  // flicker.
  if (answerWanted.empty()) answerWanted = Random().Real(0, 1) > 0.5f ? "Regular" : "Irregular";
  return answerWanted == "Regular" ? regularWording : irregularWording;
}

bool VolcanoObstaclePair::done() const {
  return shape1->Get<VolcanoShape>()->passed || shape2->Get<VolcanoShape>()->passed;
}

void VolcanoShape::OnTriggerEnter(Ref<Collider> other) {
  if (passed || other->object()->name() != "Vorby" || !Game().playing()) return;
  // This also makes the pair done, so the sign moves on to the next one.
  passed = true;
  const Ref<VolcanoVorby> vorby = other->object()->Get<VolcanoVorby>();
  if (object()->name() == question->answerWanted) {
    vorby->Correct();
  } else {
    vorby->Wrong();
  }
}

}  // namespace vorby::vevuzi::volcano_shapes
