#include "story/vodovadi/selecting_seeds/controller.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"

namespace vorby::vodovadi::selecting_seeds {
namespace {

constexpr float kThrowEvery = 2;  ///< seconds
/// The lanes are wider than the largest seed is long, so that two in neighbouring lanes never touch however they spin.
constexpr int kLanes = 5;
constexpr float kFirstLane = 6, kLaneWidth = 5, kThrowHeight = -2;
/// How far below the screen's foot a seed starts, its size and its label's included.
constexpr float kHiddenBelow = 2;
/// A seed flies straight up and down its lane: one thrown a few seconds after its neighbour meets it at the same
/// height, one rising and one falling, so neither may drift sideways.
constexpr float kSmallestSeed = 0.5f, kLargestSeed = 0.9f;
/// Units a second upwards: the fastest throw, a tenth above it, turns with its seed, however it spins, below the hint
/// under the question card.
constexpr float kThrowSpeed = 4.7f;
constexpr int kMostPoints = 60, kWrongCut = -50;
constexpr float kGrowSeconds = 1.2f;

}  // namespace

void Vodovadi_Settings_Seeds::Begin() {
  if (began) return GenericSettings::Begin();
  labels_ = {};
  kindsToThrow_.clear();
  SpawnQuestion();
  GenericSettings::Begin();
  if (tutorial) tutorial->ChangeStage(0);
  StartRoutine(SpawnFruit());
}

void Vodovadi_Settings_Seeds::SpawnQuestion() {
  const SeedQuestion question = NewQuestion(Random());
  symbol->text = question.subtract ? "−" : "+";
  fraction1->text = Shown(question.first);
  fraction2->text = Shown(question.second);
  answer = question.answer;
}

Routine Vodovadi_Settings_Seeds::SpawnFruit() {
  for (;;) {
    co_await Seconds(kThrowEvery);
    Throw();
  }
}

void Vodovadi_Settings_Seeds::Throw() {
  const Fraction number = labels_.Next(answer, Random());
  const float scale = Decor().Real(kSmallestSeed, kLargestSeed);
  const float torque = Decor().Real(10, 24) * (Decor().Chance() ? -1.f : 1.f);
  if (kindsToThrow_.empty()) {
    for (int kind = 0; kind < static_cast<int>(fruit.size()); ++kind) kindsToThrow_.push_back(kind);
    Decor().Shuffle(kindsToThrow_);
  }
  const Ref<Object> seed = Instantiate(fruit.at(kindsToThrow_.back()));
  kindsToThrow_.pop_back();
  // From out of sight below the screen's foot, which a tall screen shows below the stage's, and thrown faster by as
  // much as it takes to rise as high as from under the stage's foot.
  const float from = std::min(kThrowHeight, Screen().min.y - kHiddenBelow);
  seed->SetPosition({kFirstLane + kLaneWidth * static_cast<float>(xMod_), from, 0});
  seed->SetAngle(torque);
  xMod_ = (xMod_ + 1) % kLanes;

  const Ref<Body2D> body = seed->Get<Body2D>();
  const float speed = kThrowSpeed * Decor().Real(0.9f, 1.1f);
  const float fall = -PhysicsWorld::Get().gravity.y * body->gravityScale;
  body->velocity = {0, std::sqrt(speed * speed + 2 * fall * (kThrowHeight - from)), 0};
  body->angularVelocity = {0, 0, 4 * torque};
  const Ref<SeedStuff> stuff = seed->Get<SeedStuff>();
  seed->SetLocalScale(scale);
  stuff->label->SetLocalScale(1 / scale);
  stuff->labelText->text = Shown(number);
  stuff->number = number;
}

void Vodovadi_Settings_Seeds::AnswerGiven(bool correct) {
  if (tutorial) tutorial->ChangeStage(1);
  GiveFeedback(feedbackPlace, correct);
  if (vorby) vorby->Play(correct ? kit::Move::Cheer : kit::Move::Sad);
}

std::string Vodovadi_Settings_Seeds::SliceSound() { return slashes.empty() ? "" : Decor().Pick(slashes); }

void SeedStuff::FruitCut(Vec2 swipe) {
  if (std::exchange(cut_, true)) return;
  const bool right = number == settings->answer;
  settings->IncreaseScore(right ? kMostPoints - static_cast<int>(scoreMod) : kWrongCut);
  settings->AnswerGiven(right);
  if (!right) return;
  story::JuiceBurst(position(), juice, swipe);
  settings->SpawnQuestion();
}

void SeedCut::Slice(Ref<Collider> other) {
  const Ref<SeedStuff> seed = other->object()->Get<SeedStuff>();
  if (!swiping() || !seed || seed->cut() || !seed->settings->playing()) return;
  seed->FruitCut(movement());
  if (CutApart(seed->object(), seed->picture, seed->label, other)) PlayOneShot(seed->settings->SliceSound());
}

void SeedCatcher::OnTriggerEnter(Ref<Collider> other) {
  const Ref<Object> thing = other->object();
  // Only what falls lands: not the blade, which is moved by hand, nor seeds thrown up through the bed.
  const Ref<Body2D> body = thing->Get<Body2D>();
  if (!body || body->kinematic || body->velocity.y > 0) return;
  if (const Ref<SeedStuff> seed = thing->Get<SeedStuff>(); seed && !seed->cut()) {
    const int count = ++planted_[seed->type];
    const int grown = count / numToSprout;
    if (count % numToSprout == 0 && grown <= kPlantsOfAKind) {
      const Ref<Object> plant = plants[seed->type][grown - 1];
      plant->SetActive(true);
      plant->SetLocalScale(0.05f);
      StartRoutine(ScaleTo(plant, 1, kGrowSeconds));
    }
  }
  Destroy(thing);
}

}  // namespace vorby::vodovadi::selecting_seeds
