#include "story/learn/multiplication/controller.h"

#include "framework/kit/bursts.h"
#include "framework/motion/travel.h"
#include "framework/widgets/speech_handler.h"
#include "service/current_game.h"
#include "service/game_choice.h"
#include "story/learn/shell.h"

namespace vorby::learn::multiplication {
namespace {

constexpr float kBatSpeed = 10, kSpearSpeed = 20;
constexpr float kVanishSeconds = 0.25f;
constexpr Vec2 kAboveRelic{0, 3.3};

}  // namespace

FourRoundsMesoSettings::FourRoundsMesoSettings()
    : FactGame({.progress = "{} of {} Multiplication Facts Recalled",
                .timesAgainstTheClock = 3,
                .countsWrongAgainstTheClock = false,
                .zeroCanLead = false}) {}

std::vector<Fact> FourRoundsMesoSettings::FactsToLearn() const {
  const GameChoice* save = MenuChoices();
  return save ? MultiplicationFacts(save->LearnMultNumber, save->LearnMultLevel) : MultiplicationFacts(1, "lower");
}

Routine FourRoundsMesoSettings::Approach() {
  batSpawned_ = Instantiate(bat, rounds[round].art);
  co_await FlyTo(batSpawned_, RelicUnderAttack()->position().xy() + kAboveRelic, kBatSpeed);
  ShowQuestion();
}

Routine FourRoundsMesoSettings::Strike(bool correct) {
  if (allAsked()) co_return;
  if (correct) co_await ThrowSpear();
  kit::Puff(batSpawned_->position());
  Destroy(batSpawned_);
  PlayEffect(correct ? "pop" : "shatter");
  co_await Seconds(kVanishSeconds);
  if (correct) co_return;
  RelicUnderAttack()->picture = RelicSprites[hits_ % RelicSprites.size()];
  ++hits_;
}

Routine FourRoundsMesoSettings::ThrowSpear() {
  const Ref<Object> thrown = Instantiate(spear, rounds[round].art);
  const Vec2 target = batSpawned_->position().xy();
  thrown->SetAngle(AngleOf(target - thrown->position().xy()));
  PlayEffect("whoosh");
  co_await FlyTo(thrown, target, kSpearSpeed);
  Destroy(thrown);
}

}  // namespace vorby::learn::multiplication
