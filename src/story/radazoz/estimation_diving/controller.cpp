#include "story/radazoz/estimation_diving/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "framework/kit/bursts.h"
#include "story/radazoz/estimation_diving/rising.h"

namespace vorby::radazoz::estimation_diving {
namespace {

constexpr float kFishSpeed = 3;  ///< units a second
constexpr float kFishLeft = 2, kFishRight = 30;
constexpr float kTopOfTheSea = 19;       ///< where what rises leaves the screen
constexpr float kRiserSize = 2.5f;       ///< across a bubble or a creature
constexpr float kFirstWaveAfter = 2.5f;  ///< units of descent before the first bubbles and creature set off
constexpr float kCreatureSpawnY = -1.5f, kBubbleSpawnY = -2;
constexpr float kNoWavesAboveTheFloor = 12;  ///< units: the sea bed is left clear
constexpr float kTangleDelay = 0.5f;
constexpr float kGlideDown = 1.2f;            ///< seconds from the last wave down to the chest
constexpr float kSwapReach = 2.2f;            ///< how near a dropped box must lie to the box it swaps with
constexpr float kLossShown = 1.5f;            ///< units of oxygen a second by which the second bar catches up
constexpr int kVariantDepths[] = {0, 8, 16};  ///< waves after which the deeper fish come
constexpr char kBubbleSound[] = "audio/effects/bubble", kHurt[] = "audio/effects/hurt", kSwap[] = "audio/effects/flip",
               kChest[] = "audio/effects/cheer", kSplash[] = "audio/effects/splash";

int Shown(const Ref<Label>& label) { return ParseInt(label->text).value_or(0); }

}  // namespace

void DivingEntity::Update() {
  if (kind != Kind::Creature || TimeScale() == 0) return;
  Vec3 place = position();
  place.x += direction * kFishSpeed * DeltaTime();
  if ((place.x < kFishLeft && direction < 0) || (place.x > kFishRight && direction > 0)) {
    direction = -direction;
    Hit = false;
  }
  SetPosition(place);
  if (const Ref<Sprite> sprite = looks->Get<Sprite>()) sprite->flipX = direction > 0;
}

void L3AltSettings::Start() {
  GenericSettings::Start();
  OxygenAmount_ = OxygenMax;
  board->SetActive(false);
  ResetButton->SetActive(false);
  for (const Ref<GenericAnswerBoxes>& box : boxes) {
    box->onLetGo = [this](Ref<GenericAnswerBoxes> dropped) { Dropped(dropped); };
  }
  SetQuestion();
  ChangeOxygenAmmount(0);
}

void L3AltSettings::StartGame() {
  GenericSettings::StartGame();
  PlayOneShot(kSplash);
  kit::Splash(Player->position() + Vec3{0, 1.5f, 0});
}

void L3AltSettings::SetQuestion() {
  sum_ = GenerateTheNumbers(Difficulty, MaxDifficultyNumber, QuestionIsPositive, Random());
  firstNumber->text = std::to_string(sum_.a);
  secondNumber->text = std::to_string(sum_.b);
  questionOperator->text = sum_.addition ? "+" : "−";
  Selection->text = "?";
  TaskText->text = diveInstruction;
  log::Debug("estimate {} {} {}: {}", sum_.a, sum_.addition ? "+" : "-", sum_.b, sum_.estimate());
}

void L3AltSettings::update() {
  if (!playing() || ending_) return;
  const float seconds = DeltaTime();
  MovementUpdate(seconds);
  if (!Paused) SpawningUpdate(seconds);
  Touches();
  OxygenUpdate(seconds);
  if (depth_ >= FloorDepth && !ending_) EndGameDisplay(true);
}

void L3AltSettings::MovementUpdate(float seconds) {
  if (Paused) {
    vorby->Play(kit::Move::Idle);
    return;
  }
  const Vec2 steer = stick->direction();
  const bool held = stick->IsGrabbed() || steer != Vec2{};
  Vec3 diver = Player->position();
  diver.x = std::clamp(diver.x + steer.x * MovementSpeed * seconds, LeftLimit, RightLimit);
  Player->SetPosition(diver);
  if (std::abs(steer.x) > 0.05f) vorby->Face(steer.x < 0 ? kit::Facing::Left : kit::Facing::Right);
  vorby->Play(held ? kit::Move::Walk : kit::Move::Idle);
  steered_ = steered_ || held;
  if (held && tutorial && tutorial->currentStage() == 0) tutorial->ChangeStage(1);

  // Held up, the diver rises back a little way; held level or down, he dives twice as fast.
  const float direction = !held ? 1 : steer.y > 0.3f ? -1 : 2;
  const float before = depth_;
  depth_ = std::clamp(depth_ + direction * ScrollSpeed * seconds, std::min(upwardsLimit_, depth_), FloorDepth);
  // Waves come with new depth only: diving back down through water already passed brings none, so that the waves
  // stay as far apart in the sea as they set off, and fish never bunch round a diver who rose and dived again.
  sinceWave_ += std::max(0.f, depth_ - std::max(before, deepest_));
  deepest_ = std::max(deepest_, depth_);
  Background->SetPosition({0, depth_, 0});
  depthGauge->SetShare(depth_ / FloorDepth);
}

void L3AltSettings::SpawningUpdate(float) {
  // The first wave comes once the dive is under way, so that the first hint can be read before anything rises.
  if (sinceWave_ < (Iteration > 0 ? WaveSpacing : kFirstWaveAfter)) return;
  if (depth_ > FloorDepth - kNoWavesAboveTheFloor) return;
  ++Iteration;
  sinceWave_ = 0;
  _answerSpawned = false;
  int variant = 0;
  for (int i = 0; i < std::ssize(kVariantDepths); ++i) {
    if (Iteration > kVariantDepths[i]) variant = i;
  }
  variant = std::min(variant, static_cast<int>(creatureTemplates.size()) - 1);
  Spawn(creatureTemplates[variant], {Random().Real(LeftLimit, RightLimit), kCreatureSpawnY});
  // The right-hand bubble rises left of the stick's ring, whose see-through pad would lie over its number.
  const float rightmost = std::min(RightLimit - 1, stick->position().x - kStickRingRadius - kBubbleRadius);
  Spawn(bubbleTemplate, {static_cast<float>(Random().Between(18, static_cast<int>(rightmost))), kBubbleSpawnY});
  Spawn(bubbleTemplate, {Random().Real(LeftLimit, 14), kBubbleSpawnY}, true);
  if (Iteration % 2 == 0) upwardsLimit_ = std::max(0.f, depth_ - UpwardsAllowance);
}

void L3AltSettings::Spawn(Ref<Object> original, Vec2 place, bool lastOfWave) {
  const Ref<Object> made = Instantiate(original, Background);
  made->SetActive(true);
  made->SetPosition({place, 0});
  const Ref<DivingEntity> entity = made->Get<DivingEntity>();
  entity->wave = Iteration;
  if (entity->kind == DivingEntity::Kind::Bubble) {
    Mark(entity, ParseInt(GetAnswerString(lastOfWave)).value_or(0));
  } else {
    entity->direction = Decor().Chance() ? -1 : 1;
  }
  active_.push_back(entity);
}

std::string L3AltSettings::GetAnswerString(bool lastOfWave) {
  // Every wave carries the right estimate once: on its first bubble half the time, else on its second.
  if (!_answerSpawned && (lastOfWave || Random().Chance())) {
    _answerSpawned = true;
    return std::to_string(sum_.estimate());
  }
  return std::to_string(Distractor(sum_, Difficulty, MaxDifficultyNumber, Random()));
}

void L3AltSettings::Mark(Ref<DivingEntity> bubble, int value) {
  bubble->value = value;
  bubble->number->text = std::to_string(value);
}

void L3AltSettings::ChangeAnswers() {
  std::vector<Ref<DivingEntity>> bubbles;
  for (const Ref<DivingEntity>& entity : active_) {
    if (entity && entity->kind == DivingEntity::Kind::Bubble) bubbles.push_back(entity);
  }
  for (const Ref<DivingEntity>& bubble : bubbles)
    Mark(bubble, Distractor(sum_, Difficulty, MaxDifficultyNumber, Random()));
  for (const Ref<DivingEntity>& bubble : bubbles) {
    const bool waveHasIt = std::any_of(bubbles.begin(), bubbles.end(), [&](const Ref<DivingEntity>& other) {
      return other->wave == bubble->wave && other->value == sum_.estimate();
    });
    if (!waveHasIt) Mark(bubble, sum_.estimate());
  }
}

void L3AltSettings::Touches() {
  const Vec3 diver = Player->position();
  std::erase_if(active_, [](const Ref<DivingEntity>& entity) { return !entity; });
  for (const Ref<DivingEntity>& entity : std::vector(active_)) {
    const Vec3 place = entity->position();
    if (place.y > kTopOfTheSea) {
      std::erase(active_, entity);
      Destroy(entity->object());
      continue;
    }
    if (!board->active()) {
      gaveWay_ = gaveWay_ || RisesIntoTheHint(tutorial, Rect::Around(place.xy(), {kRiserSize, kRiserSize}));
      if (gaveWay_) GiveWay(tutorial);
    }
    if (Paused || entity->Hit || Length((place - diver).xy()) > Reach) continue;
    if (entity->kind != DivingEntity::Kind::Creature && !steered_) continue;
    entity->Hit = true;
    if (entity->kind == DivingEntity::Kind::Creature) {
      PlayOneShot(kHurt);
      vorby->Play(kit::Move::Sad);
      ChangeOxygenAmmount(BadEntitiesModifier);
      if (tutorial && tutorial->currentStage() == 1) tutorial->ChangeStage(2);
    } else {
      ReciveAnswer(entity);
    }
  }
}

void L3AltSettings::ReciveAnswer(Ref<DivingEntity> bubble) {
  PlayOneShot(kBubbleSound);
  kit::Sparkles(bubble->position());
  std::erase(active_, bubble);
  Destroy(bubble->object());
  const bool right = bubble->value == sum_.estimate();
  Selection->text = std::to_string(bubble->value);
  GiveFeedback(Player->position() + Vec3{0, 2, 0}, right);
  if (right) {
    Difficulty = AfterRightEstimate(Difficulty, MinDifficulty, MaxDifficulty);
    StartRoutine(DelayTangleEvent(kTangleDelay));
  } else if (++WrongAnswerCount > 2 && Difficulty > MinDifficulty) {
    WrongAnswerCount = 0;
    Difficulty -= 0.5f;
  }
  IncreaseScore(right ? AnswerPoints : -AnswerPoints);
  ChangeOxygenAmmount(right ? GoodEntitiesModifier : GoodEntitiesModifier / 2);
}

void L3AltSettings::ChangeOxygenAmmount(float amount) {
  const float before = OxygenAmount_;
  OxygenAmount_ = std::clamp(OxygenAmount_ + amount, OxygenMin, OxygenMax);
  // The second bar shows what was lost lately, and only catches up: it never takes oxygen itself.
  if (OxygenAmount_ < before) reduction_ = std::max(reduction_, before);
  reduction_ = std::max(reduction_, OxygenAmount_);
  OxygenBar->SetShare(OxygenAmount_ / OxygenMax);
  ReductionBar->SetShare(reduction_ / OxygenMax);
  if (OxygenAmount_ <= OxygenMin && !ending_) EndGameDisplay(false);
}

void L3AltSettings::OxygenUpdate(float seconds) {
  reduction_ = std::max(OxygenAmount_, reduction_ - kLossShown * ReducePerSecond * seconds);
  ChangeOxygenAmmount(-ReducePerSecond * seconds * (Paused ? 0.25f : 1));
}

Routine L3AltSettings::DelayTangleEvent(float delay) {
  co_await Seconds(delay);
  if (!ending_) TangleEvent(true);
}

void L3AltSettings::TangleEvent(bool status) {
  Paused = status;
  questionCard->SetActive(!status);
  board->SetActive(status);
  ResetButton->SetActive(status);
  stick->grabable = !status;
  for (const Ref<DivingEntity>& entity : active_) {
    if (entity->number) entity->number->SetActive(!status);
  }
  TaskText->text = status ? tangleInstruction : diveInstruction;
  if (status) {
    // While the sum is being turned round the board shows the inverse operator, so that the layout that is accepted
    // reads as a true sum.
    boardOperator->text = sum_.addition ? "−" : "+";
    for (const Ref<GenericAnswerBoxes>& box : boxes) box->SetLocalPosition(box->boxPos);
    ShowBoard(sum_.a, sum_.b, sum_.exact());
    if (tutorial && tutorial->currentStage() <= 2) tutorial->ChangeStage(3);
    return;
  }
  QuestionIsPositive = !QuestionIsPositive;
  SetQuestion();
  ChangeAnswers();
}

void L3AltSettings::ShowBoard(int x, int y, int z) {
  const int shown[] = {x, y, z};
  for (int i = 0; i < 3; ++i) boxLabels[i]->text = std::to_string(shown[i]);
}

void L3AltSettings::Dropped(Ref<GenericAnswerBoxes> box) {
  if (!Paused || ending_) return;
  const auto from = std::find(boxes.begin(), boxes.end(), box);
  Ref<GenericAnswerBoxes> nearest;
  float distance = kSwapReach;
  for (const Ref<GenericAnswerBoxes>& other : boxes) {
    const float apart = Length((board->ToWorld(other->boxPos) - box->position()).xy());
    if (other != box && apart < distance) {
      distance = apart;
      nearest = other;
    }
  }
  if (!nearest || from == boxes.end()) return;
  const auto to = std::find(boxes.begin(), boxes.end(), nearest);
  Ref<Label>& mine = boxLabels[from - boxes.begin()];
  Ref<Label>& theirs = boxLabels[to - boxes.begin()];
  std::swap(mine->text, theirs->text);
  PlayOneShot(kSwap);
  CheckInvertAnswer();
}

void L3AltSettings::CheckInvertAnswer() {
  if (!IsInverse(sum_, Shown(boxLabels[0]), Shown(boxLabels[1]), Shown(boxLabels[2]))) return;
  GiveFeedback(board->position() + Vec3{0, 2.4f, 0}, true);
  IncreaseScore(AnswerPoints);
  kit::Sparkles(board->position());
  if (tutorial && tutorial->currentStage() == 3) tutorial->ChangeStage(4);
  TangleEvent(false);
}

void L3AltSettings::ResetInvert() {
  if (Paused) ShowBoard(sum_.a, sum_.b, sum_.exact());
}

void L3AltSettings::EndGameDisplay(bool reachedTreasure) {
  if (ending_) return;
  ending_ = true;
  StartFinish();
  stick->grabable = false;
  board->SetActive(false);
  ResetButton->SetActive(false);
  for (const Ref<DivingEntity>& entity : active_) {
    if (entity && entity->kind == DivingEntity::Kind::Bubble) Destroy(entity->object());
  }
  StartRoutine(Ending(reachedTreasure));
}

Routine L3AltSettings::Ending(bool reachedTreasure) {
  questionCard->SetActive(false);
  if (reachedTreasure) {
    // He swims down beside the chest, and it opens.
    const Vec3 from = Player->position(), to{treasure->position().x - 3.2f, SeaBedY + 1.3f, 0};
    vorby->Face(to.x < from.x ? kit::Facing::Left : kit::Facing::Right);
    vorby->Play(kit::Move::Walk);
    for (float t = 0; t < kGlideDown; t += DeltaTime()) {
      Player->SetPosition(from + (to - from) * (t / kGlideDown));
      co_await NextFrame();
    }
    Player->SetPosition(to);
    vorby->Face(kit::Facing::Right);
    vorby->Play(kit::Move::Cheer);
    PlayOneShot(kChest);
    lid->SetLocalAngle(35);
    kit::Confetti(treasure->position() + Vec3{0, 2, 0});
    kit::Sparkles(treasure->position() + Vec3{0, 1.5f, 0});
    co_await Seconds(1.5f);
  } else {
    // Out of oxygen: he is pulled back up to the surface.
    vorby->Play(kit::Move::Sad);
    for (float t = 0; t < 2.5f; t += DeltaTime()) {
      Player->Move({0, 5 * DeltaTime(), 0});
      co_await NextFrame();
    }
  }
  co_await Seconds(0.5f);
  EndGame();
}

}  // namespace vorby::radazoz::estimation_diving
