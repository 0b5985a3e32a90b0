#include "story/phobia/asteroids/controller.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "framework/kit/bursts.h"
#include "story/phobia/asteroids/flight.h"

namespace vorby::phobia::asteroids {
namespace {

constexpr int kRightPoints = 20, kWrongPoints = -10;
constexpr float kSlowest = 1, kFastest = 2;
/// A meteor's scale and its speed add up to this.
constexpr float kScalePlusSpeed = 4;
constexpr float kRadiusPerScale = 0.72f, kShipReach = 0.6f, kShotReach = 0.3f;
/// A meteor hurries while it cannot be read, so that the pupil never waits long for the right one to come round.
constexpr float kHasteOutOfSight = 6;
/// The rock's picture reaches this far from its middle, and the foot of where an option can be read lies this far
/// above the card.
constexpr float kDrawnRadiusPerScale = 1.05f, kFloorMargin = 0.5f;
constexpr float kLeastGap = 4;  ///< between the middles of two meteors
constexpr float kSecondsBeforeNumbers = 1;

}  // namespace

void AsteroidPhonicsMeteor::Launch(float heading) {
  const float speed = Random().Real(kSlowest, kFastest);
  velocity_ = Direction(heading) * speed;
  rock->SetLocalScale(kScalePlusSpeed - speed);
  StartRoutine(PopIn(this, 0.3f, Clock::Real));
}

bool AsteroidPhonicsMeteor::Touches(Vec3 point, float reach) const {
  return Distance(point, position()) < rock->localScale().x * kRadiusPerScale + reach;
}

void AsteroidPhonicsMeteor::KeepClearOf(const AsteroidPhonicsMeteor& other, Vec2 ship) {
  const Vec2 away = (position() - other.position()).xy();
  const float overlap = kLeastGap - Length(away);
  if (overlap <= 0) return;
  // One that drifts on into the other turns away, as off a wall: pushed back as it presses on, it would stand still.
  const Vec2 apart = Normalised(away);
  if (const float closing = Dot(velocity_, apart); closing < 0) {
    // Off it as off a wall, else sliding along it either way, else back the way it came: whichever passes the ship.
    const float speed = Length(velocity_);
    const Vec2 along = velocity_ - apart * closing, side{-apart.y, apart.x}, outward = apart * 0.1f;
    const Vec2 ways[] = {velocity_ - apart * (2 * closing), Normalised(Normalised(along) + outward) * speed,
                         Normalised(side + outward) * speed, Normalised(outward - side) * speed, -velocity_};
    const auto passing = std::find_if(std::begin(ways), std::end(ways), [&](Vec2 way) {
      return PassesBy({position().xy(), AngleOf(way)}, ship);
    });
    velocity_ = passing == std::end(ways) ? ways[0] : *passing;
  }
  const Vec2 here = position().xy(), push = apart * overlap / 2, ahead = Normalised(velocity_);
  const bool endangersShip = PassesBy({here, AngleOf(ahead)}, ship) && !PassesBy({here + push, AngleOf(ahead)}, ship);
  Move(endangersShip ? ahead * Dot(push, ahead) : push);
}

void AsteroidPhonicsMeteor::Update() {
  // A rock on its way down under the card along the foot hurries as soon as any of it goes under, so that it is not
  // seen tucked half under the card.
  const float bottom = position().y - rock->localScale().y * kDrawnRadiusPerScale;
  const bool goingUnder = velocity_.y < 0 && bottom < inSight.min.y - kFloorMargin;
  const float haste = inSight.Contains(position().xy()) && !goingUnder ? 1 : kHasteOutOfSight;
  const Vec2 drifted = position().xy() + velocity_ * haste * DeltaTime(), wrapped = WrappedRoundStage(drifted);
  // One that comes round heads back across the stage: along the edge it could drift out of sight for ever.
  if (Distance(wrapped, drifted) > 1) {
    velocity_ = Direction(BackAcross(wrapped, inSight, ship->position().xy(), Random()).heading) * Length(velocity_);
  }
  SetPosition(wrapped);
}

void AsteroidPhonicSettings::NewQuestion() {
  if (questionText) return NewEasyQuestion();
  SpawnMeteors(2);
  Ask(SheetQuestion(LevelForScore(scoreCount), Random()), {mets_[0]->option, mets_[1]->option});
}

void AsteroidPhonicSettings::NewEasyQuestion() {
  const topics::fractions::EasyQuestion asked = easyStoredText_.GenerateQuestion();
  questionText->text = asked.text;
  listenButton->SetMessage(asked.spoken);
  StartRoutine(DelayMeteorSpawn(asked.options));
}

Routine AsteroidPhonicSettings::DelayMeteorSpawn(std::vector<topics::fractions::NumberOption> options) {
  co_await Seconds(kSecondsBeforeNumbers);
  SpawnMeteors(static_cast<int>(options.size()));
  for (size_t i = 0; i < options.size(); ++i) {
    mets_[i]->option->label->text = options[i].label;
    mets_[i]->option->correct = i == 0;
  }
}

void AsteroidPhonicSettings::SpawnMeteors(int count) {
  for (const Course& course : PlanCourses(count, ship->position().xy(), Random())) {
    mets_.emplace_back(InstantiateAt(meteor, course.start))->Launch(course.heading);
  }
}

void AsteroidPhonicSettings::update() {
  if (!playing()) return;
  for (const Ref<AsteroidPhonicsMeteor>& target : mets_) {
    for (const Ref<AsteroidPhonicsMeteor>& other : mets_) {
      if (other != target) target->KeepClearOf(*other, ship->position().xy());
    }
    if (IsHit(*target)) return Hit(target);
  }
}

bool AsteroidPhonicSettings::IsHit(const AsteroidPhonicsMeteor& target) {
  for (const Ref<Projectile>& shot : FindAll<Projectile>()) {
    if (target.Touches(shot->position(), kShotReach)) return true;
  }
  return ship->flown() && target.Touches(ship->position(), kShipReach);
}

void AsteroidPhonicSettings::Hit(Ref<AsteroidPhonicsMeteor> target) {
  const bool correct = target->option->correct;
  const Vec3 place = target->position();
  tutorial->ChangeStage(2);
  Mark(correct, correct ? kRightPoints : kWrongPoints, place);
  if (correct) {
    kit::Sparkles(place, {.size = 2});
    InstantiateAt(gem, place);
  } else {
    kit::Explosion(place, {.size = 2});
  }
  // A shot that is still flying must not answer the next question.
  for (const Ref<Projectile>& shot : FindAll<Projectile>()) DestroyNow(shot);
  for (const Ref<AsteroidPhonicsMeteor>& old : std::exchange(mets_, {})) DestroyNow(old);
  NewQuestion();
}

}  // namespace vorby::phobia::asteroids
