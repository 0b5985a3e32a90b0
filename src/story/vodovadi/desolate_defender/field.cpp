/*
 * Runs the shooting rounds. MissileCommand holds the buildings, the credits and the clock; its
 * AsteroidPhase routine puts rocks and robots under one node, enemies, while the turret's rockets
 * and blasts go under another, rockets. A blast searches enemies in each frame, so whatever it
 * should hit must be a child of that node. Hits on the town end in MCBuilding::MinusHP, which
 * takes a fallen building off the shared list, and an empty list ends the game. The merchant opens
 * a round through StartAsteroidPhase, and EndRound hands back to him until the final defence.
 */
#include "story/vodovadi/desolate_defender/field.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/kit/bursts.h"
#include "framework/kit/palette.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/health.h"
#include "framework/widgets/speech_handler.h"
#include "story/vodovadi/desolate_defender/merchant.h"

namespace vorby::vodovadi::desolate_defender {
namespace {

constexpr float kDoorSeconds = 1.5f, kEndDelay = 1;
/// Each door is this far from the middle when closed, and this far when open.
constexpr float kDoorClosed = 11, kDoorOpen = 36;
constexpr float kBlastSeconds = 1.5f, kBombSeconds = 2.5f;
constexpr float kRobotReach = 1.1f, kBombReach = 0.6f;
/// Over its target, a robot slows to this while it bombs.
constexpr float kBombingSpeed = 0.1f;
/// The stage's middle, towards which asteroids drift.
constexpr float kMiddle = 16;

Ref<GenericSettings> Game() { return GenericSettings::Current(); }
bool Playing() { return Game()->playing(); }

/// Moves a node straight towards a point by at most `step`; true when it is there.
bool Approach(Ref<Node> node, Vec3 to, float step) {
  const Vec3 offset = to - node->position();
  // The last step lands exactly on the point instead of passing it, and with a step of 0 or more a
  // zero offset never reaches Normalised.
  if (Length(offset) <= step) {
    node->SetPosition(to);
    return true;
  }
  node->Move(Normalised(offset) * step);
  return false;
}

}  // namespace

void MCBuilding::MinusHP() {
  if (hp <= 0) return;
  --hp;
  health->TakeDamage(1);
  damaged1->SetActive(hp == 2);
  damaged2->SetActive(hp == 1);
  if (hp > 0) return StartRoutine(Shake(object(), 0.15f, 0.3f)), void();
  // It falls: its rubble stays where it stood.
  kit::Explosion(position() + Vec3{0, size.y / 2, -0.5f}, {.size = 3});
  PlayEffect("boom");
  rubble->SetActive(true);
  // The rubble must leave the building's object before that is destroyed, or it would go with it.
  rubble->SetParent(object()->parent());
  const Ref<MissileCommand> mc = FindFirst<MissileCommand>();
  std::erase(mc->buildings, Ref<MCBuilding>(this));
  Destroy(object());
}

void MCBuilding::Upgrade() {
  // Damage is made good before the doubling: 1 becomes 3 and then 6, while 4 becomes 8 and 6
  // becomes 12.
  if (hp < 3) hp = 3;
  hp *= 2;
  health->SetHealth(hp);
  damaged1->SetActive(false);
  damaged2->SetActive(false);
  kit::Sparkles(position() + Vec3{0, size.y / 2, -0.5f}, {.size = 2});
}

bool MCBuilding::Covers(Vec2 point) const {
  const Vec2 foot = position().xy();
  return std::abs(point.x - foot.x) < size.x && point.y > foot.y && point.y < foot.y + size.y;
}

// Needs the rock's position set already, and must run once, since it scales the HP that it finds.
void MCAsteroid::Setup(float speed) {
  modifier = Random().Real(0.5f, 2);
  creditsWorth = AsteroidWorth(modifier);
  fallspeed = modifier < 1 ? 2 * speed : speed;
  // From the default 2 this makes HP equal to the modifier: at 0.8 one blast of damage 1 is
  // enough, at 1.5 it takes two.
  HP *= modifier * 0.5f;
  SetLocalScale(modifier);
  // Turned towards the middle, along which it falls.
  const float tilt = Random().Real(0, 60);
  SetLocalAngle(position().x < kMiddle ? tilt : -tilt);
}

void MCAsteroid::Update() {
  // A speed of 0 marks a rock that has burst or been shot, so it can neither move nor hit again
  // before it is gone.
  if (fallspeed == 0 || !Playing()) return;
  Move(Direction(localAngle() - 90) * fallspeed * DeltaTime());
  // Its glow reaches about twice its own reach above it.
  const float barFoot = kit::kTopBarFoot + SafeScreen().max.y - kStage.max.y;
  if (const Ref<Collider> target = Get<Collider>()) target->SetEnabled(position().y + 2.2f * reach() < barFoot);
  for (const Ref<MCBuilding>& building : mc->buildings) {
    if (building->Covers(position().xy())) {
      // MinusHP may erase from the very list that this loop walks, so the loop must be left
      // straight after it.
      building->MinusHP();
      return Burst(true);
    }
  }
  if (position().y < kGround) Burst(false);
}

// Credits are paid when HP runs out, and the speed of 0 set then turns away a second blast, so a
// rock pays once. Unlike a robot, it adds nothing to the score.
void MCAsteroid::ShotDown(float damage) {
  if (fallspeed == 0) return;
  HP -= damage;
  if (HP > 0) return StartRoutine(Shake(object(), 0.15f, 0.2f)), void();
  mc->AddCredits(creditsWorth);
  Game()->TextPopup(position() + Vec3{0, 0.5f, -1}, "+" + MoneyText(creditsWorth), 1);
  kit::Sparkles(position(), {.size = modifier * 1.5f});
  fallspeed = 0;
  Destroy(object());
}

void MCAsteroid::Burst(bool onTown) {
  fallspeed = 0;
  kit::Explosion(position(), {.size = onTown ? 2 : 1.2f});
  PlayEffect(onTown ? "boom" : "drop", 0.5f);
  Destroy(object());
}

void MCEnemyRobot::ActivateRobot(float withSpeed) {
  originalSpeed = withSpeed;
  speed = withSpeed + Random().Real(0, 1) * 0.5f;
  const bool fromLeft = position().x < 0;
  destination = {fromLeft ? 34.f : -3.f, kRobotHeight, position().z};
  if (!fromLeft) SetLocalScale({-1, 1, 1});
  if (!mc->buildings.empty()) target_ = Random().Pick(mc->buildings);
}

void MCEnemyRobot::Update() {
  if (!Playing()) return;
  if (speed == 0 || Approach(object(), destination, speed * DeltaTime())) return Destroy(object());
  if (!target_ && !mc->buildings.empty()) target_ = Random().Pick(mc->buildings);
  if (!target_ || dropping_) return;
  // At 0.1 units a second it creeps 0.25 units during the 2.5 seconds of a bomb, so it is usually
  // still within the 2 units afterwards and drops another; beyond them it takes up its walking
  // speed.
  if (std::abs(position().x - target_->position().x) < 2) {
    StartRoutine(DropBomb());
  } else {
    speed = originalSpeed;
  }
}

Routine MCEnemyRobot::DropBomb() {
  // Set before the first wait, so that Update does not start a second bomb in the next frame.
  dropping_ = true;
  speed = kBombingSpeed;
  const Ref<MCBomb> dropped = InstantiateAt(bomb, hand->position(), mc->enemies)->Get<MCBomb>();
  dropped->object()->SetName("Bomb");
  dropped->buildingTarget = target_;
  hand->SetActive(false);
  PlayEffect("drop", 0.4f);
  co_await Seconds(kBombSeconds);
  hand->SetActive(true);
  dropping_ = false;
}

// The comparisons with 2 and 1 count on whole damage, which the turret keeps by going up 1 at a
// time. A blast of 2 takes HP from 3 straight to 1 and skips the first slowdown.
void MCEnemyRobot::TakeDamage(float damage) {
  HP -= damage;
  damaged1->SetActive(HP == 2);
  damaged2->SetActive(HP == 1);
  if (HP == 2) speed -= 0.3f, originalSpeed -= 0.3f;
  if (HP == 1) speed -= 0.5f, originalSpeed -= 0.5f;
  if (HP <= 0) {
    mc->AddCredits(credits);
    Game()->IncreaseScore(1);
    Game()->TextPopup(position() + Vec3{0, 1, -1}, "+" + MoneyText(credits), 1);
    kit::Explosion(position(), {.size = 2});
    PlayEffect("boom", 0.7f);
    return Destroy(object());
  }
  // A robot hit while bombing can go from 0.1 to -0.2, which would walk it backwards, and at
  // exactly 0 Update would remove it; both speeds become 0.4 instead.
  if (speed <= 0) speed = originalSpeed = 0.4f;
}

void MCBomb::Update() {
  if (!Playing()) return;
  if (!buildingTarget) return Destroy(object());
  const Vec3 goal = buildingTarget->position() + Vec3{0, buildingTarget->size.y * 0.6f, position().z};
  if (!Approach(object(), {goal.x, goal.y, position().z}, speed * DeltaTime())) return;
  kit::Explosion(position(), {.size = 1.5f});
  PlayEffect("boom", 0.5f);
  buildingTarget->MinusHP();
  Destroy(object());
}

// Runs in each frame while the blast lasts, so something that drifts into it late is hit too; hit_
// keeps the same thing from being hurt again a frame later. The reaches add up: a blast of radius
// 1.6 hits a rock of modifier 1 closer than 2.4.
void MCExplosion::Update() {
  for (const Ref<Object>& each : mc->enemies->children()) {
    if (hit_.contains(each.get())) continue;
    const float distance = Distance(each->position().xy(), position().xy());
    if (const Ref<MCAsteroid> rock = each->Get<MCAsteroid>(); rock && distance < radius + rock->reach()) {
      hit_.insert(each.get());
      rock->ShotDown(damage);
    } else if (const Ref<MCEnemyRobot> robot = each->Get<MCEnemyRobot>(); robot && distance < radius + kRobotReach) {
      hit_.insert(each.get());
      robot->TakeDamage(damage);
    } else if (each->Get<MCBomb>() && distance < radius + kBombReach) {
      hit_.insert(each.get());
      kit::Puff(each->position());
      Destroy(each);
    }
  }
}

void MCTurret::Update() {
  // Counted down before the checks below, so the turret also reloads while no round is running.
  currentCoolDown_ -= DeltaTime();
  if (!Playing() || !mc->isAsteroidPhase || !input::PointerPressed()) return;
  std::optional<Vec2> tap = surface->HeldPoint();
  // A rock takes a press on itself: tapping it is aiming at it.
  const Ref<Object> pressed = PressedObject();
  if (!tap && pressed && pressed->Get<MCAsteroid>()) tap = input::PointerPosition();
  if (!tap || tap->y <= minHeight || tap->y >= maxHeight) return;
  barrel->SetLocalAngle(AngleOf(*tap - barrel->position().xy()) - 90);
  FireTurret({tap->x, tap->y, 0});
}

void MCTurret::FireTurret(Vec3 target) {
  if (currentCoolDown_ > 0) return;
  currentCoolDown_ = firingCoolDown;
  const Ref<Object> rocket = InstantiateAt(projectile, firingPoint, mc->rockets);
  rocket->SetName("Rocket");
  rocket->SetLocalAngle(AngleOf(target.xy() - firingPoint.xy()) - 90);
  PlayEffect("shoot", 0.5f);
  StartRoutine(FiringRocket(rocket, target));
}

// Flies to the tapped point, not after a rock: at 12 units a second a tap 6 units away bursts half
// a second later, so moving things need aiming ahead.
Routine MCTurret::FiringRocket(Ref<Object> rocket, Vec3 target) {
  while (rocket && !Approach(rocket, {target.x, target.y, rocket->position().z}, projectileSpeed * DeltaTime())) {
    co_await NextFrame();
  }
  // EndRound destroys the rockets in flight; such a rocket leaves no blast.
  if (!rocket) co_return;
  const Ref<Object> blast = InstantiateAt(explosion, rocket->position(), mc->rockets);
  blast->SetName("Explosion");
  blast->SetLocalScale(explosionSize);
  const Ref<MCExplosion> burst = blast->Get<MCExplosion>();
  // The reach grows with the picture: at size 1.5 it is 2.4. The blast finds its targets through
  // mc, so that must be handed over here too.
  burst->radius *= explosionSize;
  burst->damage = damage;
  burst->mc = mc;
  PlayEffect("boom", 0.4f);
  Destroy(rocket);
  StartRoutine(FadeTo(blast, 0, kBlastSeconds));
  Destroy(blast, kBlastSeconds);
}

void MissileCommand::Start() {
  // Play opens behind the closed doors, at the merchant's first sale, so that a question and its keys are there from
  // the first moment; the first round follows it.
  leftDoor->SetLocalPosition({kMiddle - kDoorClosed, 9, leftDoor->localPosition().z});
  rightDoor->SetLocalPosition({kMiddle + kDoorClosed, 9, rightDoor->localPosition().z});
  ShowComingRound();
  merchant->object()->SetActive(true);
  merchant->ShowFirstSale();
}

void MissileCommand::Update() {
  const Ref<GenericSettings> game = Game();
  if (creditsSum) {
    const bool asking = isAsteroidPhase && currentRound <= amountOfRounds;
    creditsSum->object()->SetActive(asking);
    if (asking) {
      // Until a rocket earns something there is nothing to add: the card shows the round's credits alone.
      creditsSum->text = credits == startCredits ? fmt::format("{} {}", creditsWord, MoneyText(startCredits))
                                                 : fmt::format("{} {} + {} = ?", creditsWord, MoneyText(startCredits),
                                                               MoneyText(credits - startCredits));
    }
  }
  // The buildings must be in the list before the first Update, or the game ends at once.
  if (!ended_ && buildings.empty()) return End();
  if (!clockRunning_) {
    // The clock waits at the next round's length while the merchant is open.
    game->timeCount = basetime;
  } else if (game->timeCount <= 0) {
    EndRound();
  }
}

void MissileCommand::ShowComingRound() {
  // Adds 1 because it is called before currentRound goes up: 0 gives 1/3, 2 gives 3/3, and 3 gives
  // the final word.
  roundText->text = currentRound + 1 > amountOfRounds
                        ? finalWord
                        : fmt::format("{} {}/{}", roundWord, currentRound + 1, amountOfRounds);
}

void MissileCommand::StartAsteroidPhase() {
  ShowComingRound();
  // From here the card under the town shows the round's sum, already while the doors open.
  startCredits = credits;
  isAsteroidPhase = true;
  ++currentRound;
  phase_ = StartRoutine(AsteroidPhase());
}

Routine MissileCommand::AsteroidPhase() {
  // Every round follows a visit to the merchant.
  co_await Seconds(kDoorSeconds);
  merchant->object()->SetActive(false);
  co_await OpenDoors();
  if (currentRound == 1 && tutorial) tutorial->ChangeStage(0);
  Game()->timeCount = basetime;
  // Time counts only from here: the 1.5 seconds of waiting and the 0.9 of opening doors take
  // nothing from the round.
  clockRunning_ = true;
  // The round's first rock is already falling in sight as it begins, so there is something to shoot at once.
  for (float height = kFirstRockHeight; isAsteroidPhase; height = kSkyTop) {
    RollForRobot();
    SpawnAsteroid(height);
    const int score = Game()->scoreCount;
    // The score shortens the pause: at 770 it is 2 seconds less, so 0.5 to 2.5. Further on the
    // result can fall below 0, and then 0.2 keeps the rocks apart.
    float wait = Random().Real(2.5f, 4.5f) - (score >= 1 ? static_cast<float>(score) / 385 : 0);
    if (wait < 0) wait = 0.2f;
    co_await Seconds(wait);
  }
}

float MissileCommand::Speed() const {
  return Random().Real(minmaxSpeed.x, minmaxSpeed.y) + static_cast<float>(Game()->scoreCount) / 1000;
}

void MissileCommand::RollForRobot() {
  // A chance in percent, rolled once for each rock: 9 at a score of 0, 16 at 700.
  if (Random().Real(0, 100) >= static_cast<float>(Game()->scoreCount) / 100 + 9) return;
  const float x = Random().Chance() ? -3.f : 34.f;
  const Ref<MCEnemyRobot> made = InstantiateAt(robot, {x, kRobotHeight, -2}, enemies);
  made->object()->SetName("Robot");
  made->mc = this;
  made->ActivateRobot(Speed());
}

void MissileCommand::SpawnAsteroid(float height) {
  const Ref<MCAsteroid> made = InstantiateAt(asteroid, {Random().Real(minX, maxX), height, -2}, enemies);
  made->object()->SetName("Asteroid");
  made->mc = this;
  made->Setup(Speed());
}

// Leaves startCredits alone, as the difference between the two is what the round has earned and
// what the merchant asks about.
void MissileCommand::AddCredits(Hundredths amount) { credits += amount; }

void MissileCommand::EndRound() {
  // Turned off so that Update does not end the same round again; Update then holds the time at
  // basetime.
  clockRunning_ = false;
  phase_.Stop();
  isAsteroidPhase = false;
  // Bombs already falling keep falling.
  for (const Ref<Object>& each : enemies->children()) {
    if (!each->Get<MCBomb>()) Destroy(each);
  }
  rockets->DestroyChildren();
  if (currentRound <= amountOfRounds) StartRoutine(CloseDoors());
  StartRoutine(StartMerchantPhase());
}

Routine MissileCommand::StartMerchantPhase() {
  co_await Seconds(kDoorSeconds);
  // A bomb left falling may have taken the last building during the wait, and then no shop opens.
  if (ended_) co_return;
  if (currentRound > amountOfRounds) {
    co_await Seconds(kEndDelay);
    co_return End();
  }
  merchant->object()->SetActive(true);
  merchant->Show();
}

void MissileCommand::End() {
  // The last building and the end of the final defence can come together: the game ends once.
  if (std::exchange(ended_, true)) return;
  isAsteroidPhase = false;
  Game()->EndGame();
}

Routine MissileCommand::CloseDoors() {
  PlayEffect("door", 0.6f);
  // Started without waiting, so that both doors slide together.
  StartRoutine(MoveTo(leftDoor, {kMiddle - kDoorClosed, 9, leftDoor->localPosition().z}, kDoorSeconds * 0.6f));
  co_await MoveTo(rightDoor, {kMiddle + kDoorClosed, 9, rightDoor->localPosition().z}, kDoorSeconds * 0.6f);
}

Routine MissileCommand::OpenDoors() {
  PlayEffect("door", 0.6f);
  StartRoutine(MoveTo(leftDoor, {kMiddle - kDoorOpen, 9, leftDoor->localPosition().z}, kDoorSeconds * 0.6f));
  co_await MoveTo(rightDoor, {kMiddle + kDoorOpen, 9, rightDoor->localPosition().z}, kDoorSeconds * 0.6f);
}

}  // namespace vorby::vodovadi::desolate_defender
