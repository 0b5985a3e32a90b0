/*
 * Plays the cannon duel on top of the shared fact game. Approach brings a pirate ship in if none
 * is there, then update counts down to the pirates' shots while the clock runs, and Strike answers
 * the pupil with a shot of their own. A right answer sinks the ship, so the next Approach sends a
 * new one; after a wrong answer the same ship stays.
 */
#include "story/learn/addition/controller.h"

#include "engine/animation/tween.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"
#include "service/current_game.h"
#include "service/game_choice.h"
#include "story/learn/shell.h"

namespace vorby::learn::addition {
namespace {

constexpr float kPauseSeconds = 2;  ///< before and after each question of the duel
constexpr float kSecondsBetweenShots = 4;
constexpr float kCannonballSpeed = 20;
constexpr Vec3 kSailsInFrom{20, 0}, kSinksBy{0, -7};
constexpr Vec3 kGunDeck{0, 1.1};

}  // namespace

FourRoundsRadazozSettings::FourRoundsRadazozSettings()
    : FactGame({.progress = "{} of {} Facts Recalled",
                .timesAgainstTheClock = 2,
                .countsWrongAgainstTheClock = true,
                .zeroCanLead = true}) {}

std::vector<Fact> FourRoundsRadazozSettings::FactsToLearn() const {
  // Without choices from the menu the game falls back on a fixed set of facts.
  return AdditionFacts(MenuChoices() ? MenuChoices()->LearnMultLevel : "learnbonds5", Random());
}

Routine FourRoundsRadazozSettings::Approach() {
  ShowQuestion();
  // The countdown starts afresh with each question, so the first shot comes 4 seconds after the
  // clock starts.
  enemyFire_ = kSecondsBetweenShots;
  if (!activeVezling_) {
    const Vec3 berth = vezling->localPosition();
    activeVezling_ = InstantiateAt(vezling, berth + kSailsInFrom, sea);
    StartRoutine(MoveTo(activeVezling_, berth, kPauseSeconds, Ease::Out));
  }
  co_await Seconds(kPauseSeconds);
}

void FourRoundsRadazozSettings::update() {
  FactGame::update();
  if (!clockIsRunning()) return;
  enemyFire_ -= DeltaTime();
  if (enemyFire_ > 0) return;
  enemyFire_ = kSecondsBetweenShots;
  StartRoutine(ShootVorby());
}

Routine FourRoundsRadazozSettings::ShootVorby() {
  co_await Shoot(activeVezling_, ship);
  // Once the last mark shows, further shots still fly but leave no new damage.
  if (damageTaken_ < damageMarks.size()) damageMarks[damageTaken_++]->SetActive(true);
}

Routine FourRoundsRadazozSettings::Strike(bool correct) {
  co_await Shoot(ship, activeVezling_);
  if (!correct) {
    co_await Seconds(kPauseSeconds);
    co_return;
  }
  PlayEffect("splash");
  kit::Splash(activeVezling_->position() + kGunDeck, {.size = 2});
  // The tilt is not awaited, so the ship leans over while it sinks, both within the same 2
  // seconds.
  StartRoutine(TurnBy(activeVezling_, -35, kPauseSeconds));
  co_await MoveTo(activeVezling_, activeVezling_->localPosition() + kSinksBy, kPauseSeconds, Ease::In);
  DestroyNow(activeVezling_);
}

Routine FourRoundsRadazozSettings::Shoot(Ref<Node> from, Ref<Node> at) {
  const Vec3 target = at->position() + kGunDeck;
  const Ref<Object> ball = InstantiateAt(cannonball, from->position() + kGunDeck, sea);
  PlayEffect("shoot");
  // The flight time grows with the distance: ships 14 apart give 14 / 20 = 0.7 seconds.
  co_await HopTo(ball, target, 1.5f, Distance(ball->position(), target) / kCannonballSpeed);
  Destroy(ball);
  PlayEffect("boom", 0.6f);
  kit::Explosion(target);
}

}  // namespace vorby::learn::addition
