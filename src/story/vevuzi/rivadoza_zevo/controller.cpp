#include "story/vevuzi/rivadoza_zevo/controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/text/label.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/generic_menus.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::vevuzi::rivadoza_zevo {
namespace {

constexpr int kGrowthSteps = 10;
constexpr float kGrowthStep = 0.01f;
/// Yunna leans with the aim, this many degrees for each of her ways from the middle.
constexpr float kLeanPerSector = 3;
constexpr int kMiddleSector = 3;

}  // namespace

// The pupil's drags.

void CartDrag::OnDrag() {
  held_ = true;
  target_ = std::clamp(PointerAt(this).x, left, right);
}

void CartDrag::OnRelease() {
  held_ = false;
  if (vorby) vorby->Play(kit::Move::Idle);
}

bool CartDrag::crushed() const { return static_cast<float>(Now()) < crushedUntil; }

void CartDrag::Update() {
  if (!held_ || crushed() || TimeScale() == 0) return;
  const Vec3 at = cart->position();
  const float x = MoveTowards(at.x, target_, speed * DeltaTime());
  cart->SetPosition({x, at.y, at.z});
  if (!vorby) return;
  if (x == target_) return vorby->Play(kit::Move::Idle);
  vorby->FaceTowards(target_);
  vorby->Play(kit::Move::Walk);
}

// The game.

void EggcitingEggsSettings::Aimed() {
  if (!yunna) return;
  const int sector = AimSector(launcher->degrees());
  if (sector != kMiddleSector) yunna->Face(sector < kMiddleSector ? kit::Facing::Left : kit::Facing::Right);
  yunna->SetLocalAngle(-(sector - kMiddleSector) * kLeanPerSector);
}

Ref<Object> EggcitingEggsSettings::DealBoard() {
  const std::array<int, 4> answerPins = DrawAnswerPins(Random());
  const Ref<Object> nest = InstantiateAt(pins, boardPlace, hidestuff);
  nest->SetName("QUESTION");
  nest->SetActive(true);
  question_ = DrawQuestion(Random());
  keys->longest = static_cast<int>(question_.answer().size());
  const std::array<int, kPins> digits = BoardDigits(Random(), question_, answerPins);
  const std::vector<Ref<story::NumberPin>> eggs = nest->GetAllInChildren<story::NumberPin>();
  for (int i = 0; i < std::ssize(eggs) && i < kPins; ++i) eggs[i]->SetValue(digits[i]);
  questionText->text = Replace(question_.year ? yearWording : numberWording, "{0}", question_.numeral);
  log::Debug("Rivadoza Zevo: {} is {}, on eggs {} {} {} {}", question_.numeral, question_.number, answerPins[0],
             answerPins[1], answerPins[2], answerPins[3]);
  return nest;
}

void EggcitingEggsSettings::Fired(Ref<story::PinBall> ball) {
  if (!specialShot_) return;
  // A special coconut does not bounce: it smashes its way down.
  for (const Ref<Collider>& collider : ball->object()->GetAllInChildren<Collider>()) collider->bounciness = 0;
  StartRoutine(GrowBall(ball), "GrowBall");
}
Routine EggcitingEggsSettings::GrowBall(Ref<story::PinBall> ball) {
  const Vec3 scale = ball->localScale();
  for (int step = 1; step <= kGrowthSteps; ++step) {
    co_await Seconds(kGrowthStep);
    if (!ball) co_return;
    ball->SetLocalScale(scale * (1 + (kSpecialGrowth - 1) * step / kGrowthSteps));
  }
}

void EggcitingEggsSettings::Struck(Ref<story::NumberPin> pin) {
  if (specialShot_) {
    IncreaseScore(kSmashPoints);
    IncreaseScore(kSmashBonus);
    PlayEffect("shatter", 0.7f, 0.8f + 0.05f * pin->value());
    kit::Confetti(pin->position(), {.size = 0.5f});
    pin->Smash();
    return;
  }
  // Each digit rings at its own pitch.
  PlayEffect("chime", 0.6f, 0.8f + 0.05f * pin->value());
  IncreaseScore(kPinPoints);
  kit::Sparkles(pin->position(), {.size = 0.5f});
  pin->FadeAway();
}

void EggcitingEggsSettings::Caught(Ref<story::PinBall> ball, bool inCart) {
  // A coconut may touch the cart and leave the field in the same step; it counts once.
  if (IsDoomed(ball->object())) return;
  if (inCart && specialShot_) {
    // A special coconut is too heavy for the cart: it crushes it for a moment and drops through to the floor.
    cart->crushedUntil = static_cast<float>(Now()) + kCrushSeconds;
    kit::Puff(cart->cart->position(), {.size = 0.8f});
    PlayEffect("hurt", 0.7f);
    if (cart->vorby) cart->vorby->Play(kit::Move::Sad);
    return;
  }
  Destroy(ball->object());
  if (inCart) {
    PlayEffect("power-up", 0.7f);
    // The banner springs up where the hints lie: while it shows, it is the one box there.
    const Ref<Object> banner = Instantiate(powerUp);
    banner->SetActive(true);
    if (gt) gt->WaitWhileShowing(banner);
    if (cart->vorby) cart->vorby->Play(kit::Move::Cheer);
    if (ball->original) SpawnBall();
    specialShot_ = true;
    return;
  }
  kit::Puff(ball->position(), {.size = 0.5f});
  if (ball->original) {
    SpawnBall();
    specialShot_ = false;
  }
}

}  // namespace vorby::vevuzi::rivadoza_zevo
