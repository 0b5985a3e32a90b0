/*
 * Runs a shooting level built around sums: the boss drops numbered schematics, and catching one
 * goes to Collect, which compares its number with the current answer. A right catch leads straight
 * to Upgrade and the next question, except under the level's own rules, where the turned-round sum
 * must first be solved through Submit. Ships, drops and the player share one settings object,
 * whose pause flag holds back steering, gunfire and new ships while that sum is open. Damage only
 * lowers the health figure; the player's Update notices that it has run out and ends the game.
 */
#include "story/radazoz/stolen_schematics/controller.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/bursts.h"
#include "framework/kit/palette.h"
#include "service/current_game.h"
#include "story/common/whole_in_sight.h"
#include "story/radazoz/stolen_schematics/ribbon_trail.h"
#include "texts/units.h"

namespace vorby::radazoz::stolen_schematics {
namespace {

constexpr int kRightPoints = 50, kWrongPoints = -25;
constexpr float kWrongSchematicDamage = 10;
constexpr float kBallSpeed = 20, kBallSpread = 10, kBallLife = 2;
constexpr float kShellLife = 10, kSchematicFall = 5, kSchematicLife = 20;
constexpr int kBossHealth = 5;
constexpr int kTripleShellsFrom = 300, kFasterBossFrom = 600;
constexpr int kShipsAWave = 10;
/// A wave sails in single file, each ship far enough behind the one before that no two touch.
constexpr float kShipsApart = 0.75f, kShipLife = 10;
// Seconds between a small ship's shots; the same draw also delays its first shot.
constexpr float kMiniFireLow = 2.9f, kMiniFireHigh = 5.1f;
constexpr float kDolphinSpeed = 3, kDolphinLife = 3;
/// From the dolphin's middle to the top of its picture, and a little more.
constexpr float kDolphinReach = 1.6f;
constexpr float kGrowth = 0.25f;  ///< on each axis, with each of the first four upgrades
constexpr int kGrowingUpgrades = 4;
constexpr float kHealthUpgrade = 25;
constexpr int kTorpedoUpgrade = 3;
// Added to the torpedo's life in Start, so the object outlasts its own Spend by this much.
constexpr float kFadeAllowance = 3;  ///< seconds for a spent torpedo's ribbon to fade
constexpr float kTorpedoGap = 0.25f, kLockAfter = 0.5f, kTorpedoDrag = 1.2f;
constexpr float kSeaBottom = -1, kSeaTop = 18;
/// The question's place and height on its card, under a heading or alone.
constexpr float kHeadedQuestionY = -0.5f, kHeadedQuestionHeight = 2.4f, kWholeCardHeight = 2.6f;
constexpr Vec3 kFeedback{20, 9, 0};
constexpr char kFire[] = "audio/effects/shoot", kBoom[] = "audio/effects/boom", kPickUp[] = "audio/effects/pick-up",
               kLaunch[] = "audio/effects/rocket", kLevelUp[] = "audio/effects/power-up";

bool Named(const Ref<Collider>& other, std::string_view part) {
  return other && other->object() && other->object()->name().find(part) != std::string::npos;
}

// Copies the original at a point, switches the copy on and books its removal after life seconds,
// so callers need not track it. An original without a Body is still placed, but gets no velocity.
Ref<Object> Launch(Ref<Object> original, Vec3 from, Vec3 velocity, Ref<Object> parent, float life) {
  const Ref<Object> made = InstantiateAt(original, from, parent);
  made->SetActive(true);
  if (const Ref<Body> body = made->Get<Body>()) body->velocity = velocity;
  Destroy(made, life);
  return made;
}

}  // namespace

// Vorby's ship.

void StolenSPlayerMovement::Update() {
  if (!settings || !settings->playing() || settings->pause) return;
  // Counts down to the next shot. fireRate is therefore the gap in seconds, not a frequency:
  // halving it in Upgrade doubles the rate of fire.
  fire -= DeltaTime();
  if (fire < 0) {
    fire = fireRate;
    FireCannon();
  }
  // The health upgrade adds its 25 without a limit, so the cap is applied here: 90 becomes 115 and
  // is cut to 100 before the bar is drawn.
  health = std::min(health, 100.f);
  healthBar->SetShare(health / 100);
  // The ended flag lets the explosion and EndGame happen once, even if Update runs again with
  // health still at or below zero.
  if (health <= 0 && !ended) {
    ended = true;
    kit::Explosion(Player->position());
    settings->EndGame();
    return;
  }
  tCount->text = fmt::format("×{}", torpedoCount);

  const std::optional<Vec2> held = sea->HeldPoint();
  if (held && settings->tut && settings->tut->currentStage() == 0) settings->tut->ChangeStage(1);
  if (settings->vorby) settings->vorby->Play(held ? kit::Move::Walk : kit::Move::Idle);
  if (!held) return;
  // Stays set after the first touch. Schematics ignore the ship until then, so one that falls onto
  // a ship nobody has steered yet does not count as an answer.
  steered_ = true;
  const float x = std::clamp(held->x, field.min.x, field.max.x);
  const Vec3 here = Player->position();
  // From the second upgrade on, the ship steers twice as fast. Only x follows the finger, kept
  // within the field; y and z stay as they are.
  const float step = (settings->upgrades >= 2 ? 2 : 1) * speed * DeltaTime();
  Player->SetPosition({MoveTowards(here.x, x, step), here.y, here.z});
}

// One shot straight up; from the first upgrade on, two more to the sides. At 10 across and 20 up,
// those lean about 27 degrees from the vertical.
void StolenSPlayerMovement::FireCannon() {
  const Vec3 from = fireStartPoint->position();
  PlayOneShot(kFire, 0.4f);
  Launch(cannon, from, {0, kBallSpeed, 0}, garbage, kBallLife);
  if (settings->upgrades == 0) return;
  for (const float side : {-kBallSpread, kBallSpread}) Launch(cannon, from, {side, kBallSpeed, 0}, garbage, kBallLife);
}

// The turned-round sum.

bool StolenSDragPoints::Covers(Vec3 point) const {
  // Compares x and y only, so a box held at another depth still counts. The edges belong to the
  // slot: one 2 wide reaches 1 to either side of its middle.
  const Vec3 here = position();
  return std::abs(point.x - here.x) <= size.x / 2 && std::abs(point.y - here.y) <= size.y / 2;
}

// Stops the box from sliding home and sets it on the slot, one unit away in z. The caller must
// make sure the slot is empty, since a box already held would be forgotten without being released.
void StolenSDragPoints::Take(Ref<StolenSInverseBoxes> box) {
  boxHeld = box;
  value = box->value;
  box->SlideBack = false;
  box->SetPosition(position() + Vec3{0, 0, -1});
}

// Lets the box slide home again. An empty slot has the value 0, and that is what Submit reads from
// it.
void StolenSDragPoints::Clear() {
  if (boxHeld) boxHeld->SlideBack = true;
  boxHeld = {};
  value = 0;
}

// Schematics and shells.

void StolenSSchematicDrop::OnTriggerEnter(Ref<Collider> other) {
  if (taken_ || !other || other->object()->tag() != "Player" || settings->pause) return;
  if (!settings->playerSettings->steered()) return;
  // Set before Collect, so that a second contact reported before the object is gone cannot answer
  // twice.
  taken_ = true;
  settings->Collect(value, position());
  Destroy(object());
}

void StolenSEnemyProjectile::OnTriggerEnter(Ref<Collider> other) {
  if (!other || other->object()->tag() != "Player") return;
  settings->Damage(damage);
  kit::Explosion(position() + Vec3{0, 0, -0.1f}, {.size = 0.6f});
  Destroy(object());
}

// Enemy ships.

void EnemyShip::OnTriggerEnter(Ref<Collider> other) {
  // Weapons are told apart by object name: a plain shot contains "cannon", and a torpedo must
  // contain both "cannon" and "Torpedo". Renaming either original would make its hits go unnoticed
  // or be handled wrongly.
  if (!Named(other, "cannon")) return;
  if (Named(other, "Torpedo")) {
    const Ref<StolenSTorpedo> torpedo = other->object()->Get<StolenSTorpedo>();
    // A spent torpedo may linger while its ribbon fades; it must not hit a second ship.
    if (!torpedo || torpedo->spent()) return;
    torpedo->Spend();
  } else {
    Destroy(other->object());
  }
  kit::Explosion(position() + Vec3{0, 0, -0.1f}, {.size = 0.8f});
  PlayOneShot(kBoom, 0.5f);
  Hit();
}

void EnemyShip::OnTap() {
  const Ref<StolenSPlayerMovement> player = settings->playerSettings;
  if (!settings->playing() || player->torpedoCount < 1) return;
  // A tap costs one torpedo from the store even when it launches three, as it does from the fourth
  // upgrade on.
  player->torpedoCount -= 1;
  player->tCount->text = fmt::format("×{}", player->torpedoCount);
  const Ref<Object> target = object();
  const int torpedoes = settings->upgrades > 3 ? 3 : 1;
  // The routine takes its values as parameters and captures nothing. Parameters are copied into
  // the coroutine and last across each wait, whereas captures would go with the temporary lambda.
  // It also does not lean on this ship, which may be sunk between two launches.
  StartRoutine([](Ref<StolenSchematicSettings> game, Ref<Object> target, int torpedoes) -> Routine {
    for (int i = 0; i < torpedoes && game; ++i) {
      const Ref<Object> torpedo = InstantiateAt(game->torpedo, game->position() + Vec3{0, 0, 0.1f});
      torpedo->SetActive(true);
      torpedo->Get<StolenSTorpedo>()->target = target;
      PlayOneShot(kLaunch, 0.5f);
      co_await Seconds(kTorpedoGap);
    }
  }(settings, target, torpedoes));
}

void EnemyShip::Guns(bool triple) {
  fire -= DeltaTime();
  if (fire >= 0) return;
  // The gap is taken before a new one is drawn, so each draw applies one shot later. With fireRate
  // at 3 and a draw of 5, the next shot comes after 3 seconds and the one after that after 5.
  fire = fireRate;
  Shell({0, -shellSpeed, 0});
  fireRate = Random().Real(fireLow, fireHigh);
  if (!triple) return;
  for (const float side : {-shellSpeed, shellSpeed}) Shell({side, -shellSpeed, 0});
}

void EnemyShip::Shell(Vec3 velocity) {
  const Ref<Object> shell = Launch(settings->shell, firePoint->position(), velocity, settings->garbage, kShellLife);
  shell->SetLocalScale(shellScale);
  const Ref<StolenSEnemyProjectile> projectile = shell->Get<StolenSEnemyProjectile>();
  projectile->damage = shellDamage;
  projectile->settings = settings;
}

void StolenSEnemyBoss::Update() {
  if (!settings->playing()) return;
  if (!settings->pause) {
    const Vec3 here = position();
    float towards = here.x;
    // Pattern 0 sails to a random x and draws another on arrival; pattern 1 follows the x of the
    // settings object, from where torpedoes also start.
    if (movementPattern == 0) {
      if (!transitioning) {
        randomX = Random().Real(xLow, xHigh);
        transitioning = true;
      }
      towards = randomX;
    } else {
      towards = settings->position().x;
    }
    SetPosition({MoveTowards(here.x, towards, speed * DeltaTime()), here.y, here.z});
    // Within 0.1 counts as arrived, and the next Update then draws a new place.
    if (movementPattern == 0 && std::abs(randomX - position().x) < 0.1f) transitioning = false;
    if (crew) crew->FaceTowards(towards);
    Guns(upg1);
    // Waits until a question is showing, because the number on the schematic is made from its
    // answer.
    if (!firstDropped_ && !settings->question->text.empty()) {
      firstDropped_ = true;
      SpawnSchematic();
    }
    // The boss never sinks here: every fifth hit makes it drop a schematic and start again at full
    // health.
    if (health < 1) {
      health = kBossHealth;
      SpawnSchematic();
    }
  }
  const int score = settings->scoreCount;
  // Both flags stay set, so a score that falls back takes nothing away, and the speed is doubled
  // once rather than on every frame.
  if (score >= kTripleShellsFrom && score < kFasterBossFrom && !upg1) {
    upg1 = true;
    upgradeLooks1->SetActive(true);
  }
  if (score >= kFasterBossFrom && !upg2) {
    upg2 = true;
    upgradeLooks2->SetActive(true);
    speed *= 2;
  }
}

// Picks one of the two ways of moving anew, which may be the same one. Clearing transitioning
// makes pattern 0 choose a fresh place instead of finishing the old trip.
void StolenSEnemyBoss::Hit() {
  health -= 1;
  movementPattern = Random().Between(0, 1);
  transitioning = false;
}

void StolenSEnemyBoss::SpawnSchematic() {
  const Ref<Object> made = Launch(schematic, position(), {0, -kSchematicFall, 0}, settings->garbage, kSchematicLife);
  const Ref<StolenSSchematicDrop> drop = made->Get<StolenSSchematicDrop>();
  drop->settings = settings;
  // The drop keeps the plain number, which Collect compares later; the paper shows only its label.
  drop->value = draw_.NextIsRight(Random()) ? settings->roundedAnswer : settings->DecoyValue();
  drop->paper.Write(NumberMarks(settings->Label(drop->value)));
  log::Debug("schematic {} ({})", drop->paper.number->text, drop->value == settings->roundedAnswer ? "right" : "decoy");
}

void StolenSMiniEnemy::Update() {
  if (!settings->playing() || settings->pause) return;
  const Vec3 here = position();
  SetPosition(MoveTowards(here, endPoint, speed * DeltaTime()));
  const float x = position().x;
  // The ship stays hidden and holds its fire until its whole width is past the shore and in sight,
  // so no shell comes from a ship the player cannot see.
  const bool seen = x - halfWidth > shore && story::WhollyInSight(x, halfWidth);
  if (const Ref<Object> looks = object()->FindChild("Looks")) looks->SetActive(seen);
  if (seen) Guns(false);
}

void StolenSMiniEnemy::Hit() {
  kit::Explosion(position(), {.size = 1.2f});
  kit::Puff(position() + Vec3{0, 0, 0.1f});
  Destroy(object());
}

// Torpedoes.

void StolenSTorpedo::Start() {
  const Ref<Body> body = Get<Body>();
  // With no drag it coasts at its launch speed until LockT turns drag on. The velocity below is
  // force times step over mass: at mass 1 and a step of 0.02 s, the 100 downwards gives a speed of
  // 2.
  body->drag = 0;
  // One physics step of the launching force: off to one side, and a little down.
  body->velocity = Vec3{Random().Chance() ? -launch : launch, -100, 0} * (kPhysicsStepSeconds / body->mass);
  StartRoutine(LockT());
  Destroy(object(), life + kFadeAllowance);
}

// Coasts for half a second, then homes for the rest of its life; the two waits add up to life. If
// nothing was hit by then, it is spent anyway.
Routine StolenSTorpedo::LockT() {
  co_await Seconds(kLockAfter);
  lockOn = true;
  Get<Body>()->drag = kTorpedoDrag;
  co_await Seconds(life - kLockAfter);
  Spend();
}

void StolenSTorpedo::Update() {
  if (spent_ || TimeScale() == 0) return;
  const Ref<Body> body = Get<Body>();
  if (lockOn) {
    if (!target || IsDoomed(target)) {
      log::Debug("lock on to new target");
      FindNewTarget();
    }
    // The pull grows with distance: a target 4 away draws twice as hard as one 2 away. The drag
    // set in LockT keeps the speed from building up without end.
    if (target) body->AddForce((target->position() - position()) * speed);
  }
  // Almost at rest, the velocity has no useful direction, so the last angle is kept.
  if (Length(body->velocity) > 0.01f) SetAngle(std::atan2(body->velocity.y, body->velocity.x) / kRadiansPerDegree);
}

// Takes the nearest active ship that is not about to be destroyed. The first candidate is accepted
// whatever its distance, so nearest may start at 0. If there is none, target stays empty and
// Update searches again on the next frame.
void StolenSTorpedo::FindNewTarget() {
  target = {};
  if (!Enemies) return;
  float nearest = 0;
  for (const Ref<Object>& ship : Enemies->children()) {
    if (!ship->active() || IsDoomed(ship)) continue;
    const float apart = Distance(ship->position(), position());
    if (!target || apart < nearest) {
      target = ship;
      nearest = apart;
    }
  }
}

// Reached from a hit or from the end of LockT, whichever comes first; the second call does
// nothing. With a ribbon, the object stays, hidden and unable to hit, until the removal booked in
// Start; without one it goes at once.
void StolenSTorpedo::Spend() {
  if (spent_) return;
  spent_ = true;
  if (const Ref<Collider> collider = GetInChildren<Collider>()) collider->SetEnabled(false);
  const Ref<Body> body = Get<Body>();
  body->velocity = {};
  for (const Ref<Object>& child : object()->children()) child->SetActive(false);
  if (const Ref<RibbonTrail> trail = Get<RibbonTrail>()) {
    trail->SetEmit(false);
  } else {
    Destroy(object());
  }
}

// The sea.

void StolenSchematicWave::Update() {
  if (!settings->playing() || settings->pause) return;
  Vec3 here = position();
  here.y -= speed * DeltaTime();
  // A wave that leaves the bottom comes back at the top at a random whole x, so the same few
  // objects serve as an endless sea.
  if (here.y < kSeaBottom) here = {static_cast<float>(Decor().Between(9, 31)), kSeaTop, here.z};
  SetPosition(here);
}

// The level.

void StolenSchematicSettings::Start() {
  story::TaskGame::Start();
  // The source must be chosen before NextQuestion, which branches on it.
  source_ = additions_.Choose(hasTask() ? WorksheetTopicKey() : "", fromSheet);
  garbage = playerSettings->garbage;
  pause = false;
  inverseQ->SetActive(false);
  NextQuestion();
  StartRoutine(RandomWave());
  StartRoutine(Event());
  if (tut) tut->ChangeStage(0);
}

// Sets the question and the number that schematics are checked against. Under the level's own
// rules that is the rounded answer, while the exact one is kept for the turned-round sum; for the
// other sources the two are equal.
void StolenSchematicSettings::NextQuestion() {
  switch (source_) {
    case QuestionSource::OwnRules:
      sum_ = RandomQuestion(Random());
      answer = sum_.answer();
      roundedAnswer = sum_.roundedAnswer();
      question->text = fmt::format("{} {} {}", sum_.num1, sum_.addition ? "+" : "−", sum_.num2);
      questionHeading->text = estimateHeading;
      break;
    case QuestionSource::Multiplication: {
      const story::NumberProblem problem = SpawnEasyMultQuestion();
      asked_ = {.text = problem.text, .answer = problem.answer, .wrong = problem.wrong};
      break;
    }
    case QuestionSource::AdditionsSheet:
      asked_ = additions_.Next();
      Asked(asked_.topicKey, {asked_.text, asked_.answer});
      break;
  }
  if (source_ != QuestionSource::OwnRules) {
    answer = roundedAnswer = asked_.answer;
    question->text = asked_.ShownText();
    // A question in words, such as "Start at 796 and count back 100.", says itself what to do; only a bare sum is
    // headed "Work out:". Words in Russian or Arabic have no Latin letter: a Cyrillic or Arabic one (a first byte from
    // 0xD0 to 0xDB) counts too, and a sign such as "×" does not.
    const bool inWords = std::any_of(asked_.text.begin(), asked_.text.end(),
                                     [](unsigned char c) { return std::isalpha(c) != 0 || (c >= 0xD0 && c <= 0xDB); });
    questionHeading->text = inWords ? "" : answerHeading;
  }
  // Without a heading the question has the whole card.
  const bool headed = !questionHeading->text.empty();
  question->SetLocalPosition({0, headed ? kHeadedQuestionY : 0, question->localPosition().z});
  question->box = {question->box.x, headed ? kHeadedQuestionHeight : kWholeCardHeight};
  log::Debug("question {}: schematic {}", question->text, roundedAnswer);
}

int StolenSchematicSettings::DecoyValue() {
  return source_ == QuestionSource::OwnRules ? stolen_schematics::EstimateDecoy(roundedAnswer, Random())
                                             : decoys_.Next(asked_, Random());
}

std::string StolenSchematicSettings::Label(int value) const {
  return source_ == QuestionSource::AdditionsSheet ? asked_.Label(value) : std::to_string(value);
}

void StolenSchematicSettings::Damage(float amount) {
  playerSettings->health -= amount;
  if (vorby) vorby->Play(kit::Move::Sad);
}

void StolenSchematicSettings::Collect(int value, Vec3 where) {
  const bool right = value == roundedAnswer;
  // Must come before Upgrade, which asks the next question and so replaces the one that Label and
  // RecordAnswer refer to. The result in right is worked out first for the same reason.
  if (source_ != QuestionSource::OwnRules) RecordAnswer(value, Label(value));
  NewChallenge(right);
  if (right) {
    PlayOneShot(kPickUp, 0.6f);
    kit::Sparkles(where);
    if (vorby) vorby->Play(kit::Move::Cheer);
    if (source_ == QuestionSource::OwnRules) {
      // The upgrade and the next question wait for Submit, because the turned-round sum still
      // needs the numbers in sum_.
      SpawnInverseQuestion();
    } else {
      Upgrade();
    }
  } else {
    Damage(kWrongSchematicDamage);
    kit::Explosion(where + Vec3{0, 0, -0.1f});
    PlayOneShot(kBoom, 0.6f);
  }
  IncreaseScore(right ? kRightPoints : kWrongPoints);
  GiveFeedback(kFeedback, right);
  // The stage only moves forward: under the level's own rules SpawnInverseQuestion has already
  // taken it to 3, and this leaves it there.
  if (right && tut && tut->currentStage() < 2) tut->ChangeStage(2);
}

void StolenSchematicSettings::SpawnInverseQuestion() {
  pause = true;
  inverseQ->SetActive(true);
  // Shots, shells and falling schematics are all launched under garbage, so this clears them at
  // once. Torpedoes are not, and fly on.
  garbage->DestroyChildren();
  for (const Ref<Object>& ship : enemies->children()) {
    if (ship->name().find("mini") != std::string::npos) Destroy(ship);
  }
  inverseQuestionText->text =
      fmt::format("{}\n{} {} {} = {}", inverseHeading, sum_.num1, sum_.addition ? "+" : "−", sum_.num2, answer);
  // Uses the exact answer, not the rounded one. For 48 + 31 the boxes hold 48, 31 and 79, and the
  // sign between the slots becomes a minus, as in 79 − 48 = 31.
  const int values[] = {sum_.num1, sum_.num2, answer};
  for (int i = 0; i < 3; ++i) {
    boxes_[i] = InstantiateAt(box, boxPlaces[i], inverseQ)->Get<StolenSInverseBoxes>();
    boxes_[i]->object()->SetActive(true);
    boxes_[i]->value = values[i];
    boxes_[i]->boxPos = boxes_[i]->localPosition();
    boxes_[i]->object()->GetInChildren<vorby::Label>()->text = std::to_string(values[i]);
    boxes_[i]->onLetGo = [this](Ref<GenericAnswerBoxes> dropped) { Dropped(dropped); };
  }
  PlusMinus->text = sum_.addition ? "−" : "+";
  if (tut && tut->currentStage() < 3) tut->ChangeStage(3);
}

void StolenSchematicSettings::Dropped(Ref<GenericAnswerBoxes> dropped) {
  const Ref<StolenSInverseBoxes> box = dropped->object()->Get<StolenSInverseBoxes>();
  // The box leaves its old slot first; otherwise moving it from one slot to another would leave
  // its value in both. A slot that holds another box does not take it.
  for (const Ref<StolenSDragPoints>& slot : slots) {
    if (slot->boxHeld == box) slot->Clear();
  }
  for (const Ref<StolenSDragPoints>& slot : slots) {
    if (!slot->boxHeld && slot->Covers(box->position())) return slot->Take(box);
  }
}

// Works only while the turned-round sum is open. A wrong try costs points but leaves the boxes in
// place and the game paused, so it can be corrected and sent again.
void StolenSchematicSettings::Submit() {
  if (!pause) return;
  const bool right = IsInverse(sum_, slots[0]->value, slots[1]->value, slots[2]->value);
  NewChallenge(right);
  IncreaseScore(right ? kRightPoints : kWrongPoints);
  GiveFeedback(kFeedback, right);
  if (!right) return;
  Upgrade();
  inverseQ->SetActive(false);
  pause = false;
  EmptyBoxes();
  if (tut && tut->currentStage() < 4) tut->ChangeStage(4);
  // Torpedoes may still hit the boss during the pause; full health keeps those hits from counting
  // towards the next schematic. The boss must stay the first child of enemies.
  if (const Ref<StolenSEnemyBoss> boss = enemies->Child(0)->Get<StolenSEnemyBoss>()) boss->health = kBossHealth;
}

void StolenSchematicSettings::EmptyBoxes() {
  for (Ref<StolenSInverseBoxes>& made : boxes_) {
    if (made) Destroy(made->object());
    made = {};
  }
  for (const Ref<StolenSDragPoints>& slot : slots) slot->Clear();
}

void StolenSchematicSettings::Upgrade() {
  NextQuestion();
  const stolen_schematics::Upgrade next = NextUpgrade(upgrades, playerSettings->health);
  switch (next) {
    case stolen_schematics::Upgrade::RapidFire:
      playerSettings->fireRate /= 2;
      break;
    case stolen_schematics::Upgrade::Health:
      playerSettings->health += kHealthUpgrade;
      break;
    case stolen_schematics::Upgrade::MoreTorpedoes:
      playerSettings->torpedoCount += kTorpedoUpgrade;
      break;
    // The remaining kinds need no work here, as their effects are read from the count of upgrades:
    // side shots from 1, faster steering from 2, three torpedoes from 4.
    default:
      break;
  }
  if (upgrades < kGrowingUpgrades) {
    // The ship grows up from where its hull floats at the middle of its bob, which stays clear of the hints along the
    // foot, whatever the bob's phase as it grows.
    const auto hullFoot = [&] {
      float lowest = INFINITY;
      for (const Ref<Renderer>& part : looks->GetAllInChildren<Renderer>()) {
        // The bob's lift is taken off in world units, so both measurements give the foot as it
        // would be without the bob.
        const float lift = kit::BobLift(*part->object()) * looks->worldScale().y;
        if (part->live()) lowest = std::min(lowest, part->bounds().min.y - lift);
      }
      return lowest;
    };
    const float foot = hullFoot();
    looks->SetLocalScale(looks->localScale() + Vec3{kGrowth, kGrowth, kGrowth});
    // Growing about the middle pushes the foot down, and this lifts it back: a foot that went from
    // −1 to −1.25 is raised by 0.25.
    looks->SetLocalPosition(looks->localPosition() + Vec3{0, foot - hullFoot(), 0});
    upgradeLooks[upgrades]->SetActive(true);
    kit::Sparkles(position() + Vec3{0, 1, 0});
  }
  TextPopup({20, 6.4f, -5}, upgradeNames[static_cast<int>(next)], 2);
  PlayOneShot(kLevelUp, 0.6f);
  // Counted last, because NextUpgrade and upgradeLooks above need the number of upgrades before
  // this one: the first uses index 0.
  ++upgrades;
}

Routine StolenSchematicSettings::RandomWave() {
  for (;;) {
    const int from = Random().Between(0, 3);
    // Points 0 and 1 form one pair, 2 and 3 the other, and a wave always crosses to the other
    // pair: from 1 it heads for 2 or 3.
    const int to = from < 2 ? Random().Between(2, 3) : Random().Between(0, 1);
    for (int i = 0; i < kShipsAWave; ++i) {
      // During a pause the rest of the wave is dropped without waiting for each ship; the wait
      // after the loop still gives control back, so the routine does not spin.
      if (pause) continue;
      const Ref<Object> ship = InstantiateAt(miniEnemies, spawnPoints[from], enemies);
      ship->SetActive(true);
      const Ref<StolenSMiniEnemy> mini = ship->Get<StolenSMiniEnemy>();
      mini->settings = Ref<StolenSchematicSettings>(this);
      mini->endPoint = spawnPoints[to];
      mini->fireRate = mini->fire = Random().Real(kMiniFireLow, kMiniFireHigh);
      ship->FindChild("Looks")->SetTint(Random().Pick(enemyShipColours));
      // The picture is mirrored for ships that sail towards larger x.
      ship->FindChild("Looks")->SetLocalScale({spawnPoints[to].x < spawnPoints[from].x ? 1.f : -1.f, 1, 1});
      Destroy(ship, kShipLife);
      co_await Seconds(kShipsApart);
    }
    co_await Seconds(waitTime);
  }
}

// Goes on during a pause, as the dolphins are only scenery.
Routine StolenSchematicSettings::Event() {
  for (;;) {
    const Vec3 place{static_cast<float>(Decor().Between(9, 30)), static_cast<float>(Decor().Between(7, 10)), 1};
    // It dives again before it reaches the top bar, behind whose pills it would peek out.
    const float life = std::min(kDolphinLife, (kit::kTopBarFoot - kDolphinReach - place.y) / kDolphinSpeed);
    Launch(dolphin, place, {0, kDolphinSpeed, 0}, {}, life);
    co_await Seconds(Decor().Real(2.9f, 9.9f));
  }
}

}  // namespace vorby::radazoz::stolen_schematics
