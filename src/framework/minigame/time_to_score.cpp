/*
 * A coroutine pays out the seconds left as points over many frames, while a card with a dial
 * counts them down. `StartFinish` comes first, so that neither the clock nor the pause menu can
 * interrupt the count. `EndGame` comes last, since the score refuses points after it.
 */
#include "framework/minigame/time_to_score.h"

#include "engine/core/numbers.h"
#include "framework/kit/bursts.h"
#include "framework/kit/hud.h"
#include "framework/minigame/generic_settings.h"
#include "framework/widgets/speech_handler.h"

namespace vorby {
namespace {

constexpr float kSecondsPerStep = 0.025f;
constexpr int kStepsPerSparkle = 8;
constexpr float kHandDegreesPerSecond = 6;

}  // namespace

void GenericTimeToScore::StartConvertingTimeToScore() {
  if (std::exchange(converting_, true)) return;
  GenericSettings::Current()->StartFinish();
  StartRoutine(StartEnd());
}

Routine GenericTimeToScore::StartEnd() {
  const Ref<GenericSettings> game = GenericSettings::Current();
  // The fraction is dropped: 12.9 seconds left pay for 12 steps.
  int time = static_cast<int>(game->timeCount);
  game->topBar->ShowClock(false);

  const Ref<Object> stopbox = kit::Overlay({}, "stopbox", Layer::Hud, 0.4f);
  stopbox->SetOrder(5);
  // The top bar stays bright, but a finished game must not be left by its buttons before the result is recorded.
  kit::Overlay(stopbox, "Blocker", Layer::Popup, 0);
  const Ref<Panel> card = kit::Card(stopbox, kStageCentre, {7, 8});
  card->Add<kit::PopsUp>();
  const Ref<Panel> dial = AddOval(card, {0, 1.1}, {4.4, 4.4}, kit::kCalm);
  dial->borderWidth = 0.3f;
  dial->borderColour = kit::kStop;
  const Ref<Object> hand = NewObject(dial, "Hand");
  AddPanel(hand, {0, 0.7}, {0.3, 1.7}, kit::kInk, 0.15f);
  const Ref<Label> text = AddLabel(card, TimeParse(time), {0, -2.5}, {.size = 14});

  co_await Seconds(1);
  // With 0 seconds left nothing is paid, yet the game still ends after both waits.
  for (float owed = 0; time > 0; co_await NextFrame()) {
    // Unspent time carries over, so the pace holds at any frame rate: a 0.06 second frame pays two
    // steps and leaves 0.01.
    for (owed += DeltaTime(); owed >= kSecondsPerStep && time > 0; owed -= kSecondsPerStep) {
      text->text = TimeParse(--time);
      // 15 seconds left give -90 degrees, a quarter turn.
      hand->SetLocalAngle(-time * kHandDegreesPerSecond);
      game->IncreaseScore(scoreIncreaseAmount);
      if (time % kStepsPerSparkle != 0) continue;
      kit::Sparkles(dial->position(), {.size = 2, .layer = Layer::Menu});
      PlayEffect("coin", 0.5f);
    }
  }
  co_await Seconds(2);
  Destroy(stopbox);
  game->EndGame();
}

}  // namespace vorby
