/*
 * Runs a level from its frozen start to its reported result. `Start` stops time and hides the
 * controls until `Begin` starts the game, after which each `Update` runs the countdown, the idle
 * check and then the level's own `update`. Score changes pass through `TakesPoints`, which refuses
 * them once `EndGame` has fixed the result.
 */
#include "framework/minigame/generic_settings.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/dates.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "framework/edition.h"
#include "framework/kit/hud.h"
#include "framework/kit/panels.h"
#include "framework/minigame/reset.h"
#include "framework/page/network_manager.h"
#include "framework/widgets/speech_handler.h"

namespace vorby {

Ref<GenericSettings> GenericSettings::Current() {
  const Ref<Object> player = Find("Player");
  return player ? player->Get<GenericSettings>() : Ref<GenericSettings>();
}

void GenericSettings::Start() {
  SetTimeScale(0);
  scoreCount = 0;
  // A `timeCount` of zero at this point means no time limit, so it must be set before Start. Such
  // a game has to be infinite too, or the first countdown would end it.
  untimed_ = timeCount == 0;
  infinite |= untimed_;
  ShowControls(false);
}

void GenericSettings::Begin() {
  // The first call starts the game; later ones only resume it.
  if (std::exchange(began, true)) return ContinueGame();
  StartGame();
}

void GenericSettings::StartGame() {
  started_ = true;
  audioQueue->Reset();
  topBar->SetScore(scoreCount);
  // The qualified name runs this version even where a subclass overrides it, so such an override
  // is not entered from here.
  GenericSettings::ContinueGame();
}

void GenericSettings::ContinueGame() {
  // Time spent in a menu must not count as idleness on return.
  idleSeconds_ = sinceInput_ = 0;
  SetTimeScale(1);
  ShowControls(true);
}

void GenericSettings::HelpMenu() {
  SetTimeScale(0);
  ShowControls(false);
  audioQueue->Reset();
}

void GenericSettings::ShowObjective() {
  for (const Ref<Node>& control : controls) {
    if (control) control->SetActive(false);
  }
}

void GenericSettings::ShowControls(bool shown) {
  topBar->SetActive(shown);
  for (const Ref<Node>& control : controls) {
    if (control) control->SetActive(shown);
  }
}

void GenericSettings::Update() {
  CountDown();
  WatchForIdleness();
  update();
}

void GenericSettings::CountDown() {
  if (started_) timeCount = std::max(0.f, timeCount - DeltaTime());
  // In learn mode `NewRound` sets `infinite`, so running out of time comes up once and play goes
  // on. The clamp above makes the test for exactly zero dependable.
  if (!infinite && timeCount == 0 && !reachedEndGame) learnMode ? NewRound() : EndGame();
  topBar->ShowTime(untimed_ ? std::nullopt : std::optional(static_cast<int>(timeCount)));
}

void GenericSettings::WatchForIdleness() {
  sinceInput_ = input::AnyActivity() ? 0 : sinceInput_ + DeltaTime();
  // Input clears both clocks, but an answer clears only this one.
  idleSeconds_ = sinceInput_ == 0 ? 0 : idleSeconds_ + DeltaTime();
  if (playing() && (idleSeconds_ > inactiveTime || input::WasHidden())) menu->Pause();
}

void GenericSettings::Answered() {
  // Answers count as activity only while real input is recent, so a level that scores by itself
  // still pauses. With an `inactiveTime` of 60 and an answer every second, that comes about 120
  // seconds after the last touch.
  if (sinceInput_ <= inactiveTime) idleSeconds_ = 0;
}

void GenericSettings::StartFinish() {
  finishing_ = true;
  // Keeps the countdown from ending the game while it finishes.
  infinite = true;
}

void GenericSettings::NewRound() { infinite = true; }
// Puts the game back on the clock. With `timeCount` still at zero, the next countdown treats time
// as up.
void GenericSettings::setTime() { infinite = untimed_ = false; }

void GenericSettings::GiveFeedback(Vec3 position, bool correct, bool playAudio) {
  audioQueue->Reset();
  Answered();
  kit::FeedbackMark({}, position, correct, playAudio);
}

bool GenericSettings::TakesPoints(int change) const {
  if (!reachedEndGame) return true;
  // Normal: what was thrown or counted before the end can land after it.
  log::Debug("{}: a change of {} to the score after the end is refused", LevelID, change);
  return false;
}

void GenericSettings::IncreaseScore(int newPoints) {
  if (!TakesPoints(newPoints)) return;
  // Counts as an answer even for 0 points, whereas `SetScore` does so only when the score changes.
  Answered();
  scoreCount = scoreCount + newPoints;
  topBar->AddToScore(scoreCount, newPoints);
}

void GenericSettings::SetScore(int score) {
  if (!TakesPoints(score - scoreCount)) return;
  if (score != scoreCount) Answered();
  scoreCount = score;
  topBar->SetScore(score);
}

void GenericSettings::AddPoints(int points) { SetScore(scoreCount + points); }

void GenericSettings::NewChallenge(bool success) {
  ++totalChallenges;
  Answered();
  if (success) ++successfulChallenges;
}

Ref<Label> GenericSettings::TextPopup(Vec3 position, std::string message, float seconds) {
  const Ref<Label> text = kit::Caption({}, position, std::move(message));
  text->SetLayer(Layer::Effects);
  text->Add<kit::PopsUp>();
  // With zero or less the label stays until the caller removes it.
  if (seconds > 0) Destroy(text, seconds);
  return text;
}

void GenericSettings::EndGame() {
  if (reachedEndGame) return;
  // Set before anything else, so that a repeated call returns at once and late points are refused.
  reachedEndGame = true;
  endScore = scoreCount;
  GenericSettings::HelpMenu();
  menu->ShowEnd(endScore);
  // A level inside a host page reports to that page instead.
  if (const auto page = MainCamera()->Get<NetworkManager>()) return page->SendScore(endScore);
  CurrentEdition().TakeResult({.levelId = LevelID,
                               .score = endScore,
                               .gems = GemsFor(endScore),
                               .learnMode = learnMode,
                               .answers = submission});
}

void GenericSettings::ListMessages(Messages& messages) const {
  messages.Add("Begin", &GenericSettings::Begin);
  messages.Add("StartGame", &GenericSettings::StartGame);
  messages.Add("ContinueGame", &GenericSettings::ContinueGame);
  messages.Add("HelpMenu", &GenericSettings::HelpMenu);
  messages.Add("EndGame", &GenericSettings::EndGame);
  messages.Add("ShowObjective", &GenericSettings::ShowObjective);
}

}  // namespace vorby
