/*
 * Runs the game from frame to frame: update() moves the formation, flies the birds and then turns
 * the cannon. NewQuestion sets `right_` and `labels_`, and SpawnBirds starts a routine that deals
 * the labels out and sends the flock in. A net's hit calls Catch, then CheckAnswer, which on a
 * right label asks the next question and spawns again. `flight` says where a bird is heading, and
 * Arrived picks what follows. `direction_` is 0 whenever the flock isn't marching, which also
 * holds fire.
 */
#include "story/radazoz/vovoro_zedezevorir/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "service/current_game.h"
#include "texts/units.h"

namespace vorby::radazoz::vovoro_zedezevorir {
namespace {

constexpr float kNextFlockAfter = 3;  ///< seconds after a right answer
constexpr float kFireCoolDown = 0.5f;
constexpr float kNetSpeed = 24;      ///< units a second
constexpr float kArrival = 0.5f;     ///< units from the target
constexpr float kCatchReach = 1.5f;  ///< from a bird or its number
constexpr float kSignFall = 5;       ///< units a second
/// Where the birds wait out of sight, their signs hanging below them: above the top of the tallest screen.
constexpr float kExitHeight = kFullestScreen.max.y + 3.5f;
constexpr char kShot[] = "audio/effects/shoot";

/// A label's number: hundredths for a decimal.
int ValueOf(const std::string& label) {
  if (label.find('.') == std::string::npos) return ParseInt(Replace(label, ",", "")).value_or(0);
  // Rounding matters: 0.29 * 100 comes out just below 29, and a plain cast would make it 28.
  return static_cast<int>(std::lround(std::stod(label) * 100));
}

}  // namespace

void L1S1Settings::Start() {
  story::TaskGame::Start();
  source_ = additions_.Choose(hasTask() ? WorksheetTopicKey() : "", storedText);
  for (const Ref<Label>& place : _questionDisplays) place->SetActive(source_ == QuestionSource::OwnRules);
  _operatorText->SetActive(source_ == QuestionSource::OwnRules);
  _equalsText->SetActive(source_ == QuestionSource::OwnRules);
  question->SetActive(source_ != QuestionSource::OwnRules);
  NewQuestion();
  SpawnBirds(0);
}

void L1S1Settings::Begin() {
  // A later Begin goes to the base class alone, so the tutorial isn't sent back to its first
  // stage.
  if (began) return story::TaskGame::Begin();
  story::TaskGame::Begin();
  if (tutorial) tutorial->ChangeStage(0);
}

void L1S1Settings::NewQuestion() {
  if (source_ == QuestionSource::OwnRules) {
    bond_ = SetNumbers(Random().Between(1, 5), bond_.isPositive, scoreCount, _points[0]);
    const int* sum = bond_.sum;
    _operatorText->text = bond_.isPositive ? "+" : "−";
    const std::string shown[] = {bond_.isPositive ? "?" : WithCommas(sum[0]), WithCommas(sum[1]),
                                 bond_.isPositive ? WithCommas(sum[2]) : "?"};
    for (int i = 0; i < 3; ++i) _questionDisplays[i]->text = NumberMarks(shown[i]);
    speaker->SetMessage(
        NumberMarks(fmt::format("{} {} {} = {}", shown[0], bond_.isPositive ? "+" : "-", shown[1], shown[2])));
    // CheckAnswer compares text, so this must be written the way BondLabels writes its labels,
    // commas included.
    right_ = WithCommas(bond_.answer());
    labels_ = BondLabels(bond_, Random().Range(0, kBirds), Random());
    return;
  }
  if (source_ == QuestionSource::Multiplication) {
    const story::NumberProblem problem = SpawnEasyMultQuestion();
    asked_ = {.text = problem.text, .answer = problem.answer, .wrong = problem.wrong};
  } else {
    asked_ = additions_.Next();
    Asked(asked_.topicKey, {asked_.text, asked_.answer});
  }
  question->text = NumberMarks(asked_.text);
  speaker->label = question;
  right_ = asked_.Label(asked_.answer);
  labels_ = asked_.Options(kBirds, Random());
  Random().Shuffle(labels_);
}

void L1S1Settings::SpawnBirds(float delay) {
  log::Debug("SPAWN BIRDS CALLED");
  for (const Ref<BirdAi>& bird : birds) {
    bird->Active = false;
    bird->SetParent({});
    bird->flight = BirdAi::Flight::Away;
    bird->target = ExitAbove(bird->position());
  }
  direction_ = 0;
  // Until the last bird is in its slot, this makes birds that reach the exit wait there instead of
  // coming back.
  spawning_ = true;
  StartRoutine(WaitToSpawnBirds(delay));
}

Routine L1S1Settings::WaitToSpawnBirds(float delay) {
  co_await Seconds(delay);
  BirdMovement->SetPosition({16, StartHeight, 0});
  currentY_ = StartHeight;
  stepping_ = false;
  speed_ = Speed;
  float widestSign = 0;
  // The signs are written in a pass of their own, because the spacing needs the widest of them
  // before a slot is placed.
  for (size_t i = 0; i < birds.size(); ++i) {
    const Ref<BirdAi> bird = birds[i];
    bird->answer = labels_[i % labels_.size()];
    widestSign = std::max(widestSign, bird->sign.Write(NumberMarks(bird->answer)));
  }
  // Long numbers' signs spread the flock out, so that they keep apart. Each bird comes straight down to its slot from
  // above it, so that no two signs cross on the way in.
  const float spacing = std::max(kSlotSpacing, widestSign + kGapBetweenSigns);
  // A widest sign of 4.2 gives a spacing of 4.6, with the outer slots 9.2 either side of the
  // centre; one of 2.7 keeps the usual 3.6.
  for (int i = 0; i < std::ssize(birds); ++i) {
    const Ref<BirdAi> bird = birds[i];
    bird->slot->SetLocalPosition({SlotX(i, spacing), 0, 0});
    bird->SetPosition(ExitAbove(bird->slot->position()));
    bird->board->SetActive(true);
    bird->flight = BirdAi::Flight::ToSlot;
  }
}

Vec3 L1S1Settings::ExitAbove(Vec3 place) { return {place.x, kExitHeight, 0}; }

void L1S1Settings::update() {
  story::TaskGame::update();
  const float seconds = DeltaTime();
  fireCoolDown_ = std::max(0.f, fireCoolDown_ - seconds);
  MoveFormation(seconds);
  FlyBirds(seconds);
  const Vec3 aim = Crosshair->position();
  Crosshair->SetPosition({aim.x, BirdMovement->position().y, 0});
  const Vec2 along = (Crosshair->position() - CannonBarrel->position()).xy();
  // Turns radians into degrees. The barrel is drawn pointing up, so an aim straight up, at 90
  // degrees, must give 0.
  CannonBarrel->SetAngle(std::atan2(along.y, along.x) * 57.29578f - 90);
}

void L1S1Settings::MoveFormation(float seconds) {
  if (direction_ == 0 || ending_) return;
  Vec3 place = BirdMovement->position();
  place.x += speed_ * static_cast<float>(direction_) * seconds;
  float left = place.x, right = place.x;
  for (const Ref<BirdAi>& bird : birds) {
    left = std::min(left, bird->slot->position().x);
    right = std::max(right, bird->slot->position().x);
  }
  // Only the side that the flock is heading for is tested, so it doesn't turn again while still
  // past the limit it has just met.
  if ((direction_ < 0 && left < _xLeftLimit) || (direction_ > 0 && right > _xRightLimit)) {
    direction_ = -direction_;
    stepping_ = true;
    // From 11.2 in steps of 1.2 the flock is at 5.2 after five turns and at 4 after the sixth,
    // below the beach at 5. `currentY_` changes only when a step ends, so a turn during a step
    // keeps the same target.
    stepTarget_ = currentY_ - Height;
    speed_ *= Multiplier;
  }
  if (stepping_) {
    place.y = std::max(stepTarget_, place.y - 4 * speed_ * seconds);
    if (place.y <= stepTarget_) {
      stepping_ = false;
      currentY_ = place.y;
    }
  }
  BirdMovement->SetPosition(place);
  if (!stepping_ && currentY_ < EndHeight) EndGameEvent();
}

void L1S1Settings::FlyBirds(float seconds) {
  // A bird coming back to a marching flock must outrun its slot, so its pace grows with the
  // flock's speed: 6.4 at the starting 1.6.
  const float pace = direction_ != 0 ? 4 * speed_ : 2;
  for (const Ref<BirdAi>& bird : birds) {
    if (bird->flight == BirdAi::Flight::None) continue;
    if (bird->flight == BirdAi::Flight::ToSlot) bird->target = bird->slot->position();
    if (bird->flight == BirdAi::Flight::ToChest) bird->target = _treasureChest->position();
    const Vec3 now = bird->position();
    const float t = std::clamp(pace * seconds, 0.f, 1.f);
    Vec3 next = now + (bird->target - now) * t;
    // A share of the distance left shrinks as the bird gets near; up to one more unit a second
    // makes it arrive.
    next = {MoveTowards(next.xy(), bird->target.xy(), seconds), 0};
    bird->SetPosition(next);
    if (Length((bird->target - next).xy()) <= kArrival) Arrived(bird);
  }
}

void L1S1Settings::Arrived(Ref<BirdAi> bird) {
  switch (bird->flight) {
    case BirdAi::Flight::ToSlot: {
      bird->SetParent(bird->slot, false);
      bird->SetLocalPosition({});
      bird->flight = BirdAi::Flight::None;
      bird->Active = true;
      bird->board->SetActive(true);
      const bool allIn =
          std::all_of(birds.begin(), birds.end(), [](const Ref<BirdAi>& other) { return other->Active; });
      // Only a new flock sets off here; a netted bird that returns leaves the direction alone.
      if (spawning_ && allIn) {
        spawning_ = false;
        direction_ = Decor().Chance() ? 1 : -1;
      }
      break;
    }
    case BirdAi::Flight::Away:
      // A bird that was netted by mistake comes back to its place with its number; the others wait off screen.
      bird->flight =
          !spawning_ && !ending_ && !bird->sign.number->text.empty() ? BirdAi::Flight::ToSlot : BirdAi::Flight::None;
      break;
    case BirdAi::Flight::ToChest:
      // The chest hangs on the bird from here and is carried off with it, and the game ends only
      // once the bird nears the exit.
      _treasureChest->SetParent(bird);
      bird->flight = BirdAi::Flight::OffWithTheChest;
      bird->target = ExitAbove(bird->position());
      break;
    case BirdAi::Flight::OffWithTheChest:
      bird->flight = BirdAi::Flight::None;
      log::Debug("{} Got the treasure, Game has ended!", bird->object()->name());
      EndGame();
      break;
    case BirdAi::Flight::None:
      break;
  }
}

void L1S1Settings::EndGameEvent() {
  ending_ = true;
  direction_ = 0;
  Ref<BirdAi> thief;
  for (const Ref<BirdAi>& bird : birds) {
    if (bird->Active && bird->answer == right_ && !thief) thief = bird;
  }
  // EndGame is reached only through a thief, so one is chosen even if no active bird has the
  // answer.
  if (!thief) thief = birds.front();
  for (const Ref<BirdAi>& bird : birds) {
    bird->Active = false;
    bird->board->SetActive(false);
    bird->SetParent({});
    bird->flight = bird == thief ? BirdAi::Flight::ToChest : BirdAi::Flight::Away;
    bird->target = ExitAbove(bird->position());
  }
}

void L1S1Settings::AimAt(float x) {
  if (!playing()) return;
  Crosshair->SetPosition({std::clamp(x, _xLeftLimit, _xRightLimit), Crosshair->position().y, 0});
  if (tutorial) tutorial->ChangeStage(1);
}

void L1S1Settings::FireNet() {
  if (!playing() || fireCoolDown_ > 0 || ending_ || direction_ == 0) return;
  const Ref<Object> net = Instantiate(netTemplate);
  net->SetPosition(CannonBarrel->position());
  const Ref<NetMovement> movement = net->Get<NetMovement>();
  movement->settings = Ref<L1S1Settings>(this);
  // The direction is fixed at firing. In its one second of life a net goes 24 units, and the
  // farthest aim from the cannon, 13 across and 8 up, is about 15.
  movement->velocity = {Normalised((Crosshair->position() - CannonBarrel->position()).xy()) * kNetSpeed, 0};
  fireCoolDown_ = kFireCoolDown;
  PlayOneShot(kShot);
  if (tutorial) tutorial->ChangeStage(2);
}

void L1S1Settings::Catch(Ref<BirdAi> bird) {
  const std::string label = bird->answer;
  bird->Active = false;
  const Ref<Label> falling =
      AddLabel({}, bird->sign.number->text, bird->sign.number->position(), {.size = 11, .colour = kWhite});
  falling->object()->Add<Signs>();
  Destroy(falling->object(), 2);
  bird->board->SetActive(false);
  bird->SetParent({});
  bird->flight = BirdAi::Flight::Away;
  bird->target = ExitAbove(bird->position());
  // The bird is already on its way out here: after a wrong label Arrived brings it back, and after
  // a right one SpawnBirds keeps the flock off.
  CheckAnswer(label);
}

void L1S1Settings::CheckAnswer(const std::string& label) {
  const bool right = label == right_;
  if (source_ != QuestionSource::OwnRules) RecordAnswer(ValueOf(label), label);
  GiveFeedback({16, 9, 0}, right);
  NewChallenge(right);
  IncreaseScore(_points[right ? 0 : 1]);
  if (vorby) vorby->Play(right ? kit::Move::Cheer : kit::Move::Sad);
  if (!right) return;
  // Turned before NewQuestion, so that "? + b = c" and "a - b = ?" take turns. A wrong answer has
  // returned above and leaves the question standing.
  bond_.isPositive = !bond_.isPositive;
  NewQuestion();
  SpawnBirds(kNextFlockAfter);
}

void NetMovement::Update() {
  const float seconds = DeltaTime();
  SetPosition(position() + velocity * seconds);
  life -= seconds;
  if (life <= 0) return Destroy(object());
  for (const Ref<BirdAi>& bird : settings->birds) {
    if (!bird->Active || bird->sign.number->text.empty()) continue;
    const float reach = std::min(Length((bird->position() - position()).xy()),
                                 Length((bird->sign.number->position() - position()).xy()));
    if (reach < kCatchReach) {
      settings->Catch(bird);
      // Stopping here keeps one net to one bird, the first in flock order if two are within reach.
      return Destroy(object());
    }
  }
}

// Catch gives the number two seconds, so it drops about 10 units before it goes.
void Signs::Update() { SetPosition(position() - Vec3{0, kSignFall * DeltaTime(), 0}); }

void AimArea::Aim() { settings->AimAt(PointerAt(object()).x); }

}  // namespace vorby::radazoz::vovoro_zedezevorir
