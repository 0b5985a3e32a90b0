/*
 * Runs the questions and the animals that walk to the boat. The settings component spawns a
 * question's animals along the path; each one then moves itself from waypoint to waypoint until it
 * is zapped or boards. Both endings lower the shared animalCount, and update starts the next
 * question once that is back at zero, so a walker must be counted in and out exactly once.
 */
#include "story/reravezud/sneaky_vezlings/controller.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "framework/kit/bursts.h"
#include "framework/kit/characters.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::reravezud::sneaky_vezlings {
namespace {

constexpr float kSame = 1e-5f;
/// How far along the path a question's four animals stand as it begins: the first up the slope, the last well in from
/// the left edge of the screen, so that every sign is in sight at once.
constexpr float kLeadAlong = 19, kSpacing = 3.2f;

struct Place {
  Vec3 at;
  int next = 1;  ///< the waypoint it walks to
};

// Uses up the distance leg by leg. On legs of 10 and 15, a distance of 19 ends 9 along the second
// leg, with waypoint 2 next. A distance beyond the path stops at its last point. The path needs at
// least one child.
Place Along(Ref<Node> path, float distance) {
  const std::vector<Ref<Object>> points = path->object()->children();
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec3 from = points[i - 1]->position(), to = points[i]->position();
    const float length = Distance(from, to);
    if (distance <= length || i + 1 == points.size()) {
      return {from + (to - from) * (std::min(distance, length) / length), static_cast<int>(i)};
    }
    distance -= length;
  }
  return {points.front()->position(), 1};
}

}  // namespace

void SneakyVezlingsSettings::Start() {
  GenericSettings::Start();
  animalCount = 0;
}

void SneakyVezlingsSettings::update() {
  // A question starts only once the last one has sent all its animals and none is left on the path.
  if (playing() && animalCount == 0 && ssa.empty()) StartRoutine(SpawnAnimals());
}

// There is no wait inside, so a question is set up in one go. Answers are picked at random and
// erased, so each is used once, while the same kind of animal may turn up twice.
Routine SneakyVezlingsSettings::SpawnAnimals() {
  const Question question = NewQuestion(Random(), questionLines);
  questionText->text = question.line;
  ssa = question.answers;
  for (int order = 0; !ssa.empty(); ++order) {
    const Ref<Object> kind = animal.at(Random().Index(animal));
    const int pick = Random().Index(ssa);
    const SneakyVezlingAnimal answer = ssa[pick];
    const Place place = Along(spawnPoint, kLeadAlong - kSpacing * static_cast<float>(order));
    const Ref<Object> walker = InstantiateAt(kind, place.at);
    const Ref<Object> sign = walker->Child("Sign");
    if (answer.circle >= 0 && drawCircle) drawCircle(sign->Child("Picture"), answer.circle);
    sign->GetInChildren<Label>()->text = answer.radOrDia;
    const auto walk = walker->Get<SneakyVezlingsAnimal>();
    // The correct answer marks the disguised Vezling, so `fake` is true for the one to zap.
    walk->fake = answer.correct;
    walk->points = spawnPoint;
    walk->pointCounter = place.next;
    walk->targetPosition = spawnPoint->object()->Child(place.next);
    ++animalCount;
    ssa.erase(ssa.begin() + pick);
  }
  co_return;
}

// Fills in only what the spawner left empty, so a waypoint chosen there is kept.
void SneakyVezlingsAnimal::Start() {
  if (!settings) settings = Find("Player")->Get<SneakyVezlingsSettings>();
  canBeZapped = true;
  if (!targetPosition) targetPosition = points->object()->Child(pointCounter);
}

void SneakyVezlingsAnimal::Update() {
  // A zapped Vezling stops here and so can't also board. A real animal tapped by mistake walks on.
  if (!targetPosition || (!canBeZapped && fake)) return;
  const Vec3 at = position(), to = targetPosition->position();
  if (Distance(at, to) > kSame) {
    const float step = speed * DeltaTime(), left = Distance(at, to);
    // The last step lands exactly on the waypoint instead of passing it.
    object()->SetPosition(left <= step ? to : at + (to - at) * (step / left));
  }
  if (Distance(position(), to) <= kSame) {
    ++pointCounter;
    // Child 0 is the start and child 3 the boat, so reaching the third waypoint means boarding.
    if (pointCounter > 3) {
      VezlingGotToBoat();
    } else {
      targetPosition = points->object()->Child(pointCounter);
    }
  }
}

void SneakyVezlingsAnimal::OnPress() {
  if (!canBeZapped || !settings || !settings->playing()) return;
  // Cleared before anything is scored, so a second tap on the same animal does nothing.
  canBeZapped = false;
  tapped = true;
  if (fake) {
    if (settings->tut) settings->tut->ChangeStage(1);
    settings->IncreaseScore(SneakyVezlingsSettings::kZapPoints);
    settings->GiveFeedback(position() + Vec3{0, 2, -2}, true);
    settings->NewChallenge(true);
    StartRoutine(Reveal());
  } else {
    settings->IncreaseScore(SneakyVezlingsSettings::kWrongZap);
    settings->GiveFeedback(position() + Vec3{0, 2, -2}, false);
    settings->NewChallenge(false);
    StartRoutine(Shake(object()->Child("Look"), 0.2f, 0.4f));
  }
}

// The count drops before the wait, so the next question need not hold back for the 0.6 seconds of
// the reveal.
Routine SneakyVezlingsAnimal::Reveal() {
  // Its disguise falls away for a moment before it vanishes.
  --settings->animalCount;
  Get<Collider>()->SetEnabled(false);
  PlayEffect("zap", 0.7f);
  kit::Sparkles(position() + Vec3{0, 1.2f, -1});
  object()->Child("Look")->SetActive(false);
  object()->Child("Sign")->SetActive(false);
  const Ref<kit::Character> vezling = kit::Vezling(object(), {0, 0, -0.2f}, 2.2f);
  vezling->Play(kit::Move::Sad);
  co_await Seconds(0.6f);
  kit::Puff(position() + Vec3{0, 1, -1});
  Destroy(object());
}

void SneakyVezlingsAnimal::VezlingGotToBoat() {
  // With no target, Update does nothing more for this animal, so it can't board twice.
  targetPosition = {};
  if (fake) {
    settings->IncreaseScore(SneakyVezlingsSettings::kVezlingAboard);
    settings->GiveFeedback(position() + Vec3{0, 2, -2}, false);
    settings->NewChallenge(false);
  } else if (!tapped) {
    settings->IncreaseScore(SneakyVezlingsSettings::kBoardPoints);
    PlayEffect("pop", 0.4f);
  }
  --settings->animalCount;
  log::Debug("{} boarded", object()->name());
  Destroy(object());
}

}  // namespace vorby::reravezud::sneaky_vezlings
