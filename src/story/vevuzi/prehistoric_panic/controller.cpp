/*
 * Passes each bird round a loop shared by four components. The spawner's routine starts an idle
 * bird gliding; the bird tests its own distance to the net and, on a catch, marks the net full and
 * opens the question. A right answer flings it into the sky, while a bird that lands waits for its
 * mother; both ways end in a drop into the nest, where it is idle again. The net's birdInNet flag
 * ties the parts together: while it is set no other bird can be caught, Vorby cannot walk, and the
 * spawner slows the birds.
 */
#include "story/vevuzi/prehistoric_panic/controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "framework/kit/bursts.h"
#include "framework/minigame/generic_settings.h"
#include "framework/widgets/speech_handler.h"
#include "story/vevuzi/common/place_value_sheet.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::vevuzi::prehistoric_panic {
namespace {

/// How near the net a gliding bird must come to be caught, in units.
constexpr float kCatchReach = 1.3f;
/// While a bird is in the net the others all but stop.
constexpr float kFrozenSpeed = 0.05f;
// How far above its nest a returning bird is placed before it drops in.
constexpr float kNestDrop = 3;
constexpr Vec3 kFeedback{17, 8, 0};
// Counted for each catch: with 30 points for a right answer, wrong ones cost 15 each and at most
// 45 together.
constexpr int kWrongsThatCost = 3;
constexpr int kLandingCostFrom = 816, kLandingCost = 15;

Ref<GenericSettings> Controller() { return GenericSettings::Current(); }
// These look their objects up by name at each use and go straight on to the component, so the
// scene must keep objects of these names.
Ref<NetVorby> Net() { return Find("Vorby")->Get<NetVorby>(); }
Ref<EggManager> Spawner() { return Find("EggManager")->Get<EggManager>(); }

}  // namespace

// Birds.

void BabyBird::Start() {
  KeepNest();
  if (paper) paper->SetActive(false);
}

// Only the first call stores the place. DropHome calls it before it moves the bird, so a Start
// that runs later cannot mistake the raised position for the nest.
void BabyBird::KeepNest() {
  if (std::exchange(nestKept_, true)) return;
  nest_ = position();
}

void BabyBird::GlideDown(int score, bool wide, float fromX, float toX) {
  number = DrawBirdNumber(score, wide, number.unit, Random());
  targetPos = {Random().Real(fromX, toX), groundY, position().z};
  startPos_ = position();
  state_ = State::Gliding;
  if (paper) paper->SetActive(true);
  if (paperText) paperText->text = numbered ? NumberMarks(WithCommas(number.number)) : "?";
  if (look) look->Play(kit::Move::Jump);
  PlayEffect("whoosh", 0.3f);
}

bool BabyBird::ArcTowards(Vec3 to, float height) {
  const float x0 = startPos_.x, x1 = to.x, d = x1 - x0;
  // Speed is spent on x alone and the height follows from x, so a glide 12 units across at speed 3
  // takes 4 seconds however high its arc.
  const float nextX = MoveTowards(position().x, x1, speed * DeltaTime());
  if (std::abs(d) < 1e-4f) {
    SetPosition(MoveTowards(position(), to, speed * DeltaTime()));
  } else {
    const float t = std::clamp((nextX - x0) / d, 0.0f, 1.0f);
    // A parabola that is zero at both ends and equals height midway: from x 10 to 20, at 15, it is
    // height * 5 * -5 / -25. It divides by d squared, hence the separate branch for a d near zero.
    const float arc = height * (nextX - x0) * (nextX - x1) / (-0.25f * d * d);
    SetPosition({nextX, startPos_.y + (to.y - startPos_.y) * t + arc, position().z});
  }
  return std::abs(position().x - x1) < 1e-4f;
}

void BabyBird::Update() {
  switch (state_) {
    case State::Gliding: {
      const Ref<NetVorby> net = Net();
      // The first bird in reach sets birdInNet, which shuts out any other in the same frame. Only
      // a gliding bird gets here, so one just flung cannot be caught again on its way up.
      if (!net->birdInNet && Distance(position().xy(), net->dinoSpot->position().xy()) < kCatchReach) {
        state_ = State::Caught;
        if (paper) paper->SetActive(false);
        net->babyBird = Ref<BabyBird>(this);
        net->birdInNet = true;
        PlayEffect("pop", 0.6f);
        Find("QuestionManager")->Get<QuestionManager_Net>()->OpenQuestion(Ref<BabyBird>(this));
        return;
      }
      const bool arrived = ArcTowards(targetPos, arcHeight);
      // The arc is worked out from x and startPos_, not from the present height, so cutting it off
      // here does not bend the rest of the glide.
      if (position().y > ceiling) SetPosition({position().x, ceiling, position().z});
      if (arrived || position().y <= groundY) {
        state_ = State::Landed;
        if (paper) paper->SetActive(false);
        if (look) look->Play(kit::Move::Sad);
        PlayEffect("drop", 0.5f);
        if (Controller()->scoreCount >= kLandingCostFrom) Controller()->IncreaseScore(-kLandingCost);
        StartRoutine(PickedUp(), "PickupBird");
      }
      return;
    }
    case State::Caught:
      SetPosition({Net()->dinoSpot->position().x, Net()->dinoSpot->position().y, position().z});
      return;
    case State::FlyingAway:
      if (ArcTowards(flightDestination, flightArc_)) DropHome();
      return;
    case State::Dropping:
      // The spawner may have cut speed to almost nothing, so at least 3 is used here: the drop of
      // 3 units takes a second at most.
      SetPosition(MoveTowards(position(), nest_, std::max(speed, 3.0f) * DeltaTime()));
      if (Distance(position(), nest_) < 1e-4f) state_ = State::Idle;
      return;
    default:
      return;
  }
}

void BabyBird::ReleaseBird() {
  state_ = State::FlyingAway;
  // The flight's arc is measured from the net, so the start of the earlier glide must be replaced.
  startPos_ = position();
  // The inner max keeps the range's upper end from falling below 1 when arcHeight is small.
  flightArc_ = Random().Real(1, std::max(1.0f, arcHeight));
  flightDestination.x = Random().Real(18, 26);
  if (look) look->Play(kit::Move::Cheer);
}

void BabyBird::DropHome() {
  KeepNest();
  state_ = State::Dropping;
  SetPosition(nest_ + Vec3{0, kNestDrop, 0});
}

/// Its mother comes down from the sky, takes it in her feet, and carries it home.
Routine BabyBird::PickedUp() {
  state_ = State::Carried;
  co_await Seconds(0.6f);
  const Vec3 high = position() + Vec3{0, 20, 0};
  const Ref<Object> mother = InstantiateAt(motherbird, high);
  PlayEffect("whistle", 0.4f);
  while (mother->position().y > position().y + 1) {
    // Lerp closes in on its target without quite reaching it. The target is 0.9 above the bird and
    // the loop ends at 1, so she gets there; an offset of 1 or more could keep the loop running
    // for good. The min stops a slow frame from overshooting.
    mother->SetPosition(Lerp(mother->position(), position() + Vec3{0, 0.9f, 0}, std::min(1.0f, 2.4f * DeltaTime())));
    co_await NextFrame();
  }
  // Ends a unit short of the top for the same reason. Her pace does not use the bird's speed, so a
  // full net does not slow her.
  while (mother->position().y < high.y - 1) {
    mother->SetPosition(Lerp(mother->position(), high, std::min(1.0f, 1.2f * DeltaTime())));
    SetPosition(mother->position() - Vec3{0, 0.9f, 0});
    co_await NextFrame();
  }
  Destroy(mother);
  DropHome();
}

// The spawner.

void EggManager::Start() {
  for (size_t i = birdsAvailable; i < birds.size(); ++i) birds[i]->object()->SetActive(false);
  StartRoutine(BirdOverlord(), "BirdOverlord");
}

void EggManager::Update() {
  const bool busy = Net()->birdInNet;
  frozen_ = busy;
  for (const Ref<BabyBird>& bird : birds) {
    const bool held = bird->state() == BabyBird::State::Caught;
    // Written afresh each frame, so a speed set on a bird elsewhere does not last; change the
    // spawner's own speed instead.
    bird->speed = busy && !held ? kFrozenSpeed : speed;
    bird->arcHeight = arcHeight;
    if (bird->look) bird->look->speed = busy && !held ? kFrozenSpeed : 1;
  }
  if (!bigDifficulty_ && Controller()->scoreCount >= bigDifficultyScore) {
    // Set once and never cleared, so the extra birds stay even if the score falls back below the
    // limit.
    bigDifficulty_ = true;
    for (size_t i = birdsAvailable; i < birds.size(); ++i) {
      birds[i]->object()->SetActive(true);
      birds[i]->DropHome();
    }
    birdsAvailable = static_cast<int>(birds.size());
  }
}

Routine EggManager::BirdOverlord() {
  while (true) {
    // A pause holds the birds back, and the loop goes on when play does.
    while (!Controller()->playing()) co_await NextFrame();
    // Looked at only between waits. If the delay runs out while the net is full, the next bird
    // leaves as soon as it is empty, without a further delay.
    if (frozen_) {
      co_await NextFrame();
      continue;
    }
    Release();
    co_await Seconds(spawnDelay);
  }
}

void EggManager::Release() {
  std::vector<Ref<BabyBird>> free;
  for (int i = 0; i < birdsAvailable && i < static_cast<int>(birds.size()); ++i) {
    if (birds[i]->idle()) free.push_back(birds[i]);
  }
  // With no bird idle the turn is lost, and the next try comes after another full spawnDelay.
  if (free.empty()) return;
  Random().Pick(free)->GlideDown(Controller()->scoreCount, wideNumbers, fromX, toX);
}

void EggManager::ReduceSpawnDelay() {
  speed = std::min(maxSpeed, speed + 0.25f);
  spawnDelay -= 0.5f;
  if (spawnDelay <= 0) spawnDelay = 1;
  arcHeight = std::min(maxArcHeight, arcHeight + 0.1f);
  // Cuts short the wait now running, which still has the old delay. The new routine starts with a
  // release, held back by frozen_ until the fling empties the net.
  StopRoutine("BirdOverlord");
  StartRoutine(BirdOverlord(), "BirdOverlord");
  Net()->movementSpeed += 0.2f;
}

// Vorby.

void NetVorby::Update() {
  const Ref<GenericSettings> game = Controller();
  const float direction = arrows ? arrows->direction().x : 0;
  const bool walking = direction != 0 && canMove && !birdInNet && game->playing();
  if (walking) {
    const float x = position().x;
    // Each limit blocks only the direction that leads past it, so Vorby can always turn back from
    // an edge.
    if ((direction > 0 && x < xLimit) || (direction < 0 && x > xLimitLower)) {
      Move({direction * movementSpeed * DeltaTime(), 0, 0});
    }
    if (look) look->Face(direction > 0 ? kit::Facing::Right : kit::Facing::Left);
  }
  // Left alone while the flag is set, or the jump, cheer and sad moves would be overwritten on the
  // next frame.
  if (look && !birdInNet) look->Play(walking ? kit::Move::Walk : kit::Move::Idle);
}

void NetVorby::Jump() {
  const float x = position().x;
  if (birdInNet || x <= xLimitLower || x >= xLimit || !Controller()->playing()) return;
  StartRoutine(Jumping(), "Jumping");
}

Routine NetVorby::Jumping() {
  // Borrowed for the whole jump: it bars walking, a second jump and catches. As no bird can be
  // caught meanwhile, clearing it at the end cannot drop one.
  birdInNet = true;
  if (look) look->Play(kit::Move::Jump);
  PlayEffect("jump", 0.5f);
  const float ground = position().y;
  const float drift = look && look->facing() == kit::Facing::Left ? -1 : 1;
  while (position().y < ground + jumpHeight) {
    float x = position().x + drift * movementSpeed * 0.75f * DeltaTime();
    x = std::clamp(x, xLimitLower, xLimit);
    SetPosition({x, position().y + 0.75f * movementSpeed * DeltaTime(), position().z});
    co_await NextFrame();
  }
  while (position().y > ground) {
    // The max brings him down to exactly the height he left, so repeated jumps do not sink him. At
    // speed 5 he moves 3.75 units a second, about 0.67 seconds each way for a jump of 2.5.
    SetPosition({position().x, std::max(ground, position().y - 0.75f * movementSpeed * DeltaTime()), position().z});
    co_await NextFrame();
  }
  birdInNet = false;
}

void NetVorby::Fling() { StartRoutine(Flinging(), "Flinging"); }

Routine NetVorby::Flinging() {
  canMove = false;
  if (look) look->Play(kit::Move::Cheer);
  co_await Seconds(0.4f);
  log::Debug("release birdy");
  // The net opens 0.4 seconds into the cheer, when the birds pick up speed again; canMove keeps
  // Vorby from walking for 0.2 seconds more.
  birdInNet = false;
  if (babyBird) babyBird->ReleaseBird();
  co_await Seconds(0.2f);
  canMove = true;
}

// Questions.

void QuestionManager_Net::ListMessages(Messages& messages) const {
  messages.Add("Correct", &QuestionManager_Net::Correct);
  messages.Add("Wrong", &QuestionManager_Net::Wrong);
}

void QuestionManager_Net::OpenQuestion(Ref<BabyBird> bird) {
  bird_ = bird;
  timesWrong_ = 0;
  questionBox->SetActive(true);
  for (const Ref<Node>& control : ui) control->SetActive(false);
  if (fromSheet) return SpawnEasyQuestion();
  inputBox->ResetValue();
  questionText->text = RoundingQuestion(kTable, bird->number);
  inputBox->SetAnswer(std::to_string(bird->number.closest));
}

void QuestionManager_Net::Update() {
  Ref<BabyBird> lowest;
  // While a question is open lowest stays empty, which hides the card.
  if (!bird_) {
    for (const Ref<BabyBird>& bird : Spawner()->birds) {
      if (bird->state() != BabyBird::State::Gliding) continue;
      if (!lowest || bird->position().y < lowest->position().y) lowest = bird;
    }
  }
  nextQuestion->parent()->SetActive(static_cast<bool>(lowest));
  if (!lowest) return;
  // Drawn once and kept until it is asked, so the card does not change when another bird becomes
  // the lowest. A rounding does change, as it belongs to the bird.
  if (fromSheet && !next_) DrawNext();
  nextQuestion->text = fromSheet ? NumberMarks(next_->text) : RoundingQuestion(kTable, lowest->number);
}

void QuestionManager_Net::DrawNext() {
  next_ = vevuzi::SpawnEasyQuestion(NumPlaceQuestions::Shared(), SheetLevel(), Random());
  nextShown_ = AnswersToShow(*next_, static_cast<int>(answerButtons.size()), Random());
}

void QuestionManager_Net::SpawnEasyQuestion() {
  // The first question of a catch is the one that the card showed as the bird came down, with the same answers in
  // the same order.
  if (!next_) DrawNext();
  const SheetQuestion asked = *next_;
  const std::vector<std::string> shown = nextShown_;
  // Emptied once copied, so that the next call or the next card draws a new question.
  next_.reset();
  questionText->text = NumberMarks(asked.text);
  const Ref<QuestionManager_Net> self(this);
  for (size_t i = 0; i < answerButtons.size(); ++i) {
    answerButtons[i]->object()->SetActive(i < shown.size());
    if (i >= shown.size()) continue;
    answerButtons[i]->GetInChildren<Label>()->text = NumberMarks(shown[i]);
    // Compared as drawn, before NumberMarks alters the text for display.
    const bool right = shown[i] == asked.correctAnswerString();
    answerButtons[i]->OnTap([self, right] {
      if (!self) return;
      right ? self->Correct() : self->Wrong();
      // After a wrong answer a new question takes its place at once.
      if (!right && self->bird_) self->SpawnEasyQuestion();
    });
  }
}

void QuestionManager_Net::Correct() {
  const Ref<GenericSettings> game = Controller();
  // bird_ is emptied below, so a second call for the same catch scores nothing. The fling still
  // finds its bird, through the net's babyBird.
  if (!game->playing() || !bird_) return;
  game->IncreaseScore(scoreToAdd);
  game->GiveFeedback(kFeedback, true);
  Net()->Fling();
  questionBox->SetActive(false);
  for (const Ref<Node>& control : ui) control->SetActive(true);
  inputBox->SetAnswer("");
  bird_ = {};
  Spawner()->ReduceSpawnDelay();
  kit::Sparkles(Net()->dinoSpot->position());
}

void QuestionManager_Net::Wrong() {
  const Ref<GenericSettings> game = Controller();
  if (!game->playing() || !bird_) return;
  // The count starts again only in OpenQuestion, so new sheet questions within one catch share the
  // same three costs.
  if (++timesWrong_ <= kWrongsThatCost) game->IncreaseScore(-(scoreToAdd / 2));
  game->GiveFeedback(kFeedback, false);
  if (const Ref<NetVorby> net = Net(); net->look) net->look->Play(kit::Move::Sad);
}

std::string RoundingQuestion(std::string_view table, const BirdNumber& number) {
  // The unit's value is an offset from kUnitWords, so the order of the units must match that of
  // the table's paragraphs.
  const std::string unit = Lower(TableText(table, 0, kUnitWords + static_cast<int>(number.unit)));
  return Replace(Replace(TableText(table, 0, kAskRounding), "{0}", NumberMarks(WithCommas(number.number))), "{1}",
                 unit);
}

}  // namespace vorby::vevuzi::prehistoric_panic
