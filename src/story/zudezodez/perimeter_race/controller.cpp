#include "story/zudezodez/perimeter_race/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "framework/effects/generic_pulse.h"
#include "framework/kit/bursts.h"
#include "framework/kit/palette.h"
#include "framework/widgets/speech_handler.h"
#include "texts/plural.h"
#include "texts/text_reader.h"

namespace vorby::zudezodez::perimeter_race {
namespace {

/// Two positions closer than this are the same.
constexpr float kSamePlace = 9.99999944e-11f;
/// Vorby's chariot goes at half the speed that its horse's hunger gives.
constexpr float kPlayerPace = 0.5f;
/// How often the horse gets hungrier, and by how much: less while it stands at a corner.
constexpr float kHungerSeconds = 0.55f, kHungerWhileDriving = 1, kHungerWhileWaiting = 0.6f;
constexpr float kLapChangeSeconds = 1.5f;
/// A rival's speed changes every frame: up to this much faster or slower, and a little faster each lap.
constexpr float kMostFaster = 2.5f, kMostSlower = 3.5f, kFasterEachLap = 1 / 2.5f, kSlowest = 0.01f;
/// Once Vorby has finished, the others go this many times faster.
constexpr float kHurryAfterVorby = 3;
/// The smallest that a rival's chariot is drawn, against Vorby's.
constexpr float kLeastChariotSize = 0.55f;
/// A wrong answer costs this share of a right one's points.
constexpr float kWrongShare = 2.5f;
/// The potatoes' jump for joy: how much they grow, and how fast.
/// The first steps' stages, as the scene lays them out.
enum Stage { kFeedStage = 1, kAddStage, kPerimeterStage, kDoneStage };
constexpr float kJumpGrowth = 1.15f, kJumpRateLow = 1.6f, kJumpRateHigh = 1.8f, kJumpFall = 0.05f;

bool SamePlace(Vec3 a, Vec3 b) {
  const Vec3 gap = a - b;
  return Dot(gap, gap) < kSamePlace;
}

}  // namespace

// The side labels.

void Edge::SetText() {
  if (!label) return;
  label->text = SideLabel(edgeLength, centimetres, audioStage);
  // Inside its sign with a margin, a little smaller where a language writes the length wider.
  if (back) {
    constexpr float kMargin = 0.5f;
    label->box = {back->size.x - kMargin, 0};
    label->wrap = false;
    label->minFontSize = 5.6f;
  }
}

void Edge::SetAsked(bool asked) {
  if (!label) return;
  if (back) back->colour = asked ? kit::kAttention : kit::kPaper;
  label->object()->parent()->SetLocalScale(asked ? 1.2f : 1.f);
}

// What both chariots share.

Vec3 Chariot::Corner(int k) const { return racetrack->nodeList.at(k % corners())->position(); }

void Chariot::FaceTarget(Vec3 target) {
  // The horse faces the way that it goes; up and down the track it keeps the side that it last faced.
  const float across = target.x - position().x;
  if (!look || std::abs(across) < 0.01f) return;
  look->SetLocalScale({across < 0 ? -1.f : 1.f, 1, 1});
}

bool Chariot::NextCorner() {
  nodeId += 1;
  const bool finishLine = nodeId == corners();
  if (nodeId < corners() - 1) {
    nextNode = racetrack->nodeList[nodeId + 1];
  } else if (finishLine) {
    nodeId = 0;
    nextNode = racetrack->nodeList[1];
  } else {
    nextNode = racetrack->nodeList[0];
  }
  FaceTarget(nextNode->position());
  return finishLine;
}

void Chariot::PlaceOn(Ref<Rework_Track> track) {
  racetrack = track;
  racing = true;
  // A rival's chariot is drawn smaller on its smaller track, though never too small to see who drives it.
  SetLocalScale(std::max(track->scale, kLeastChariotSize));
  nodeId = 0;
  const Vec3 start = Corner(0);
  SetPosition({start.x, start.y, position().z});
  nextNode = racetrack->nodeList[1];
  FaceTarget(nextNode->position());
  log::Debug("Setup Chariot {}", object()->name());
}

// Vorby's chariot.

void Rework_PlayerChariot::SetupChariot(Ref<Rework_Track> track) {
  lap = 1;
  startSpeed = startSpeed > 0 ? startSpeed : speed;
  answeringQuestion = true;
  atCorner = true;
  PlaceOn(track);
  // What the horse has left from the last race it keeps.
  StopRoutine("Hunger");
  StartRoutine(Hunger(), "Hunger");
  UpdateHungerDisplay();
}

Routine Rework_PlayerChariot::Hunger() {
  while (true) {
    if (!racing) {
      speed = startSpeed;
      if (driver) driver->Play(kit::Move::Idle);
      co_return;
    }
    hunger = std::max(hunger - (answeringQuestion ? kHungerWhileWaiting : kHungerWhileDriving), 0.f);
    speed = startSpeed * hunger;
    UpdateHungerDisplay();
    co_await Seconds(kHungerSeconds);
  }
}

void Rework_PlayerChariot::Feed() {
  const Ref<GenericSettings> game = GenericSettings::Current();
  if (!racing || (game && !game->playing())) return;
  hunger += 1;
  speed = startSpeed * hunger;
  UpdateHungerDisplay();
  PlayEffect("eat", 0.4f, 1.1f);
}

void Rework_PlayerChariot::UpdateHungerDisplay() {
  if (hungerBar) hungerBar->SetShare(std::min(hunger / kFullHunger, 1.f));
}

Routine Rework_PlayerChariot::ChariotAI() {
  answeringQuestion = false;
  atCorner = false;
  nextNode = racetrack->nodeList[nodeId + 1 < corners() ? nodeId + 1 : 0];
  if (driver) driver->Play(kit::Move::Walk);
  while (racing) {
    const Vec3 target = nextNode->position();
    FaceTarget(target);
    const Vec3 here = position();
    SetPosition(MoveTowards(here, {target.x, target.y, here.z}, speed * kPlayerPace * DeltaTime()));
    if (SamePlace(position().xy(), target.xy())) {
      NextNode();
      race->ReachedNode();
      answeringQuestion = true;
      if (driver) driver->Play(kit::Move::Idle);
      co_return;
    }
    co_await NextFrame();
  }
}

void Rework_PlayerChariot::NextNode() {
  log::Debug("NextNode");
  if (NextCorner()) {
    lap += 1;
    race->SetLapText();
    PlayEffect("chime", 0.5f);
    if (lap == kLaps + 1) {
      race->FinishRace(object());
      racing = false;
      race->PlayerFinishRace();
    }
  }
}

void Rework_PlayerChariot::ListMessages(Messages& messages) const { messages.Add("Feed", &Rework_PlayerChariot::Feed); }

// The rivals.

void Rework_EnemyChariot::SetupChariot(Ref<Rework_Track> track) {
  startSpeed = startSpeed > 0 ? startSpeed : speed;
  hurry = 1;
  PlaceOn(track);
  StopAllRoutines();
  StartRoutine(ChariotAI(), "ChariotAI");
  StartRoutine(VaryingSpeed(), "VaryingSpeed");
}

Routine Rework_EnemyChariot::ChariotAI() {
  lap = 1;
  nextNode = racetrack->nodeList[nodeId + 1];
  if (driver) driver->Play(kit::Move::Walk);
  bool first = true;
  while (true) {
    if (!first && SamePlace(position().xy(), nextNode->position().xy()) && NextCorner() && ++lap == kLaps + 1) {
      if (racer == "Potato") PotatoesJump();
      racing = false;
      race->FinishRace(object());
    }
    first = false;
    if (!racing) break;
    const Vec3 target = nextNode->position(), here = position();
    FaceTarget(target);
    SetPosition(MoveTowards(here, {target.x, target.y, here.z}, speed * racetrack->scale * DeltaTime()));
    co_await NextFrame();
  }
  if (driver) driver->Play(kit::Move::Cheer);
}

Routine Rework_EnemyChariot::VaryingSpeed() {
  // Decoration's random source: the rivals' speeds never change which sides the pupil is asked about.
  while (racing) {
    speed = startSpeed + Decor().Real(0, kMostFaster) - Decor().Real(0, kMostSlower) + lap * kFasterEachLap;
    if (speed < 0) speed = kSlowest;
    speed *= hurry;
    co_await NextFrame();
  }
  speed = startSpeed;
}

void Rework_EnemyChariot::PotatoesJump() {
  log::Debug("PotatoesJump");
  if (potatoes.empty()) return;
  const Vec3 base = potatoes.front()->localScale();
  for (const Ref<Node>& potato : potatoes) StartRoutine(SinglePotatoJump(potato, base));
}

Routine Rework_EnemyChariot::SinglePotatoJump(Ref<Node> potato, Vec3 base) {
  const float rate = Decor().Real(kJumpRateLow, kJumpRateHigh);
  for (int jump = 0; jump < 2; ++jump) {
    for (float t = 0; t < 1; t += DeltaTime() * rate) {
      if (potato) potato->SetLocalScale(Lerp(base, base * kJumpGrowth, Clamp01(t)));
      co_await NextFrame();
    }
    for (float t = 0; t < 1; t += DeltaTime() * rate + kJumpFall) {
      if (potato) potato->SetLocalScale(Lerp(base * kJumpGrowth, base, Clamp01(t)));
      co_await NextFrame();
    }
  }
  if (potato) potato->SetLocalScale(base);
}

// The race.

void Rework_Race::Start() {
  tracksUsed.clear();
  modifierUsed.clear();
  StartNewRace();
}

std::string Rework_Race::Word(int paragraph) const { return TableText(words, 0, paragraph); }

void Rework_Race::StartNewRace() {
  paused = false;
  modifierUsed.clear();
  placement.clear();
  podiumSection->SetActive(false);
  if (topBox) topBox->SetActive(true);
  log::Debug("Start New Race");
  for (const Ref<Object>& track : tracks) track->SetActive(false);
  const int chosen = GetRandomTrack();
  const Ref<GenericSettings> game = GenericSettings::Current();
  if (game && game->reachedEndGame) return;
  const Ref<Object> track = tracks.at(chosen);
  track->SetActive(true);
  currentTracks.clear();
  for (int lane = 0; lane < 3; ++lane) {
    currentTracks.push_back(track->FindChild("Lane" + std::to_string(lane))->Get<Rework_Track>());
  }
  playerTrack = currentTracks[0];
  playerChariot->SetupChariot(currentTracks[0]);
  vezizodavChariot->SetupChariot(currentTracks[1]);
  potatoChariot->SetupChariot(currentTracks[2]);
  carrot->SetActive(false);
  ShowKeypad(true);
  SetupPlayerTrack();
  SetLapText();
}

int Rework_Race::GetRandomTrack() {
  while (tracksUsed.size() < tracks.size()) {
    const int drawn = Random().Index(tracks);
    if (std::find(tracksUsed.begin(), tracksUsed.end(), tracks[drawn]) != tracksUsed.end()) continue;
    tracksUsed.push_back(tracks[drawn]);
    return drawn;
  }
  // Every track has been raced.
  if (const Ref<GenericSettings> game = GenericSettings::Current()) game->EndGame();
  return 0;
}

int Rework_Race::GetRandomModifier() {
  if (playerChariot->lap > 2) return 0;
  return NextFactor(Random(), modifierUsed);
}

void Rework_Race::SetupPlayerTrack() {
  edgeLengths.clear();
  const int factor = playerChariot->lap == kLaps + 1 ? 0 : GetRandomModifier();
  for (const Ref<Edge>& edge : playerTrack->edges) {
    edge->edgeLength = factor * edge->edgeOriginalLength;
    edge->SetText();
    edgeLengths.push_back(edge->edgeLength);
  }
  SetDistanceTravelled();
  answerWanted = NumberText(edgeLengths.at(0));
  entry->SetAnswer(answerWanted);
  MarkAsked();
  log::Debug("a lap at {} times: {}", factor, answerWanted);
}

void Rework_Race::SetLapText() {
  lapText->text = Word(kLap) + " " + std::to_string(std::min(playerChariot->lap, kLaps)) + "/" + std::to_string(kLaps);
}

void Rework_Race::SetDistanceTravelled() {
  // The sides are whole lengths, so the distance is too.
  ShowDistance(static_cast<int>(std::lround(perimeter)));
}

void Rework_Race::ShowDistance(int whole) {
  shownDistance_ = whole;
  // The unit takes the form that follows the number.
  const NounForms unit = playerTrack->isCentimetres
                             ? NounForms{.singular = kCentimetre, .plural = kCentimetres, .more = kMoreCentimetres}
                             : NounForms{.singular = kMetre, .plural = kMetres, .more = kMoreMetres};
  // Nothing travelled yet says nothing, and the question stands alone in the card; once the race is run it asks no
  // more.
  const bool asking = playerChariot->lap <= kLaps;
  perimeterText->text = whole == 0 ? ""
                                   : Labelled(Word(changingLap_ ? kPerimeterHeading : kDistanceTravelled),
                                              CountedInWords(words, whole, unit));
  perimeterHeading->text = asking ? Word(kNextCorner) : "";
  // The card hangs from its top edge, as tall as its lines: the question in one line or two, as the language needs,
  // and the distance under it.
  constexpr float kMargin = 0.28f, kGap = 0.1f, kDistanceLine = 0.7f;
  const float question = asking ? perimeterHeading->localBounds().size().y : 0;
  const float distance = whole != 0 ? kDistanceLine : 0;
  const float height = question + distance + 2 * kMargin + (question > 0 && distance > 0 ? kGap : 0);
  perimeterHeading->SetLocalPosition({0, -kMargin - question / 2, 0});
  perimeterText->SetLocalPosition({0, kMargin + distance / 2 - height, 0});
  if (topCard) {
    topCard->size.y = height;
    topCard->SetLocalPosition({0, -height / 2, 0.02f});
  }
  if (topBox) topBox->SetActive(asking || whole != 0);
}

void Rework_Race::MarkAsked() {
  const bool asking = keypad->activeSelf() && !changingLap_;
  for (int k = 0; k < std::ssize(playerTrack->edges); ++k) {
    playerTrack->edges[k]->SetAsked(asking && k == playerChariot->nodeId);
  }
}

void Rework_Race::ShowKeypad(bool shown) {
  keypad->SetActive(shown);
  if (entry) entry->ResetValue();
}

void Rework_Race::Correct() {
  // Until the lap has changed, the answer to its last corner has been given.
  if (changingLap_ || !playerChariot->answeringQuestion) return;
  const Ref<GenericSettings> game = GenericSettings::Current();
  log::Debug("Correct");
  game->IncreaseScore(scoreToAdd);
  game->NewChallenge(true);
  const int corner = playerChariot->nodeId;
  perimeter += edgeLengths.at(corner);
  SetDistanceTravelled();
  if (corner == std::ssize(edgeLengths) - 1) {
    perimeter = 0;
    StartRoutine(NextLap(), "NextLap");
  } else {
    answerWanted = NumberText(perimeter + edgeLengths.at(corner + 1));
    playerChariot->StopRoutine("ChariotAI");
    playerChariot->StartRoutine(playerChariot->ChariotAI(), "ChariotAI");
    carrot->SetActive(true);
    ShowKeypad(false);
    AdvanceTutorial(tutorialStage_ >= kPerimeterStage ? kDoneStage : kFeedStage);
  }
  entry->SetAnswer(answerWanted);
  MarkAsked();
  game->GiveFeedback(feedbackPlace, true);
}

void Rework_Race::Wrong() {
  if (changingLap_ || !playerChariot->answeringQuestion) return;
  const Ref<GenericSettings> game = GenericSettings::Current();
  log::Debug("Wrong: {} for {}", entry->value, answerWanted);
  game->IncreaseScore(-static_cast<int>(scoreToAdd / kWrongShare));
  game->NewChallenge(false);
  game->GiveFeedback(feedbackPlace, false);
}

Routine Rework_Race::NextLap() {
  changingLap_ = true;
  MarkAsked();
  AdvanceTutorial(kPerimeterStage);
  // The lap's perimeter, under its own name.
  ShowDistance(shownDistance_);
  if (topBox) {
    const Ref<GenericPulse> pulse =
        topBox->Get<GenericPulse>() ? topBox->Get<GenericPulse>() : topBox->Add<GenericPulse>();
    pulse->destroy = false;
    pulse->PulseItem();
  }
  perimeterText->colour = kit::kGo.Darker(0.35f);
  PlayEffect("level-up", 0.5f);
  co_await Seconds(kLapChangeSeconds);
  perimeterText->colour = kit::kSoftText;
  playerChariot->StartRoutine(playerChariot->ChariotAI(), "ChariotAI");
  if (playerChariot->lap != kLaps + 1) {
    carrot->SetActive(true);
    ShowKeypad(false);
    SetDistanceTravelled();
    // After the third lap no lap follows: its sides keep their lengths while it drives the last one.
    if (playerChariot->lap < kLaps) SetupPlayerTrack();
  }
  playerChariot->hunger += Rework_PlayerChariot::kLapCarrots;
  playerChariot->UpdateHungerDisplay();
  changingLap_ = false;
}

void Rework_Race::ReachedNode() {
  carrot->SetActive(false);
  ShowKeypad(playerChariot->lap != kLaps + 1);
  playerChariot->atCorner = true;
  MarkAsked();
  if (tutorialStage_ == kFeedStage) AdvanceTutorial(kAddStage);
  log::Debug("at corner");
}

void Rework_Race::AdvanceTutorial(int stage) {
  if (!tut) return;
  while (tutorialStage_ < stage) tut->ChangeStage(++tutorialStage_);
}

void Rework_Race::FinishRace(Ref<Object> chariot) {
  placement.push_back(chariot);
  if (placement.size() == 3) EndRace();
}

void Rework_Race::PlayerFinishRace() {
  if (playerChariot->lap <= kLaps) return;
  carrot->SetActive(false);
  ShowKeypad(false);
  lapText->text = Word(kFinished);
  SetDistanceTravelled();
  for (const Ref<Rework_EnemyChariot>& rival : {vezizodavChariot, potatoChariot}) rival->hurry = kHurryAfterVorby;
}

void Rework_Race::EndRace() {
  StartRoutine(PauseGame(), "PauseGame");
  podiumSection->SetActive(true);
  if (topBox) topBox->SetActive(false);
  const Ref<GenericSettings> game = GenericSettings::Current();
  for (int place = 0; place < 3; ++place) {
    const Ref<Object> finisher = placement[place];
    const Ref<Chariot> chariot = finisher->Get<Chariot>();
    // The driver's picture stands on the step of its place.
    for (const Ref<Object>& picture : steps.at(place)->children()) {
      picture->SetActive(picture->name() == finisher->name());
    }
    if (finisher == playerChariot->object()) {
      game->IncreaseScore(kPlacePoints[place]);
      if (place == 0 && confetti) kit::Confetti(confetti->position());
      if (chariot->driver) chariot->driver->Play(place == 0 ? kit::Move::Cheer : kit::Move::Wave);
    }
  }
  PlayEffect("cheer", 0.6f);
}

Routine Rework_Race::PauseGame() {
  paused = true;
  const Ref<GenericSettings> game = GenericSettings::Current();
  const float held = game->timeCount;
  while (paused) {
    game->timeCount = held;
    co_await NextFrame();
  }
}

void Rework_Race::ListMessages(Messages& messages) const {
  messages.Add("Correct", &Rework_Race::Correct);
  messages.Add("Wrong", &Rework_Race::Wrong);
  messages.Add("StartNewRace", &Rework_Race::StartNewRace);
}

}  // namespace vorby::zudezodez::perimeter_race
