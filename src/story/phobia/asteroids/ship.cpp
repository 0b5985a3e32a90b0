/*
 * Steers a ship towards a held finger, lets it shoot, and brings reward gems to it. Update counts
 * the cooldown down and steers; Steer turns the ship, and Fire sends its shot along the angle left
 * by the last turn. Both mark the ship as flown and move the tutorial on.
 */
#include "story/phobia/asteroids/ship.h"

#include "engine/animation/tween.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::phobia::asteroids {
namespace {

constexpr float kShotSpeed = 22, kSecondsBetweenShots = 0.5f;
/// A finger nearer to the ship than this does not move it.
constexpr float kDeadZone = 1;
constexpr float kNoseLength = 1.4f;
constexpr float kGemGrowSeconds = 0.7f, kGemSpeed = 3, kGemReach = 1.2f;
constexpr int kGemPoints = 5;

}  // namespace

void AsteroidPhonicsShip::Fire() {
  if (cooldown_ > 0) return;
  cooldown_ = kSecondsBetweenShots;
  const Ref<Projectile> shot = InstantiateAt(proj, ToWorld({kNoseLength, 0}));
  shot->SetAngle(angle());
  shot->speed = kShotSpeed;
  PlayEffect("shoot");
  flown_ = true;
  tutorial->ChangeStage(2);
}

void AsteroidPhonicsShip::Update() {
  cooldown_ -= DeltaTime();
  const bool flying = TimeScale() > 0 && Steer();
  // Must come before SetActive: jets that are still off mark the first frame of a flight, so the
  // sound plays once per flight and not on each frame.
  if (flying && !jets->activeSelf()) PlayEffect("rocket", 0.3f);
  jets->SetActive(flying);
}

bool AsteroidPhonicsShip::Steer() {
  const std::optional<Vec2> finger = clickable->HeldPoint();
  if (!finger || !steeringArea.Contains(*finger) || Distance(*finger, position()) <= kDeadZone) return false;
  SetAngle(AngleOf(*finger - position().xy()));
  Move(Direction(angle()) * speed * DeltaTime());
  const Vec2 offCentre = position().xy() - kStageCentre;
  background->SetLocalPosition({offCentre.x / kStageCentre.x, offCentre.y / kStageCentre.y});
  flown_ = true;
  tutorial->ChangeStage(1);
  return true;
}

Routine AsteroidPhonicsHealGem::FlyToShip() {
  co_await PopIn(this, kGemGrowSeconds);
  // While time is stopped the loop goes on even within reach, so no points are paid until it runs
  // again.
  while (TimeScale() == 0 || Distance(position(), ship->position()) > kGemReach) {
    SetPosition(MoveTowards(position(), ship->position(), kGemSpeed * DeltaTime()));
    co_await NextFrame();
  }
  settings->IncreaseScore(kGemPoints);
  PlayEffect("gem", 0.5f);
  Destroy(this);
}

}  // namespace vorby::phobia::asteroids
