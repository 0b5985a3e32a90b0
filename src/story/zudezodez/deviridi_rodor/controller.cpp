#include "story/zudezodez/deviridi_rodor/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/core/numbers.h"
#include "framework/effects/fades.h"
#include "framework/kit/bursts.h"
#include "framework/kit/palette.h"
#include "story/zudezodez/common/catapult_controls.h"
#include "story/zudezodez/deviridi_rodor/march.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::zudezodez::deviridi_rodor {
namespace {

// Paragraphs of the scene's table.
constexpr int kSameUnit = 92, kMiss = 94;
constexpr int kOwnFile = 2, kHelmetHint = 9;

/// The stage of the first steps that follows the first shot.
constexpr int kFiredStage = 3;
constexpr float kMoveSeconds = 1;
/// The rows of signs: how far apart, how much room between two side by side, and how many: five, so that a potato
/// that walks up to two standing together at the villa, their signs at the foot and two rows up, still has a row clear
/// of both. Close enough that the top row, over the tallest potato, stays under the first steps' box in the sky.
constexpr float kSignRise = 1.3f, kSignGap = 0.4f;
constexpr int kSignRows = 5;
/// Of every post, behind every potato and its card and in front of the villa.
constexpr float kPostDepth = 0.05f;
constexpr float kStrikeDelay = 1;
constexpr float kHop = 0.12f;     ///< how high a marching potato bobs
constexpr float kColourBack = 2;  ///< of the spell's negative colours, each second
constexpr Colour kSameUnitColour = Hex(0x2F4FCC), kMissColour = Hex(0x24204A);
constexpr char kStrikeSound[] = "audio/effects/hit", kFreedSound[] = "audio/effects/sparkle",
               kMarchSound[] = "audio/effects/step", kHelmetSound[] = "audio/effects/clang";

}  // namespace

// The villa.

void Villa::Strike(int damage) {
  ++strikes;
  PlayOneShot(kStrikeSound, 0.7f);
  if (health) health->TakeDamage(damage);
}

// The potatoes.

float Potato::steps() const { return (position().x - origin) / unitsPerStep; }

float Potato::distance() const { return LabelValue(steps(), kilometres); }

void Potato::Update() {
  if (label && !freed) label->text = DistanceText(distance(), kilometres);
}

void Potato::Advance(Ref<story::Catapult> catapult) {
  if (freed) return;
  if (atVilla_) {
    StartRoutine(Attack(), "Attack");
  } else {
    StopRoutine("March");
    StartRoutine(March(catapult), "March");
  }
}

Routine Potato::March(Ref<story::Catapult> catapult) {
  for (float moved = 0; moved < kMoveSeconds;) {
    co_await NextFrame();
    if (catapult && catapult->isFiring()) continue;
    const float dt = DeltaTime();
    moved += dt;
    walked_ += dt;
    float x = position().x - speed * dt;
    // One that starts nearer than where it stops is at the villa already, and stays where it is rather than stepping
    // back.
    if (villa && x <= villa->front + stopShort) {
      x = std::min(position().x, villa->front + stopShort);
      atVilla_ = true;
    }
    SetPosition({x, position().y, position().z});
    if (body) body->SetLocalPosition({0, std::abs(std::sin(walked_ * 9)) * kHop, 0});
    if (atVilla_) break;
  }
  if (body) body->SetLocalPosition({});
}

Routine Potato::Attack() {
  if (body) {
    co_await Tween(0.25f, [b = body](float t) { b->SetLocalAngle(std::sin(t * kPi) * 14); });
  }
  co_await Seconds(kStrikeDelay - 0.25f);
  if (!freed && villa) villa->Strike(damage);
}

void Potato::Free() {
  freed = true;
  StopRoutine("March");
  StopRoutine("Attack");
  if (sign) sign->SetActive(false);
  if (const Ref<story::CatapultTarget> target = Get<story::CatapultTarget>()) Remove(target);
  StartRoutine(WalkAway());
}

Routine Potato::WalkAway() {
  if (body) body->SetLocalAngle(0);
  while (body && body->negative > 0) {
    body->negative = std::max(0.f, body->negative - kColourBack * DeltaTime());
    co_await NextFrame();
  }
  if (body) body->SetLocalScale({-1, 1, 1});
  while (position().x < farthest) {
    walked_ += DeltaTime();
    Move({2 * speed * DeltaTime(), 0, 0});
    if (body) body->SetLocalPosition({0, std::abs(std::sin(walked_ * 12)) * kHop, 0});
    co_await NextFrame();
  }
  Destroy(Ref<Node>(object()));
}

// The game.

void RodorSettings::Start() {
  GenericSettings::Start();
  const Ref<RodorSettings> self = this;
  catapult->onLanding = [self](const story::Shot& shot, Ref<story::CatapultTarget> target) {
    return self->Landed(shot, target);
  };
  catapult->onGone = [self] { self->MovePotatoes(); };
  std::stable_sort(kinds.begin(), kinds.end(),
                   [](const PotatoKind& a, const PotatoKind& b) { return a.chance < b.chance; });
  const int count = Random().Between(minPotatoes, maxPotatoes);
  for (int i = 0; i < count; ++i) AddPotato();
  // The first steps speak of one potato: until the first shot, an arrow over its sign shows which. It is the nearest
  // one whose answer is in the unit the counter starts in, so that the first answer needs no switch; the nearest of
  // all when there is none.
  const std::string startUnit = counter ? counter->current().symbol : std::string();
  const auto answersInStartUnit = [&startUnit](const Ref<Potato>& potato) {
    return (potato->kilometres ? "mi" : "km") == startUnit;
  };
  const auto nearer = [&answersInStartUnit](const Ref<Potato>& a, const Ref<Potato>& b) {
    if (answersInStartUnit(a) != answersInStartUnit(b)) return answersInStartUnit(a);
    return a->position().x < b->position().x;
  };
  const auto marked = std::min_element(potatoes_.begin(), potatoes_.end(), nearer);
  if (tut && marked != potatoes_.end()) firstMark_ = MarkFirstTarget((*marked)->sign);
  timer_ = static_cast<float>(TurnSeconds(scoreCount));
  RefreshClock();
}

void RodorSettings::update() {
  if (!playing()) return;
  timer_ -= DeltaTime();
  // Once the last potato in sight is freed, the turn ends at once and brings the next onto the near ground: a child
  // who frees them quickly is never left watching an empty field.
  if (timer_ <= 0 || !AnyOnTheNearGround(Standing())) {
    MovePotatoes();
    SpawnAPotato();
    timer_ = static_cast<float>(TurnSeconds(scoreCount));
  }
  RefreshClock();
  // A potato that stops short of the villa lets the others close in on it.
  StaggerSigns();
  if (lockedFor_ > 0) lockedFor_ -= DeltaTime();
  const bool canFire = lockedFor_ <= 0 && !catapult->isFiring();
  if (fireButton && canFire != fireShown_) {
    fireShown_ = canFire;
    canFire ? fireButton->EnableButton() : fireButton->DisableButton();
  }
}

void RodorSettings::RefreshClock() {
  if (turnClock) turnClock->text = InSeconds(std::to_string(static_cast<int>(std::ceil(std::max(timer_, 0.f)))));
}

void RodorSettings::Fire() {
  if (!playing() || lockedFor_ > 0 || catapult->isFiring()) return;
  AdvanceTutorial(kFiredStage);
  catapult->Fire();
}

void RodorSettings::AdvanceTutorial(int stage) {
  if (!tut || stage <= tutorialStage_) return;
  tutorialStage_ = stage;
  tut->ChangeStage(stage);
  if (stage >= kFiredStage && firstMark_) Destroy(firstMark_);
}

void RodorSettings::MovePotatoes() {
  lockedFor_ = reloadSeconds;
  if (!potatoes_.empty()) PlayOneShot(kMarchSound, 0.5f);
  for (const Ref<Potato>& potato : potatoes_) potato->Advance(catapult);
  if (overlord) {
    const Ref<Sprite> lord = overlord;
    StartRoutine(Tween(0.5f, [lord](float t) {
      lord->SetLocalScale(Vec3{1, 1, 1} * (1 + 0.12f * std::sin(t * kPi)));
    }));
  }
}

Ref<Potato> RodorSettings::AddPotato() {
  float distance = 0;
  if (used_.empty()) {
    distance = Random().Real(kNearest, kFarthest);
  } else if (const std::optional<float> free = FreeDistance(Random(), used_)) {
    distance = *free;
  } else {
    log::Debug("no room for another potato");
    return {};
  }
  used_.push_back(distance);
  return Place(distance);
}

std::vector<float> RodorSettings::Standing() const {
  std::vector<float> steps;
  for (const Ref<Potato>& potato : potatoes_) steps.push_back(potato->steps());
  return steps;
}

Ref<Potato> RodorSettings::SpawnAPotato() {
  const std::optional<float> distance = ArrivalDistance(Random(), Standing(), used_);
  if (!distance) {
    log::Debug("no room for another potato");
    return {};
  }
  return Place(*distance);
}

Ref<Potato> RodorSettings::RandomPotato() {
  const int draw = Random().Between(0, 99);
  for (const PotatoKind& kind : kinds) {
    if (kind.chance >= draw) return kind.potato;
  }
  return kinds.back().potato;
}

Ref<Potato> RodorSettings::Place(float distance) {
  const float x = catapult->position().x + catapult->launchOffset.x + distance * unitsPerStep;
  const Ref<Potato> potato = InstantiateAt(RandomPotato(), {x, groundHeight, -0.02f * std::ssize(potatoes_)}, field);
  potato->SetActive(true);
  potato->villa = villa;
  potato->kilometres = nextKilometres_;
  nextKilometres_ = !nextKilometres_;
  potato->label->colour = potato->kilometres ? story::kKilometreText : story::kMetreText;
  // Each potato stands a little in front of the one before; every post stands behind them all, so that a raised sign's
  // post runs behind the cards and the potatoes under it rather than across their words.
  if (potato->post) {
    const Ref<Node> post = potato->post->object();
    post->SetLocalPosition({post->localPosition().x, post->localPosition().y, kPostDepth - potato->position().z});
  }
  potato->Update();
  StartRoutine(PopIn(potato));
  potatoes_.push_back(potato);
  StaggerSigns();
  log::Debug("a potato at {} ({})", distance, potato->label->text);
  return potato;
}

Ref<Potato> RodorSettings::SetFor(const story::Shot& shot, Ref<Potato> first) const {
  const bool rockInKilometres = shot.unit == 1;
  if (!first || first->freed || first->kilometres != rockInKilometres) return first;
  // One that stands lower, under the rock, is struck too as it falls on.
  for (const Ref<Potato>& other : potatoes_) {
    const Ref<story::CatapultTarget> target = other->Get<story::CatapultTarget>();
    const float across = shot.landing.x - other->position().x;
    if (other->kilometres == rockInKilometres || !target || across < target->box.min.x || across > target->box.max.x) {
      continue;
    }
    return other;
  }
  return first;
}

story::Landing RodorSettings::Landed(const story::Shot& shot, Ref<story::CatapultTarget> target) {
  const Ref<Potato> potato = SetFor(shot, target ? target->Get<Potato>() : Ref<Potato>());
  if (!potato || potato->freed) {
    Warn(0, kMiss, kMissColour);
    return story::Landing::Burst;
  }
  const bool rockInKilometres = shot.unit == 1;
  const Vec3 mark = potato->label->position();
  if (rockInKilometres == potato->kilometres) {
    GiveFeedback(mark, false);
    Warn(0, kSameUnit, kSameUnitColour);
    return story::Landing::Burst;
  }
  if (--potato->hitsNeeded > 0) {
    PlayOneShot(kHelmetSound);
    Warn(kOwnFile, kHelmetHint, kSameUnitColour);
    return story::Landing::Burst;
  }
  const float label = potato->distance();
  log::Debug("{} {} is {} in the other unit", label, potato->kilometres ? "km" : "mi",
             Converted(label, potato->kilometres));
  IncreaseScore(PointsFor(shot.value, label, potato->kilometres));
  GiveFeedback(mark, true);
  PlayOneShot(kFreedSound);
  kit::Sparkles(potato->position() + Vec3{0, 0.8f, 0});
  if (vorby) vorby->Play(kit::Move::Cheer);
  potatoes_.erase(std::remove(potatoes_.begin(), potatoes_.end(), potato), potatoes_.end());
  StaggerSigns();
  potato->Free();
  return story::Landing::Burst;
}

void RodorSettings::StaggerSigns() {
  std::vector<story::RaisedSign> signs;
  for (const Ref<Potato>& potato : potatoes_) {
    if (!potato->sign) continue;
    signs.push_back({.sign = potato->sign,
                     .base = potato->signHeight,
                     .width = kSignSize.x,
                     .post = potato->post,
                     .foot = potato->body->size.y});
  }
  story::StandInRows(signs, kSignRise, kSignGap, kSignRows);
}

void RodorSettings::Warn(int file, int paragraph, Colour colour) {
  if (!warning) return;
  ShowCatapultWarning(*warning, SceneText(file, paragraph), colour);
}

}  // namespace vorby::zudezodez::deviridi_rodor
