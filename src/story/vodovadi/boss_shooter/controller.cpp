#include "story/vodovadi/boss_shooter/controller.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/render/compositing.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/health.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::vodovadi::boss_shooter {
namespace {

constexpr float kMostProjectileSpeed = 4, kProjectileSpeedStep = 0.5f;
constexpr float kMostMultiplier = 8;
/// The most that an answer's flight leans sideways, in units across for one down. Each leans to its own side of the
/// ship, a little more or less, so that no two fly one over the other.
constexpr float kLean = 1.1f, kLeanSpread = 0.35f;
constexpr float kPullSpeed = 6;
/// A held answer hangs this far above the rocket.
constexpr float kHoldHeight = 4;
/// Where an answer is gone.
constexpr Rect kFlightArea{{-2, -4}, {34, 19}};
constexpr Vec3 kFeedbackPlace{16, 9, -4};

bool Playing() { return GenericSettings::Current()->playing(); }

}  // namespace

void GalagaAnswer::Setup(float newSpeed, Vec2 towards, float lean) {
  speed = newSpeed;
  direction_ = Normalised(towards - position().xy()) + Vec2{lean, 0};
  object()->FindChild("Value")->Get<Label>()->text = DecimalText(answer);
}

bool GalagaAnswer::Tractor(Vec2 rocket) {
  if (!canBeGrabbed || position().y < rocket.y + 1) return false;
  pause = true;
  return true;
}

void GalagaAnswer::ShootMe(float fingerX) {
  pause = false;
  canBeGrabbed = false;
  multiplier = std::min(multiplier, kMostMultiplier);
  // Straight away from a point below it, so a finger to one side tilts the shot to the other.
  direction_ = Normalised(position().xy() - Vec2{fingerX, position().y - 3});
  PlayEffect("shoot", 0.6f);
}

void GalagaAnswer::Update() {
  if (!Playing()) return;
  const float step = DeltaTime();
  // While the beam holds it, the rocket moves it.
  if (pause) {
    multiplier += step;
    return;
  }
  Move(Vec3{direction_ * speed * (canBeGrabbed ? 1 : multiplier) * step, 0});
  if (!kFlightArea.Contains(position().xy())) Destroy(object());
}

void GalagaBoss::Start() {
  StartRoutine(MoveLeftRight());
  StartRoutine(FireQuestions());
  questionCard->SetActive(false);
}

Routine GalagaBoss::MoveLeftRight() {
  direction_ = Random().Chance() ? 1 : -1;
  for (;;) {
    for (float left = Random().Real(2.5f, directionDuration); left > 0; left -= DeltaTime()) {
      co_await NextFrame();
      Move({speed * static_cast<float>(direction_) * DeltaTime(), 0, 0});
    }
    direction_ = -direction_;
  }
}

Routine GalagaBoss::FireQuestions() {
  for (;;) {
    co_await Seconds(1);
    if (generatedQuestion_) continue;
    question_ = NewDecimalQuestion(GenericSettings::Current()->scoreCount, Random());
    questionText->text = QuestionText(question_);
    questionCard->SetActive(true);
    StartRoutine(PopIn(questionCard, 0.25f));
    generatedQuestion_ = true;
    LaunchProjectiles();
  }
}

void GalagaBoss::LaunchProjectiles() {
  answersFired_.clear();
  const std::vector<Thousandths> numbers = FiredAnswers(question_, Random());
  for (size_t i = 0; i < spawnPoints.size(); ++i) {
    const Ref<GalagaAnswer> fired = InstantiateAt(answerPrefab, position() + spawnPoints[i], answers);
    fired->object()->SetName("Answer");
    fired->answer = numbers.at(i % numbers.size());
    fired->correctAnswer = fired->answer == question_.answer();
    answersFired_.push_back(fired);
  }
  projectileSpeed = std::min(projectileSpeed + kProjectileSpeedStep, kMostProjectileSpeed);
  const float sides = static_cast<float>(std::max<size_t>(answersFired_.size() - 1, 1));
  for (size_t i = 0; i < answersFired_.size(); ++i) {
    const float lean = kLean * (2 * static_cast<float>(i) / sides - 1) + Random().Real(-kLeanSpread, kLeanSpread);
    // Each aims as if fired from the ship's middle, so that only their leans part them: one to the right always
    // leans further right than its neighbour, and they draw apart rather than meet over the rocket.
    answersFired_[i]->Setup(projectileSpeed, rocket->position().xy() + spawnPoints[i].xy(),
                            std::clamp(lean, -kLean, kLean));
  }
  PlayEffect("whoosh", 0.5f);
}

void GalagaBoss::NewQuestion() {
  generatedQuestion_ = false;
  questionCard->SetActive(false);
  for (const Ref<GalagaAnswer>& fired : answersFired_) {
    if (fired) Destroy(fired->object());
  }
  answersFired_.clear();
}

void GalagaBoss::Update() {
  const float x = position().x;
  if ((x < leftmost && direction_ < 0) || (x > rightmost && direction_ > 0)) direction_ = -direction_;
  KeepOutOfTheAdvice();
  if (!Playing() || !generatedQuestion_) return;
  for (const Ref<GalagaAnswer>& fired : answersFired_) {
    if (!fired || fired->canBeGrabbed) continue;
    const Vec2 offset = fired->position().xy() - position().xy();
    if (std::abs(offset.x) < reach.x && std::abs(offset.y) < reach.y) return Hit(fired);
  }
  // Every answer is gone, having flown off or rammed the rocket: the next question comes.
  if (std::none_of(answersFired_.begin(), answersFired_.end(), [](const auto& fired) { return bool(fired); })) {
    NewQuestion();
  }
}

void GalagaBoss::KeepOutOfTheAdvice() {
  // A little air between the ship and the box at the sides, and how far ahead it looks. None above: the box's place
  // beside the sum all but touches the dome, and a box that grazes its top as it pops up there is no wall.
  constexpr float kAir = 0.3f, kLookAhead = 0.2f, kGraze = 0.25f;
  if (!tutorial) return;
  Rect ship{};
  for (const Ref<Renderer>& part : object()->GetAllInChildren<Renderer>()) {
    if (part->live()) ship = compositing::Union(ship, part->bounds());
  }
  ship.max.y -= kGraze;
  const Vec2 ahead{kLookAhead * static_cast<float>(direction_), 0};
  for (Rect advice : kit::AdviceAreas(tutorial, 0)) {
    advice.min.x -= kAir, advice.max.x += kAir;
    if (!Rect{ship.min + ahead, ship.max + ahead}.Overlaps(advice)) continue;
    direction_ = ship.Overlaps(advice) ? (ship.centre().x < advice.centre().x ? -1 : 1) : -direction_;
    return;
  }
}

void GalagaBoss::Hit(Ref<GalagaAnswer> shot) {
  const Ref<GenericSettings> game = GenericSettings::Current();
  const bool right = shot->answer == question_.answer();
  game->IncreaseScore(right ? kRightPoints : kWrongPoints);
  game->GiveFeedback(kFeedbackPlace, right);
  game->NewChallenge(right);
  kit::Explosion(shot->position(), {.size = right ? 2.5f : 1.2f});
  if (right) {
    hp->TakeDamage(kBossDamage);
    StartRoutine(Shake(object(), 0.3f, 0.4f));
  }
  NewQuestion();
}

void GalagaShip::Update() {
  beam->SetActive(false);
  if (!Playing()) return;
  const std::optional<Vec2> held = surface->HeldPoint();
  if (!held) {
    // Letting go shoots what the beam holds.
    if (grabbedObject_) {
      grabbedObject_->ShootMe(fingerX_);
      if (tut) tut->ChangeStage(2);
    }
    grabbedObject_ = {};
    return Rams();
  }
  fingerX_ = held->x;
  beam->SetActive(true);
  const Vec2 target{std::clamp(held->x, limits.min.x, limits.max.x), std::clamp(held->y, limits.min.y, limits.max.y)};
  const Vec2 at = position().xy();
  const Vec2 toTarget = target - at;
  const float most = speed * DeltaTime();
  Move(Vec3{Length(toTarget) <= most ? toTarget : Normalised(toTarget) * most, 0});
  if (grabbedObject_) {
    // The beam pulls what it holds to just above the rocket.
    const Vec2 hold = position().xy() + Vec2{0, kHoldHeight};
    const Vec2 toHold = hold - grabbedObject_->position().xy();
    const float pull = kPullSpeed * DeltaTime();
    grabbedObject_->Move(Vec3{Length(toHold) <= pull ? toHold : Normalised(toHold) * pull, 0});
  } else {
    Catch();
  }
  Rams();
}

void GalagaShip::Catch() {
  const Rect area = Rect::Around(position().xy() + Vec2{0, beamFoot + beamSize.y / 2}, beamSize);
  for (const Ref<GalagaAnswer>& answer : answers->GetAllInChildren<GalagaAnswer>()) {
    // What the beam cannot take is not held, so the next answer can still be caught.
    if (area.Contains(answer->position().xy()) && answer->Tractor(position().xy())) {
      grabbedObject_ = answer;
      PlayEffect("zap", 0.4f);
      if (tut) tut->ChangeStage(1);
      return;
    }
  }
}

void GalagaShip::Rams() {
  for (const Ref<GalagaAnswer>& answer : answers->GetAllInChildren<GalagaAnswer>()) {
    if (answer->correctAnswer || answer->pause || !answer->canBeGrabbed) continue;
    if (Distance(answer->position().xy(), position().xy()) > ramReach) continue;
    kit::Puff(answer->position());
    PlayEffect("hit", 0.7f);
    Destroy(answer->object());
    hp->TakeDamage(kRamDamage);
  }
}

}  // namespace vorby::vodovadi::boss_shooter
