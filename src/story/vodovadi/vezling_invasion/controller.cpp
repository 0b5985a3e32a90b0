/*
 * Runs the fight between the cart and the marching formation. InvasionSettings turns a held finger
 * into driving or firing; a shot tests its own path in each frame and calls Struck, which hides
 * the Vezling, scores and, after a right answer, has GenerateQuestion relabel those left. The
 * Vezlings march and drop goo by themselves, at a pace taken from the score. Cart shots and goo
 * share the `shots` node, where a shot looks for goo to cancel, and both stand still until `sett`
 * is set. Struck Vezlings are deactivated, not destroyed, so that the formation can come back
 * whole.
 */
#include "story/vodovadi/vezling_invasion/controller.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/scene/scene.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::vodovadi::vezling_invasion {
namespace {

/// A finger nearer the cart than this fires it; one further away drives it.
constexpr float kReach = 2;
constexpr float kTutorialDrive = 2;  ///< units driven before the hint moves on to firing
constexpr int kFewDrones = 5, kLeastDrones = 2;
constexpr int kRightPoints = 15, kWrongPoints = -10, kMending = 10;
constexpr float kFastestAt = 1000, kFastest = 4;  ///< the march is this much faster from that many points
constexpr float kEntrySeconds = 1;
constexpr Vec3 kMuzzle{0, 2.2f, 0.1f};
constexpr float kShotSeconds = 3, kGooSeconds = 5;
constexpr Vec2 kCartHitBox{3.4f, 2.4f};
/// Around a Vezling's origin: its saucer and the sign that hangs below it.
constexpr Rect kDroneArea{{-1.4f, -2.4f}, {1.4f, 1.1f}};

// A score below zero counts as 0 and one above 1,000 as 1, which keeps march speed and drop times
// within their ranges.
float ScoreShare(int score) { return std::clamp(static_cast<float>(score) / kFastestAt, 0.f, 1.f); }

/// Whether a point that moved from `from` to `to` in this frame passed through the area.
bool Passed(Rect area, Vec2 from, Vec2 to) {
  // The height is swept because a shot is fast: at 50 units a second it covers 5 in a frame of 0.1
  // s, more than the 3.5 of a Vezling's area, and would jump over it if just its end point were
  // tested. Shots fly straight up, so one x is enough.
  const float low = std::min(from.y, to.y), high = std::max(from.y, to.y);
  return to.x >= area.min.x && to.x <= area.max.x && high >= area.min.y && low <= area.max.y;
}

}  // namespace

void InvasionSettings::Start() {
  GenericSettings::Start();
  GenerateQuestion();
}

void InvasionSettings::StartGame() {
  GenericSettings::StartGame();
  if (tut) tut->ChangeStage(0);
}

void InvasionSettings::update() {
  if (!playing()) {
    mouseDown_ = false;
    if (moveAudio) moveAudio->Stop();
    return;
  }
  bool firing = false, moved = false;
  if (const auto held = field->HeldPoint()) {
    const float x = turret->position().x;
    if (held->x > x + kReach && x < limits.y) {
      moved = Drive(1);
    } else if (held->x < x - kReach && x > limits.x) {
      moved = Drive(-1);
    }
    // With the cart at 10, a finger at 13 drives right, one at 7 drives left and one at 11 fires.
    // A press that has driven the cart cannot fire until the finger lifts, even once the cart has
    // come under it.
    if (std::abs(held->x - x) < kReach && !mouseDown_) firing = true;
  } else {
    mouseDown_ = false;
  }
  if (distance_ > kTutorialDrive && tut) tut->ChangeStage(1);
  // The timer starts at 0, so the first shot goes at once. Afterwards it runs down with or without
  // a finger, so quick taps fire no faster than holding.
  if (firing && fireTimer_ <= 0) {
    Fire();
  } else {
    fireTimer_ -= DeltaTime();
  }
  if (!moved && moveAudio) moveAudio->Stop();
}

bool InvasionSettings::Drive(float towards) {
  const float x = turret->position().x;
  const float to = std::clamp(x + towards * turretSpeed * DeltaTime(), limits.x, limits.y);
  // At a limit the clamp leaves nothing to drive; false tells update to stop the driving sound.
  if (to == x) return false;
  turret->Move({to - x, 0, 0});
  for (const Ref<Node>& wheel : wheels) wheel->SetLocalAngle(wheel->localAngle() - (to - x) * 360 * wheelSpeed);
  distance_ += std::abs(to - x);
  mouseDown_ = true;
  if (moveAudio && !moveAudio->playing()) moveAudio->Play();
  if (vorby) vorby->FaceTowards(to + towards);
  return true;
}

void InvasionSettings::Fire() {
  if (tut) tut->ChangeStage(2);
  fireTimer_ = fireDelay;
  const Ref<Object> shot = InstantiateAt(projectile, turret->position() + kMuzzle, shots);
  shot->Get<PlayerShot>()->sett = this;
  Destroy(shot, kShotSeconds);
  PlayEffect("shoot", 0.5f);
}

void InvasionSettings::IncreaseScore(int newPoints) {
  // Negative damage mends. A right answer gives back 10, half of what one blob of goo takes by
  // default.
  if (newPoints > 0 && health) health->TakeDamage(-kMending);
  GenericSettings::IncreaseScore(newPoints);
}

std::vector<Ref<Invaders>> InvasionSettings::Drones(bool activeOnly) const {
  std::vector<Ref<Invaders>> drones;
  for (const Ref<Object>& child : invaders->children()) {
    if (activeOnly && !child->activeSelf()) continue;
    if (const Ref<Invaders> drone = child->Get<Invaders>()) drones.push_back(drone);
  }
  return drones;
}

void InvasionSettings::GenerateQuestion() {
  std::vector<Ref<Invaders>> active = Drones(true);
  if (std::ssize(active) < kFewDrones && tut) tut->ChangeStage(3);
  if (std::ssize(active) < kLeastDrones) {
    for (const Ref<Invaders>& drone : Drones(false)) {
      // Struck Vezlings are still children of the formation, so all of them are woken and put back
      // in their first places before the active ones are listed again.
      drone->object()->SetActive(true);
      drone->ResetPos();
    }
    StartRoutine(InvaderDecend(), "InvaderDecend");
    active = Drones(true);
  }
  question_ = NewQuestion(scoreCount, static_cast<int>(active.size()), Random());
  question->text = QuestionText(question_, questions.at(static_cast<size_t>(question_.kind)));
  // Answer 0 is the right one, so it is this shuffle that varies who carries it. NewQuestion gives
  // at most kMostDrones answers, and `at` throws if more Vezlings than that are active.
  Random().Shuffle(active);
  for (size_t i = 0; i < active.size(); ++i) {
    active[i]->answer->text = question_.answers.at(i);
    active[i]->correct = i == 0;
  }
}

void InvasionSettings::Struck(Ref<Invaders> drone) {
  if (!drone->object()->activeSelf()) return;  // two shots in one frame
  const Vec3 at = drone->position();
  // This comes before GenerateQuestion, which would otherwise give one of the new answers to the
  // Vezling just struck.
  drone->object()->SetActive(false);
  kit::Explosion(at, {.size = 2});
  PlayEffect("boing", 0.6f);
  NewChallenge(drone->correct);
  if (drone->correct) {
    IncreaseScore(kRightPoints);
    GiveFeedback(at, true);
    if (vorby) vorby->Play(kit::Move::Cheer);
    GenerateQuestion();
  } else {
    // The question stays as it is, since the Vezling with the right answer is still flying.
    // Whether a new formation is due is looked at after the next right answer.
    IncreaseScore(kWrongPoints);
    GiveFeedback(at, false);
    if (vorby) vorby->Play(kit::Move::Sad);
  }
  // Worked out after scoring, so that the new score counts: 500 points give 1 + 4 * 0.5 = 3.
  droneSpeed_ = 1 + kFastest * ScoreShare(scoreCount);
}

Routine InvasionSettings::InvaderDecend() {
  const Vec3 from = formationHome + Vec3{0, entryHeight, 0};
  for (float t = 0; t < kEntrySeconds; t += DeltaTime()) {
    // Moves the formation's node while the Vezlings march in local positions beneath it, so
    // neither motion overwrites the other.
    invaders->SetPosition(from + (formationHome - from) * (t / kEntrySeconds));
    invaders->SetOpacity(t / kEntrySeconds);
    co_await NextFrame();
  }
  // The loop ends once the time is up without drawing that last moment, so the exact place and
  // full opacity are set here.
  invaders->SetPosition(formationHome);
  invaders->SetOpacity(1);
}

void Invaders::Start() {
  startPos_ = localPosition();
  DrawNextShot();
}

void Invaders::DrawNextShot() {
  const float t = sett ? ScoreShare(sett->scoreCount) : 0;
  // Both ends of the range slide with the score: at 500 points the wait is drawn from 9.5 to 16
  // seconds.
  const Vec2 range = projectileMinTime + (projectileMaxTime - projectileMinTime) * t;
  projectileTime_ = Random().Real(range.x, range.y);
}

Rect Invaders::area() const {
  const Vec2 at = position().xy();
  return {at + kDroneArea.min, at + kDroneArea.max};
}

void Invaders::Update() {
  if (TimeScale() == 0 || !sett || !sett->playing()) return;
  // Struck Vezlings stay children, so the march does not quicken as the formation thins out. With
  // 10 children and a game speed of 1, a Vezling moves 0.18 units a second.
  const float step = speedMulti * sett->droneSpeed() / static_cast<float>(parent()->childCount()) * DeltaTime();
  if (changingDirection) {
    if (localPosition().y > yPos) {
      Move({0, -step, 0});
      if (localPosition().y < lowest) sett->EndGame();
    }
    if (localPosition().y <= yPos) changingDirection = false;
  } else {
    Move({direction ? -step : step, 0, 0});
  }
  const float x = position().x;
  // The test of `direction` lets a turn happen once for each edge. Without it, a Vezling still
  // beyond the limit while stepping down would set `yPos` lower in every frame and sink without
  // end.
  if ((x > limits.y && !direction) || (x < limits.x && direction)) {
    // Read once: this drone is turned with the others, and those after it must turn the same way.
    const bool towardsLeft = !direction;
    for (const Ref<Object>& other : parent()->children()) {
      if (const Ref<Invaders> drone = other->Get<Invaders>(); drone && other->activeSelf()) {
        drone->ChangeDirection(towardsLeft);
      }
    }
  }
  if ((projectileTime_ -= DeltaTime()) <= 0) Drop();
}

void Invaders::ChangeDirection(bool towardsLeft) {
  direction = towardsLeft;
  changingDirection = true;
  yPos = localPosition().y - 1;
}

void Invaders::ResetPos() {
  DrawNextShot();
  SetLocalPosition(startPos_);
  direction = changingDirection = false;
}

void Invaders::Drop() {
  // Update has checked `sett` before calling this, so it is used here without a test.
  const Ref<Object> goo = InstantiateAt(projectile, position() + Vec3{0, -0.6f, 0.1f}, sett->shots);
  const Ref<InvaderProjectile> shot = goo->Get<InvaderProjectile>();
  shot->sett = sett;
  shot->system = sett->health;
  Destroy(goo, kGooSeconds);
  PlayEffect("drop", 0.3f);
  if (rider) rider->Play(kit::Move::Jump);
  DrawNextShot();
}

void PlayerShot::Update() {
  if (TimeScale() == 0 || !sett) return;
  const Vec2 from = position().xy();
  Move({0, speed * DeltaTime(), 0});
  const Vec2 to = position().xy();
  for (const Ref<Object>& child : sett->invaders->children()) {
    const Ref<Invaders> drone = child->Get<Invaders>();
    if (drone && child->activeSelf() && Passed(drone->area(), from, to)) {
      sett->Struck(drone);
      Destroy(object());
      // Leaves at once: the shot is spent, and Struck may have woken and moved the very children
      // that this loop walks through.
      return;
    }
  }
  // Shots cancel each other.
  for (const Ref<Object>& child : sett->shots->children()) {
    // Goo already marked for removal is passed over, so that one blob does not stop two shots.
    if (child->Get<InvaderProjectile>() && !IsDoomed(child) &&
        Passed(Rect::Around(child->position().xy(), {0.9f, 0.9f}), from, to)) {
      kit::Puff(child->position(), {.size = 0.6f});
      Destroy(child);
      Destroy(object());
      return;
    }
  }
}

void InvaderProjectile::Update() {
  if (TimeScale() == 0 || !sett) return;
  Move({0, -speed * DeltaTime(), 0});
  const Ref<Object> stick = sett->turret->FindChild("Stick");
  // A blob harms the cart once: one that the cart wobbles in and out of would otherwise drain it all.
  if (!spent_ && stick && Rect::Around(stick->position().xy(), kCartHitBox).Contains(position().xy())) {
    // The blob is not removed here; it falls on and splashes on the ground, doing no more harm.
    spent_ = true;
    if (system) system->TakeDamage(damage);
    PlayEffect("hurt", 0.5f);
    if (sett->vorby) sett->vorby->Play(kit::Move::Sad);
  }
  if (position().y < ground) {
    kit::Splash(position(), {.size = 0.5f, .colour = kit::kGo});
    Destroy(object());
  }
}

}  // namespace vorby::vodovadi::vezling_invasion
