/*
 * Plays the maze frame by frame: update runs down the power timers, wakes guardians, moves
 * everyone and then acts on what Vorby touches. A right altar brings a new question to the altars
 * still active, a wrong one leaves the question standing with one altar fewer, and taking the last
 * has the board laid afresh. While frozen_ is set, update only refreshes the progress text.
 */
#include "story/meso/vada_revirav/controller.h"

#include <limits>

#include "engine/animation/tween.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"
#include "story/meso/vada_revirav/questions.h"

namespace vorby::meso::vada_revirav {
namespace {

constexpr int kAltarsToWin = 12;
constexpr int kPointsPerAltarInPlay = 20;
constexpr int kPenalty = 20, kSharedPenalty = 40;  ///< the second is divided by the altars in play
// One entry for each guardian. The lowest int wakes the first at any score, even a negative one.
constexpr int kWakingScores[] = {std::numeric_limits<int>::min(), 151, 501};

constexpr float kSlowestStep = 0.88888f, kFastestStep = 0.33333f;  ///< seconds a cell
constexpr float kFastestScore = 800, kFastestPowerScore = 1000;
constexpr float kPowerSeconds = 5, kPowerUpShare = 0.5f, kPowerDownShare = 0.9f;
constexpr float kPelletReach = 0.24f * kCellSize, kTouchReach = 0.5f * kCellSize;
constexpr float kCurtainSeconds = 0.35f;
enum Step { kSteer, kFindAltar, kTakeThemAll };

}  // namespace

void VorbyManSettings::Start() {
  story::TaskGame::Start();
  NewBoard();
  WakeGuardians();
}

void VorbyManSettings::NewBoard() {
  for (const Ref<Node>& pellet : pellets) pellet->SetActive(true);
  for (const Ref<Altar>& altar : altars) altar->SetActive(true);
  for (size_t i = 0; i < security.size(); ++i) security[i]->ReturnTo(kGuardianStarts[i]);
  player->AppearOn(kVorbyStart);
  // Comes after the altars are switched on, as only active ones are given numbers.
  NewQuestion();
}

std::vector<Ref<Altar>> VorbyManSettings::AltarsInPlay() const {
  std::vector<Ref<Altar>> inPlay = altars;
  std::erase_if(inPlay, [](const Ref<Altar>& altar) { return !altar->active(); });
  return inPlay;
}

void VorbyManSettings::NewQuestion() {
  const story::NumberProblem problem =
      hasTask() ? SpawnEasyMultQuestion() : GenerateQuestion(scoreCount, correct_, Random());
  questionText->text = problem.text;
  answer_ = problem.answer;
  std::vector<Ref<Altar>> inPlay = AltarsInPlay();
  Random().Shuffle(inPlay);
  for (size_t i = 0; i < inPlay.size(); ++i) {
    // The answer goes to the first of the shuffled altars, so one altar in play always carries it;
    // problem.wrong must hold a number for each of the others.
    inPlay[i]->number = i == 0 ? answer_ : problem.wrong[i - 1];
    inPlay[i]->label->text = std::to_string(inPlay[i]->number);
  }
}

void VorbyManSettings::update() {
  progress->text = fmt::format("{}/{}", correct_, kAltarsToWin);
  if (!playing() || frozen_) return;
  powerUpLeft_ -= DeltaTime();
  powerDownLeft_ -= DeltaTime();
  WakeGuardians();
  MoveEveryone();
  MeetThings();
}

void VorbyManSettings::WakeGuardians() {
  for (size_t i = 0; i < security.size(); ++i) {
    if (!security[i]->awake() && scoreCount >= kWakingScores[i]) security[i]->Wake();
  }
}

float VorbyManSettings::SecondsPerCell(float topScore) const {
  // At 400 points with a top of 800 this is halfway, about 0.61 seconds; a negative score stays at
  // the slowest step.
  return Lerp(kSlowestStep, kFastestStep, Clamp01(scoreCount / topScore));
}

Tactic VorbyManSettings::TacticOf(int guardian) const {
  if (powerUpLeft_ > 0) return Tactic::Flee;
  // Unless they flee, guardian 0 never hunts, 1 does at any distance, and 2 only beyond three
  // cells: at exactly three it wanders.
  const bool far = CellsBetween(security[guardian]->cell(), player->cell()) > kNear;
  return guardian == 1 || (guardian == 2 && far) ? Tactic::Hunt : Tactic::Wander;
}

void VorbyManSettings::MoveEveryone() {
  const float usual = SecondsPerCell(kFastestScore), powered = SecondsPerCell(kFastestPowerScore);
  player->Walk(powerUpLeft_ > 0 ? powered * kPowerUpShare : usual);
  if (player->cell() != kVorbyStart) tutorial->ChangeStage(kFindAltar);
  const float guardianStep = powerDownLeft_ > 0 ? powered * kPowerDownShare : usual;
  for (int i = 0; i < std::ssize(security); ++i) {
    if (security[i]->awake()) security[i]->Patrol(TacticOf(i), player->cell(), guardianStep);
  }
}

void VorbyManSettings::MeetThings() {
  const Vec3 here = player->position();
  const auto touches = [here](Ref<Node> thing, float reach) {
    return thing->active() && Distance(thing->position(), here) < reach;
  };
  for (const Ref<Node>& pellet : pellets) {
    if (!touches(pellet, kPelletReach)) continue;
    pellet->SetActive(false);
    PlayEffect("pick-up", 0.3f);
    IncreaseScore(1);
  }
  for (const Ref<Altar>& altar : altars) {
    // Stops after one altar or guardian, because meeting it may change the question or move Vorby,
    // and then the position in here would be out of date.
    if (touches(altar, kTouchReach)) return TakeAltar(*altar);
  }
  for (const Ref<Security>& guardian : security) {
    if (guardian->awake() && touches(guardian, kTouchReach)) return powerUpLeft_ > 0 ? guardian->Stun() : Caught();
  }
}

void VorbyManSettings::TakeAltar(Altar& altar) {
  // Counted while this altar is still active, so it is at least 1 and can divide the penalty.
  const int inPlay = static_cast<int>(AltarsInPlay().size());
  const bool right = altar.number == answer_;
  altar.SetActive(false);
  RecordAnswer(altar.number);
  NewChallenge(right);
  GiveFeedback(altar.position(), right);
  // With four in play a right answer earns 80 and a wrong one costs 20 + 40 / 4 = 30; with two, it
  // is 40 either way.
  IncreaseScore(right ? kPointsPerAltarInPlay * inPlay : -(kPenalty + kSharedPenalty / inPlay));
  (right ? powerUpLeft_ : powerDownLeft_) = kPowerSeconds;
  if (!right) return;

  PlayEffect("power-up");
  tutorial->ChangeStage(kTakeThemAll);
  // Tested before the check for the last altar, so that a win on that one does not lay a new
  // board.
  if (++correct_ == kAltarsToWin) {
    frozen_ = true;
    player->figure->Loop(kit::Move::Cheer);
    timeToScore->StartConvertingTimeToScore();
  } else if (inPlay == 1) {
    StartRoutine(ResetBoard());
  } else {
    NewQuestion();
  }
}

void VorbyManSettings::Caught() {
  kit::Puff(player->position());
  PlayEffect("teleport");
  std::vector<Cell> guardians;
  for (const Ref<Security>& guardian : security) {
    if (guardian->awake()) guardians.push_back(guardian->cell());
  }
  player->AppearOn(AvaliableSpawn(guardians, Random()));
  teleports->RemoveLife();
}

Routine VorbyManSettings::ResetBoard() {
  // Holds the power timers too, so the time won with the last altar is not spent behind the
  // curtain.
  frozen_ = true;
  tutorial->Finish();
  PlayEffect("level-up");
  co_await FadeTo(curtain, 1, kCurtainSeconds);
  NewBoard();
  co_await FadeTo(curtain, 0, kCurtainSeconds);
  frozen_ = false;
}

}  // namespace vorby::meso::vada_revirav
