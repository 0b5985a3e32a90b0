#include "story/radazoz/estimation_diving/diving.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/core/numbers.h"
#include "engine/core/time.h"
#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/bursts.h"
#include "story/radazoz/estimation_diving/rising.h"

namespace vorby::radazoz::estimation_diving {
namespace {

constexpr int kRightPoints = 50, kWrongPoints = -25, kProvedPoints = 50, kUnprovedPoints = -50;
constexpr float kHitOxygen = 0.1f;
constexpr float kLossFades = 5;  ///< seconds for the loss bar to catch up
constexpr float kEntrySpeed = 5;
constexpr float kRelabelSeconds = 0.25f;
constexpr float kSlotReach = 1.8f;
constexpr Vec3 kLabelScale{1, 1, 1};
constexpr Vec3 kSurfacePoint{23, 20, 0};
constexpr float kLowestNumber = 2.6f, kHighestNumber = 11.6f;
constexpr float kSeaMiddle = 16;  ///< of the sea, from its origin
constexpr int kInARow = 3;        ///< bubbles side by side, as many as a deal of estimates holds
constexpr float kRowPitch = 5, kFirstRow = -3;
constexpr float kRiserSize = 2.5f;  ///< across a bubble or a creature
/// The clam opens over half a second; its pearl sinks at 1.5 a second and fades out over 2 seconds.
constexpr float kClamOpenSeconds = 0.5f, kPearlSinkSpeed = 1.5f, kPearlFadeRate = 0.5f;

}  // namespace

void DivingItems::Update() {
  if (!settings || TimeScale() == 0) return;
  if (enemy) {
    Vec3 place = position();
    place.x += speed * DeltaTime();
    // Creatures turn at the rocks on either side.
    if ((place.x < 3 && speed < 0) || (place.x > 29 && speed > 0)) speed = -speed;
    SetPosition(place);
    if (const Ref<Sprite> sprite = looks->Get<Sprite>()) sprite->flipX = speed > 0;
  }
  if (!enemy) {
    // A number shows only on open water, clear of the edges of the screen, the sum's card and the hints below; the
    // bubble itself rises into sight whole, never cut by the screen's foot with no number on it.
    constexpr float kFadeUnits = 0.8f;
    const float y = position().y;
    SetOpacity(Clamp01((y - kRiserSize / 2 - Screen().min.y) / kFadeUnits));
    number->SetOpacity(y > kLowestNumber && y < kHighestNumber ? 1 : 0);
  }
  const bool near = Length((position() - settings->player->position()).xy()) < settings->reach;
  if (near && !touching && settings->control && !settings->surfacing) {
    if (enemy) {
      settings->Hit();
    } else if (number->object()->activeSelf() && settings->steered()) {
      number->object()->SetActive(false);
      const int value = ParseInt(number->text).value_or(0);
      kit::Sparkles(position(), {.size = 0.8f, .colour = kWhite});
      Destroy(object(), 0.2f);
      settings->ReciveAnswer(value);
    }
  }
  touching = near;
}

void DivingSettings::Start() {
  GenericSettings::Start();
  iquestionBox->SetActive(false);
  for (int i = 0; i < 3; ++i) {
    boxes[i]->onLetGo = [this](Ref<GenericAnswerBoxes> box) { Placed(box); };
  }
  SetupBubbles();
  GenerateQuestion();
}

void DivingSettings::StartGame() {
  if (!once_) {
    once_ = true;
    StartRoutine(Fall());
  }
  GenericSettings::StartGame();
}

void DivingSettings::SetupBubbles() {
  bubbleHolder->DestroyChildren();
  // They rise in rows of three side by side, each row one deal with the estimate on one of its bubbles, so that the
  // child sees the choice together; the first row is in sight soon after the dive begins.
  float offset = kFirstRow;
  for (int i = 0; i < bubbles; ++i) {
    if (i > 0 && i % kInARow == 0) offset -= static_cast<float>(Random().Between(8, 10));
    const Ref<Object> made = Instantiate(bubble, bubbleHolder);
    made->SetActive(true);
    made->SetLocalPosition({(i % kInARow - 1) * kRowPitch, offset, 0});
  }
}

bool DivingSettings::SomethingRisesIntoTheHint() const {
  for (const Ref<DivingItems>& item : background->GetAllInChildren<DivingItems>()) {
    if (item->object()->active() &&
        RisesIntoTheHint(tutorial, Rect::Around(item->position().xy(), {kRiserSize, kRiserSize})))
      return true;
  }
  return false;
}

void DivingSettings::GenerateQuestion() {
  sum_ = SeaSum(Random());
  answer = sum_.estimate();
  question->text = fmt::format("{} {} {} ≈ ?", sum_.a, sum_.addition ? "+" : "−", sum_.b);
  log::Debug("{} {} {} = {}", sum_.a, sum_.addition ? "+" : "-", sum_.b, answer);
  // Each row is a three of its own, so that every row carries the estimate once.
  std::optional<float> row;
  for (const Ref<DivingItems>& item : bubbleHolder->GetAllInChildren<DivingItems>()) {
    if (row != item->localPosition().y) deal_.NewThree();
    row = item->localPosition().y;
    item->number->text = std::to_string(deal_.Next(answer, Random()));
  }
}

void DivingSettings::Touch(std::optional<Vec2> point) {
  touch_ = playing() ? point : std::nullopt;
  steered_ = steered_ || touch_.has_value();
  if (touch_ && tutorial) tutorial->ChangeStage(1);
}

void DivingSettings::Steer(float seconds) {
  if (!control) return;
  if (touch_) {
    const Vec2 to = *touch_ - player->position().xy();
    fallSpeed = std::clamp(1 - to.y, 0.5f, 2.f);
    if (moveSpeed == 0 && vorby) vorby->Play(kit::Move::Walk);
    moveSpeed = std::clamp(to.x, -2.f, 2.f);
    return;
  }
  if (fallSpeed != 1) fallSpeed = std::abs(fallSpeed - 1) < 0.1f ? 1 : fallSpeed + (fallSpeed < 1 ? seconds : -seconds);
  if (moveSpeed != 0) {
    moveSpeed += moveSpeed > 0 ? -seconds : seconds;
    if (std::abs(moveSpeed) < 0.1f) {
      moveSpeed = 0;
      if (vorby) vorby->Play(kit::Move::Idle);
    }
  }
}

void DivingSettings::Breathe(float seconds) {
  if (control) {
    if (oxygen > 0) {
      oxygen -= seconds / tankSeconds;
    } else if (!surfacing) {
      StartRoutine(Surface());
    }
  }
  if (reduction > 0) reduction = std::max(0.f, reduction - seconds / kLossFades * 10 * kHitOxygen);
  oxygenBar->SetShare(std::clamp(oxygen, 0.f, 1.f));
  reductionBar->SetShare(std::clamp(oxygen + reduction, 0.f, 1.f));
}

void DivingSettings::update() {
  const float seconds = DeltaTime();
  if (seconds <= 0) return;
  Steer(seconds);
  Breathe(seconds);
  WatchTheSlots();
}

Routine DivingSettings::Fall() {
  // A hint gives way to the first thing that rises into it, from the first moment of the dive.
  const auto giveWay = [this] {
    gaveWay_ = gaveWay_ || SomethingRisesIntoTheHint();
    if (gaveWay_) GiveWay(tutorial);
  };
  // Into the water, and slowing down.
  fallSpeed = kEntrySpeed;
  while (background->position().y < -1.5f) {
    background->Move({0, kEntrySpeed * DeltaTime(), 0});
    giveWay();
    co_await NextFrame();
  }
  PlayOneShot("audio/effects/splash");
  kit::Splash(player->position() + Vec3{0, 1, 0});
  while (fallSpeed > 1) {
    background->Move({0, fallSpeed * DeltaTime(), 0});
    fallSpeed -= 3 * DeltaTime();
    giveWay();
    co_await NextFrame();
  }
  fallSpeed = 1;
  control = true;
  if (tutorial) tutorial->ChangeStage(0);
  // Down to the floor. The sea rises in the frames in which a laptop's window would show it rise by a pixel, so that
  // a finer screen draws it no more often; the bubbles make up for what it holds back, and rise as smoothly as ever.
  float held = 0, travelled = 0;
  while (background->position().y < floorY && !surfacing) {
    const float seconds = DeltaTime();
    const float rise = fallSpeed * seconds;
    float shown = held + rise;
    if (kit::ALaptopShowsAStep(travelled, shown * kit::kLaptopPixelsPerStageUnit)) {
      travelled = std::fmod(travelled + shown * kit::kLaptopPixelsPerStageUnit, 1.0f);
      held = 0;
    } else {
      held = shown;
      shown = 0;
    }
    bubbleHolder->SetLocalPosition(bubbleHolder->localPosition() + Vec3{0, holderRise * seconds + rise - shown, 0});
    background->Move({0, shown, 0});
    giveWay();
    Vec3 at = player->position();
    const float middle = kSeaMiddle + background->position().x;
    at.x = std::clamp(at.x + moveSpeed * seconds, middle - leftOfSea, middle + rightOfSea);
    player->SetPosition(at);
    co_await NextFrame();
  }
  if (surfacing) co_return;
  GenerateInvertQuestion();
  questionCard->SetActive(false);
  const Vec3 from = player->position();
  iquestionBox->SetActive(true);
  const Vec3 panel = iquestionBox->localPosition();
  for (float t = 0; t < 1; t += DeltaTime()) {
    player->SetPosition(from + (floorPlace - from) * t);
    iquestionBox->SetLocalPosition({panel.x, panel.y - 14 * (1 - t), panel.z});
    co_await NextFrame();
  }
  player->SetPosition(floorPlace);
  iquestionBox->SetLocalPosition(panel);
  if (tutorial) tutorial->ChangeStage(2);
}

void DivingSettings::ReciveAnswer(int attempt) {
  const bool right = attempt == answer;
  GiveFeedback(player->position() + Vec3{0, 1.5f, -1}, right);
  NewChallenge(right);
  PlayOneShot("audio/effects/bubble");
  if (!right) {
    IncreaseScore(kWrongPoints);
    if (vorby) vorby->Play(kit::Move::Sad);
    return;
  }
  oxygen = 1;
  reduction = 0;
  IncreaseScore(kRightPoints);
  if (vorby) vorby->Play(kit::Move::Cheer);
  StartRoutine(ChangeAnswers());
}

Routine DivingSettings::ChangeAnswers() {
  // The numbers shrink away, change, and grow back.
  co_await Tween(kRelabelSeconds, [this](float t) {
    for (const Ref<DivingItems>& item : bubbleHolder->GetAllInChildren<DivingItems>()) {
      item->number->object()->SetLocalScale(kLabelScale * (1 - t));
    }
  });
  GenerateQuestion();
  co_await Tween(kRelabelSeconds, [this](float t) {
    for (const Ref<DivingItems>& item : bubbleHolder->GetAllInChildren<DivingItems>()) {
      item->number->object()->SetLocalScale(kLabelScale * t);
    }
  });
}

void DivingSettings::Hit() {
  PlayOneShot("audio/effects/hurt");
  if (vorby) vorby->Play(kit::Move::Sad);
  oxygen -= kHitOxygen;
  reduction += kHitOxygen;
}

Routine DivingSettings::Surface() {
  surfacing = true;
  const Vec3 from = player->position();
  if (vorby) vorby->Play(kit::Move::Sad);
  for (float t = 0; t < 0.5f; t += DeltaTime()) {
    player->SetPosition(from + (kSurfacePoint - from) * (2 * t));
    co_await NextFrame();
  }
  // Pulled up to the boat, he can do no more: the dive is over.
  StartRoutine(Finish(1.5f));
}

void DivingSettings::GenerateInvertQuestion() {
  const int a = Random().Between(10, 499), b = Random().Between(10, 499), s = a + b;
  iaddition = Random().Chance();
  const int x = iaddition ? a : s, y = iaddition ? s : a;
  proveText->text = fmt::format("{} {} {} {} = {}", provePrefix, x, iaddition ? "+" : "−", b, y);
  inverseSign->text = iaddition ? "−" : "+";
  const int shown[] = {x, b, y};
  for (int i = 0; i < 3; ++i) boxLabels[i]->text = std::to_string(shown[i]);
  ianswer = {};
  inSlot_ = {-1, -1, -1};
}

void DivingSettings::Placed(Ref<GenericAnswerBoxes> box) {
  const int which = static_cast<int>(std::find(boxes.begin(), boxes.end(), box) - boxes.begin());
  for (int k = 0; k < 3; ++k) {
    if (inSlot_[k] >= 0 || Length((slots[k]->position() - box->position()).xy()) > kSlotReach) continue;
    box->SlideBack = false;
    box->SetPosition({slots[k]->position().xy(), box->position().z});
    inSlot_[k] = which;
    ianswer[k] = ParseInt(boxLabels[which]->text).value_or(0);
    PlayOneShot("audio/effects/drop");
    if (tutorial) tutorial->ChangeStage(3);
    return;
  }
  box->SlideBack = true;
}

void DivingSettings::WatchTheSlots() {
  // A box lifted out of its slot leaves the slot empty.
  for (int k = 0; k < 3; ++k) {
    if (inSlot_[k] < 0 || !boxes[inSlot_[k]]->IsGrabbed()) continue;
    boxes[inSlot_[k]]->SlideBack = true;
    inSlot_[k] = -1;
    ianswer[k].reset();
  }
}

void DivingSettings::IAnswer() {
  if (!playing() || proved_ || !iquestionBox->activeSelf()) return;
  if (std::any_of(ianswer.begin(), ianswer.end(), [](const std::optional<int>& slot) { return !slot; })) {
    StartRoutine(Shake(iquestionBox, 0.15f, 0.3f));
    return;
  }
  const int e0 = *ianswer[0], e1 = *ianswer[1], e2 = *ianswer[2];
  const bool right = iaddition ? e0 - e1 == e2 : e0 + e1 == e2;
  GiveFeedback(iquestionBox->position() + Vec3{0, 0, -1}, right);
  NewChallenge(right);
  if (!right) {
    IncreaseScore(kUnprovedPoints);
    return;
  }
  proved_ = true;
  oxygen = 1;
  reduction = 0;
  IncreaseScore(kProvedPoints);
  if (vorby) vorby->Play(kit::Move::Cheer);
  if (treasureLid) StartRoutine(TurnBy(treasureLid, 40, 0.5f));
  PlayOneShot("audio/effects/cheer");
  StartRoutine(Finish(2));
}

Routine DivingSettings::Finish(float after) {
  StartFinish();
  co_await Seconds(after);
  EndGame();
}

void ClamBehaviour::OnPress() {
  switch (clickCount++) {
    case 0:
      gape_ = std::max(gape_, 0.01f);
      kit::Splash(position() + Vec3{0, 0.6f, -0.2f}, {.size = 0.8f, .colour = kWhite.WithAlpha(0.8f)});
      PlayOneShot("audio/effects/bubble");
      break;
    case 1:
      shell->object()->SetActive(false);
      altClam->SetActive(true);
      pearl->SetActive(true);
      PlayOneShot("audio/effects/flip");
      break;
    default:
      break;
  }
}

void ClamBehaviour::OnDrag() {
  if (clickCount != 2) return;
  const Vec3 at = PointerAt(pearl);
  pearl->SetPosition({at.x, at.y, pearl->position().z});
  if (pearl->localPosition().y > kLiftLimit) {
    ++clickCount;
    PearlFall();
  }
}

void ClamBehaviour::OnRelease() {
  if (clickCount == 2) PearlFall();
}

void ClamBehaviour::PearlFall() { falling_ = true; }

void ClamBehaviour::Update() {
  const float dt = DeltaTime();
  if (gape_ > 0 && gape_ < 1) {
    // The closed shell swells and lifts a little as it opens.
    gape_ = std::min(1.f, gape_ + dt / kClamOpenSeconds);
    shell->object()->SetLocalScale(Vec3{1, 1 + 0.15f * std::sin(gape_ * kPi), 1});
  }
  if (!falling_) return;
  Vec3 place = pearl->localPosition();
  if (place.y > kRestY) {
    place.y = std::max(kRestY, place.y - kPearlSinkSpeed * dt);
    pearl->SetLocalPosition(place);
    if (place.y > kRestY) return;
    ++clickCount;
  }
  pearl->SetOpacity(std::max(0.f, pearl->opacity() - kPearlFadeRate * dt));
  if (pearl->opacity() <= 0) falling_ = false;
}

void DivingWater::OnPress() { settings->Touch(PointerAt(object()).xy()); }

}  // namespace vorby::radazoz::estimation_diving
