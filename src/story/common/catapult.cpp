/*
 * Turns a distance counted in whole steps into a launch speed, and flies a rock frame by frame
 * until it meets a target, the ground or the edge of the map. A throw passes from `Fire` to
 * `Throw`, which swings the arm, and on to `Fly`, which reports the landing and removes the rock.
 * `firing_` spans that whole path: it is set in `Fire` and cleared at the end of `Fly`. The sign
 * functions at the end are independent of the throw and only work out heights.
 */
#include "story/common/catapult.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/tween.h"
#include "engine/core/numbers.h"
#include "engine/physics/body.h"
#include "framework/kit/bursts.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::story {
namespace {

constexpr float kMetresPerUnit = 500;
constexpr float kSwingSeconds = 0.25f, kRecoverSeconds = 0.45f;
constexpr float kBounceSeconds = 0.5f;
constexpr float kRockSpin = -540;  ///< degrees a second

}  // namespace

CounterUnit Metres(float unitsPer500m) {
  return {.symbol = "m", .step = 100, .unitsPerValue = unitsPer500m / kMetresPerUnit};
}

// The same number of steps flies equally far in metres and kilometres. With the default scale, 25
// steps are 2500 m at 0.002 units each or 2.5 km at 2 units each, and both give 5 scene units.
CounterUnit Kilometres(float unitsPer500m) {
  return {.symbol = "km", .step = 0.1f, .unitsPerValue = unitsPer500m * 1000 / kMetresPerUnit};
}

std::string CounterNumber(const CounterUnit& unit, int steps) {
  const double value = steps * static_cast<double>(unit.step);
  // Rounding removes the error of a float step: 25 steps of 0.1f come to slightly more than 2.5 as
  // a double, and would otherwise show a long tail of digits.
  return unit.decimals < 0 ? FloatText(RoundHalfEven(value, 2)) : FixedText(value, unit.decimals);
}

// The counter.

namespace {

/// A step reads in its shortest form, whatever the counter's decimals: "± 1", "± 0.1".
std::string StepText(const CounterUnit& unit, int steps) {
  return FloatText(RoundHalfEven(steps * static_cast<double>(unit.step), 2));
}

}  // namespace

void DistanceCounter::Start() {
  big_ = true;
  Refresh();
}

void DistanceCounter::Increment() {
  // A large step that would pass the limit stops at it: 85 small steps plus 10 gives 90, and the
  // next large step down then gives 80.
  steps_ = std::min(steps_ + (big_ ? current().bigStep : 1), current().maxSteps);
  Refresh();
}

void DistanceCounter::Decrement() {
  steps_ = std::max(steps_ - (big_ ? current().bigStep : 1), 0);
  Refresh();
}

void DistanceCounter::ResetCounter() {
  steps_ = 0;
  Refresh();
}

void DistanceCounter::SelectBig() {
  big_ = true;
  Refresh();
}

void DistanceCounter::SelectSmall() {
  big_ = false;
  Refresh();
}

void DistanceCounter::SwitchUnit(int unit) {
  // There must be at least one unit, as the clamp needs an upper bound that is not below 0.
  // `unit_` is set first because the next line takes its limit from the new unit.
  unit_ = std::clamp(unit, 0, static_cast<int>(units.size()) - 1);
  steps_ = keepNumberOnSwitch ? std::min(steps_, current().maxSteps) : 0;
  Refresh();
}

std::string DistanceCounter::Text() const {
  return Units(NumberMarks(CounterNumber(current(), steps_) + " " + current().symbol));
}

void DistanceCounter::Refresh() {
  if (units.empty()) return;
  const CounterUnit& shown = current();
  if (number) number->text = Text();
  if (unitWord) {
    unitWord->text = shown.paragraph >= 0 ? SceneText(0, shown.paragraph) : shown.word;
    unitWord->colour = shown.colour;
  }
  if (bigButton) {
    bigButton->SetText("± " + NumberMarks(StepText(shown, shown.bigStep)));
    bigButton->SetToggled(big_);
  }
  if (smallButton) {
    smallButton->SetText("± " + NumberMarks(StepText(shown, 1)));
    smallButton->SetToggled(!big_);
  }
  for (int i = 0; i < std::ssize(unitButtons); ++i) unitButtons[i]->SetToggled(i == unit_);
}

// Targets and flight.

bool CatapultTarget::Contains(Vec3 point, Vec3 velocity) const {
  if (onlyFromAbove && velocity.y > 0) return false;
  const Vec3 at = position();
  return Rect{box.min + at.xy(), box.max + at.xy()}.Contains(point.xy());
}

// `reach` is how far above the landing point a straight line along the launch direction would
// pass, and so how far gravity must pull the rock down on the way. With a distance of 10, no drop,
// 45 degrees and gravity 10, `reach` is 10 and the speed is sqrt(50) / cos(45°) = 10.
float LaunchSpeed(float distance, float drop, float degrees, float gravity) {
  const float angle = degrees * kPi / 180;
  const float reach = distance * std::tan(angle) + drop;
  if (distance <= 0 || reach <= 0) return 0;
  return std::sqrt(gravity * distance * distance / (2 * reach)) / std::cos(angle);
}

// The catapult.

void Catapult::Start() {
  if (counter) counter->Refresh();
  RefreshShots();
  ShowUnit();
}

void Catapult::AddShots(int count) {
  if (shots >= 0) shots += count;
  RefreshShots();
}

void Catapult::RefreshShots() {
  if (shotsLabel && shots >= 0) shotsLabel->text = shotsText ? shotsText(shots) : std::to_string(shots);
}

void Catapult::ShowUnit() {
  if (rock && counter && !counter->units.empty()) rock->colour = counter->current().rock;
}

void Catapult::Fire() {
  if (firing_ || shots == 0 || !counter) return;
  // Set before the arm begins to swing, so that a second press during the swing is refused.
  firing_ = true;
  StartRoutine(Throw({.unit = counter->unit(), .steps = counter->steps(), .value = counter->value()}));
}

Routine Catapult::Throw(Shot shot) {
  // Read before the swing, so that turning the counter while the arm moves does not change this
  // throw.
  const float range = counter->Range();
  if (arm) co_await TurnBy(arm, -swingDegrees, kSwingSeconds, Ease::In);
  // Only a positive count goes down, since a count below 0 would mean shots without limit.
  if (shots > 0) --shots;
  RefreshShots();

  const Vec3 start = position() + Vec3{launchOffset.x, launchOffset.y, -0.1f};
  const float gravity = std::abs(Gravity().y);
  // The speed is worked out for a landing at `groundHeight`, so a target that stands higher is met
  // earlier on the arc.
  const float speed = LaunchSpeed(range, start.y - groundHeight, firingAngle, gravity);
  const float angle = firingAngle * kPi / 180;
  const Ref<Sprite> flying = InstantiateAt(rock, start, parent());
  flying->SetName("Rock");
  flying->SetActive(true);
  flying->colour = counter->units.at(shot.unit).rock;
  // The flight runs alongside the arm's return, and either may finish first. The waiting rock
  // stays hidden until the arm is back.
  StartRoutine(Fly(flying, shot, Vec3{std::cos(angle), std::sin(angle), 0} * speed));
  if (arm) {
    rock->SetActive(false);
    co_await TurnBy(arm, swingDegrees, kRecoverSeconds);
    rock->SetActive(true);
  }
}

Ref<CatapultTarget> Catapult::TargetAt(Vec3 point, Vec3 velocity) const {
  for (const Ref<CatapultTarget>& target : FindAll<CatapultTarget>()) {
    if (target->Contains(point, velocity)) return target;
  }
  return {};
}

Routine Catapult::Fly(Ref<Sprite> flying, Shot shot, Vec3 velocity) {
  const Vec3 gravity = Gravity();
  Vec3 at = flying->position();
  Ref<CatapultTarget> hit;
  while (true) {
    co_await NextFrame();
    const float dt = DeltaTime();
    if (dt <= 0) continue;
    // The position uses the velocity from the start of the frame, so it must move before the
    // velocity changes. Under constant gravity this step is exact, and the arc does not depend on
    // the frame rate.
    at += velocity * dt + gravity * (dt * dt / 2);
    velocity += gravity * dt;
    // A frame may carry the rock below the ground. It is lifted back before the target test, so
    // the reported landing is never under `groundHeight`.
    if (at.y <= groundHeight || at.x > farthest) at.y = std::max(at.y, groundHeight);
    flying->SetPosition(at);
    flying->SetAngle(flying->angle() + kRockSpin * dt);
    hit = TargetAt(at, velocity);
    if (hit || at.y <= groundHeight || at.x > farthest) break;
  }
  shot.landing = at;
  const Landing landing = onLanding ? onLanding(shot, hit) : Landing::Burst;
  if (landing == Landing::Bounce) {
    // The rock goes back at 30% of its sideways speed with a small hop. Each position is computed
    // from the landing point, not from the frame before.
    const Vec3 back{-velocity.x * 0.3f, 2, 0};
    co_await Tween(kBounceSeconds, [flying, at, back, gravity](float t) {
      const float s = t * kBounceSeconds;
      flying->SetPosition(at + back * s + gravity * (s * s / 2));
      flying->SetOpacity(1 - t);
    });
  } else {
    kit::Puff(at, {.colour = flying->colour});
  }
  Destroy(flying);
  // Cleared before the callback, so that `onGone` finds the catapult ready and may fire it again.
  firing_ = false;
  if (onGone) onGone();
}

std::vector<int> SignRows(const std::vector<SignSpan>& spans, float gap, int rows) {
  std::vector<int> order(spans.size());
  for (int i = 0; i < std::ssize(order); ++i) order[i] = i;
  // Signs are placed from left to right, but the result keeps the order of `spans`. With width 2,
  // middles 0, 1 and 2, gap 0.5 and three rows, the rows are 0, 2 and 0: the third sign finds no
  // row with enough room and takes the one with the most.
  std::sort(order.begin(), order.end(), [&spans](int a, int b) { return spans[a].middle < spans[b].middle; });
  std::vector<int> row(spans.size(), -1);
  for (const int i : order) {
    // The room a sign has in a row: the least clearance, side to side, to a sign placed in that row or one next to it.
    const auto room = [&](int r) {
      float least = std::numeric_limits<float>::max();
      for (int j = 0; j < std::ssize(spans); ++j) {
        // Signs not yet placed have row -1 and are skipped; a row with no neighbours so far has
        // unlimited room.
        if (row[j] < 0 || std::abs(row[j] - r) > 1) continue;
        least = std::min(least, std::abs(spans[i].middle - spans[j].middle) - (spans[i].width + spans[j].width) / 2);
      }
      return least;
    };
    int best = 0;
    for (int r = 0; r < rows; ++r) {
      if (room(r) >= gap) {
        best = r;
        break;
      }
      // Only strictly more room wins, so a tie keeps the lower row.
      if (room(r) > room(best)) best = r;
    }
    row[i] = best;
  }
  return row;
}

void StandInRows(const std::vector<RaisedSign>& signs, float rise, float gap, int rows) {
  std::vector<SignSpan> spans;
  // The spread is measured in scene positions, before any sign is moved.
  for (const RaisedSign& raised : signs) spans.push_back({raised.sign->position().x, raised.width});
  const std::vector<int> row = SignRows(spans, gap, rows);
  for (int i = 0; i < std::ssize(signs); ++i) {
    const RaisedSign& raised = signs[i];
    const float height = raised.base + static_cast<float>(row[i]) * rise;
    raised.sign->SetLocalPosition({0, height, raised.sign->localPosition().z});
    if (!raised.post) continue;
    const float length = std::max(0.f, height - raised.foot);
    raised.post->size.y = length;
    // The post's middle goes half its length below the sign. A base of 2, row 1, rise 1.5 and foot
    // 0.5 give a height of 3.5, a length of 3 and a middle at -1.5.
    const Vec3 at = raised.post->object()->localPosition();
    raised.post->object()->SetLocalPosition({at.x, -length / 2, at.z});
  }
}

}  // namespace vorby::story
