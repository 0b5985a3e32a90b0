/*
 * Turns steering and ray presses into pulled barrels, scores and a new water purity. Each spawn
 * point raises a barrel, which can be grabbed only after `Detach` marks it at the end of its rise.
 * `Grab` picks a target and starts `Magnetise`, which spreads the pull over many frames and then
 * hands the result to `Answer`; from there `SetPurity` recolours the scene by the net count. While
 * a pull lasts, `running_` blocks both steering and further grabs.
 */
#include "story/vodovadi/waste_filled_waters/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "framework/kit/bursts.h"
#include "framework/minigame/time_to_score.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi::waste_filled_waters {
namespace {

constexpr int kRightPoints = 40, kWrongPoints = -30;
constexpr float kPullSpeed = 10;  ///< units a second: a pull lasts its distance over this
constexpr float kRiseSeconds = 1.6f;
constexpr float kMostTilt = 30;
constexpr Vec3 kLabelAbove{-0.1f, 2.5f, 0};
constexpr float kParallax = 0.0625f;
/// The sky at its smoggiest and at its clearest.
constexpr Colour kSmog = Hex(0xD8D3A6), kClearSky = Hex(0xBFE6FF);

Colour Mix(Colour from, Colour to, float share) {
  return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share,
          from.a + (to.a - from.a) * share};
}

}  // namespace

void LevelSevenSettings_Vodovadi::Begin() {
  // Read before the base call, which may change the flag; a repeated `Begin` then leaves the
  // purity and the tutorial stage alone.
  const bool first = !began;
  GenericSettings::Begin();
  if (!first) return;
  SetPurity();
  if (tutorial) tutorial->ChangeStage(0);
}

// The count stops at zero, so the order of grabs matters: wrong then right ends at 5 %, right then
// wrong at 0 %. At 20 net right grabs the purity is 100 % and the remaining time is converted.
void LevelSevenSettings_Vodovadi::Answer(bool correct) {
  NewChallenge(correct);
  const Vec3 at = vorby ? vorby->position() + Vec3{0, 2, 0} : Vec3{16, 9, 0};
  if (correct) {
    ++correctAnswers_;
    IncreaseScore(kRightPoints);
    GiveFeedback(at, true);
    if (vorby) vorby->Play(kit::Move::Cheer);
  } else {
    IncreaseScore(kWrongPoints);
    GiveFeedback(at, false);
    if (vorby) vorby->Play(kit::Move::Sad);
    if (correctAnswers_ > 0) --correctAnswers_;
  }
  SetPurity();
  if (correctAnswers_ >= kPureAt) object()->Get<GenericTimeToScore>()->StartConvertingTimeToScore();
}

// Derives everything from `correctAnswers_`, so it can be called at any time: 7 net right grabs
// give 35 % and a share of 0.35. `textBar` must be set, while the sky and the bar may be absent.
void LevelSevenSettings_Vodovadi::SetPurity() {
  const int purity = kPurityStep * correctAnswers_;
  const float share = std::clamp(static_cast<float>(purity) / 100, 0.f, 1.f);
  currentColour = Mix(purityColours[0], purityColours[1], share);
  textBar->text = PurityText(purityLabel, correctAnswers_);
  for (size_t i = 0; i < needingPurified.size(); ++i) {
    needingPurified[i]->colour = i == 0 ? currentColour : currentColour.Darker(0.12f);
  }
  if (sky) {
    // The sky's gradient, and the bands that carry its two ends past the stage on a tall screen.
    const Colour horizon = Mix(kSmog, kClearSky, share), top = horizon.Darker(0.1f);
    sky->colour = top;
    sky->bottomColour = horizon;
    sky->Child(0)->Get<Panel>()->colour = top;
    sky->Child(1)->Get<Panel>()->colour = horizon;
  }
  if (purityBar) {
    purityBar->SetShare(share);
    purityBar->fill->colour = currentColour;
  }
}

void LevelSevenSettings_Vodovadi::SayFraction(const Barrel& barrel) {
  if (stage != kSpokenStage || !playing() || !speaker) return;
  // The words are the paragraph's last line: 9/12 has base 2 and multiplier 3, so it reads
  // paragraph 17 + 5 * 2 + 3 = 30.
  const std::vector<std::string> lines = Split(SceneText(0, WordsParagraph(barrel)), "\n");
  speaker->SetMessage(introClip + " " + lines.back());
  speaker->ReadMessage();
}

void MagBot::Start() {
  if (background) backgroundHome_ = background->position().x;
}

void MagBot::Left() {
  if (!settings->playing() || running_ || position().x <= sideLimits.x) return;
  if (tutorial) tutorial->ChangeStage(1);
  if (settings->vorby) settings->vorby->Face(kit::Facing::Left);
  // The step is cut to the distance left, so a slow frame can't carry the robot past its limit: at
  // x 3.05 it moves 0.05 at most.
  Move({-std::min(leftSpeed * DeltaTime(), position().x - sideLimits.x), 0, 0});
  movedThisFrame_ = true;
}

void MagBot::Right() {
  if (!settings->playing() || running_ || position().x >= sideLimits.y) return;
  if (tutorial) tutorial->ChangeStage(1);
  if (settings->vorby) settings->vorby->Face(kit::Facing::Right);
  Move({std::min(speed * DeltaTime(), sideLimits.y - position().x), 0, 0});
  movedThisFrame_ = true;
}

void MagBot::Fly(bool on) {
  for (const Ref<Node>& jet : jets) jet->SetActive(on);
}

void MagBot::Update() {
  if (TimeScale() == 0) return;
  if (running_) {
    // The ray flickers while it pulls.
    flicker_ += DeltaTime();
    beam->SetOpacity(0.55f + 0.25f * std::sin(flicker_ * 40));
  }
  Fly(movedThisFrame_);
  if (movedThisFrame_ && background) {
    const Vec3 at = background->position();
    background->SetPosition({backgroundHome_ + (position().x - kStageCentre.x) * kParallax, at.y, at.z});
  }
  // Cleared last, so the jets go out and the background rests unless `Left` or `Right` sets it
  // again before the next update.
  movedThisFrame_ = false;
}

void MagBot::Grab(const std::vector<std::string>& values) {
  if (running_ || !settings->playing() || values.empty()) return;
  const int chosen = std::stoi(values[0]);
  // Barrels lie below the robot: the ray grabs the nearest in a narrow cone straight down.
  Ref<BarrelAnim> nearest;
  float nearestDistance = 0;
  for (const Ref<Object>& spawn : spawns->children()) {
    for (const Ref<Object>& child : spawn->children()) {
      const Ref<BarrelAnim> barrel = child->Get<BarrelAnim>();
      // Passes over barrels still rising or already being pulled, and those marked for destruction
      // that are still listed as children.
      if (!barrel || !barrel->detached || IsDoomed(child)) continue;
      const Vec2 gap = child->position().xy() - position().xy();
      const float distance = Length(gap);
      // The cosine of the angle from straight down is the drop over the distance. A barrel 1
      // across and 5 down is at about 11 degrees and inside the cone of 15; one 2 across is at
      // about 22 and outside.
      const float degrees = std::acos(std::clamp(-gap.y / distance, -1.f, 1.f)) / kRadiansPerDegree;
      log::Debug("barrel at {} degrees", degrees);
      if (distance > reach || degrees >= coneDegrees) continue;
      if (!nearest || distance < nearestDistance) nearest = barrel, nearestDistance = distance;
    }
  }
  if (!nearest) {
    PlayEffect("zap", 0.4f);  // nothing below: the ray misses
    return;
  }
  if (tutorial) tutorial->ChangeStage(2);
  StartRoutine(Magnetise(nearest, nearestDistance / kPullSpeed, chosen));
}

Routine MagBot::Magnetise(Ref<BarrelAnim> barrel, float seconds, int chosen) {
  if (running_) co_return;
  running_ = true;
  beam->SetActive(true);
  PlayEffect("zap", 0.6f);
  // Takes the barrel out of play for `Grab` and for taps during the pull.
  barrel->detached = false;
  barrel->HideFraction();
  const Vec3 start = barrel->position();
  // Brings the angle to between -180 and 180, so that a barrel at 350 degrees rights itself
  // through 10 degrees, not 350.
  const float startAngle = barrel->localAngle() > 180 ? barrel->localAngle() - 360 : barrel->localAngle();
  Vec3 end = start;
  // `p` is the share of the pull that has passed, and a barrel 5 units away takes half a second.
  // The barrel is checked again after each frame, as it may vanish meanwhile.
  for (float p = 0; p <= 1 && barrel; p += DeltaTime() / seconds) {
    end = position() - Vec3{0, 0.5f * barrel->object()->localScale().y + 0.5f, 0};
    const float t = std::clamp(p, 0.f, 1.f);
    barrel->SetLocalAngle(startAngle * (1 - t));
    barrel->SetPosition(start + (end - start) * t);
    const Vec3 from = position(), to = barrel->position();
    beam->SetPosition((from + to) / 2);
    beam->SetLocalScale({1, std::max(0.1f, from.y - to.y), 1});
    co_await NextFrame();
  }
  if (barrel) {
    // The last frame drawn may fall short of a full share, so the barrel is put at its end point
    // before the splash.
    barrel->SetPosition(end);
    const bool right = barrel->barrel.myFraction == chosen;
    kit::Splash(end, {.size = 0.8f});
    Destroy(barrel->object());
    settings->Answer(right);
  }
  // Reached even when the barrel has vanished, so the robot is freed without an answer being
  // counted.
  beam->SetActive(false);
  running_ = false;
}

void BarrelSpawn::Start() { Spawn(); }

void BarrelSpawn::Update() {
  bool empty = true;
  for (const Ref<Object>& child : children()) empty = empty && IsDoomed(child);
  // `spawning_` keeps the wait from restarting on each empty frame.
  if (empty && !spawning_) {
    spawning_ = true;
    timer_ = refill;
  }
  if (spawning_ && (timer_ -= DeltaTime()) <= 0) {
    spawning_ = false;
    Spawn();
  }
}

// Makes a tilted copy below the spawn point and lets it rise with its label hidden. The delay
// before `Detach` equals the length of the rise, so the two must change together.
void BarrelSpawn::Spawn() {
  const Ref<Object> copy = InstantiateAt(barrels, position() + Vec3{0, -rise, 0}, object());
  copy->SetAngle(Decor().Real(-kMostTilt, kMostTilt));
  const Ref<BarrelAnim> anim = copy->Get<BarrelAnim>();
  anim->settings = settings;
  anim->barrel = NewBarrel(Random());
  // Where no voice can say the fractions, the barrels show them written, as in the first stage.
  anim->fraction->text = BarrelLabel(anim->barrel, settings->stage == kSpokenStage && CanBeHeard());
  copy->SetName(std::to_string(anim->barrel.myFraction));
  anim->label->SetActive(false);
  anim->StartRoutine(MoveTo(copy, {}, kRiseSeconds, Ease::Out));
  anim->After(kRiseSeconds, [anim] {
    if (anim) anim->Detach();
  });
}

// The label is a child that leans with the barrel, so it is set upright and placed above it in
// scene directions, whatever the tilt.
void BarrelAnim::Detach() {
  if (const Ref<Collider> collider = object()->Get<Collider>()) collider->SetEnabled(true);
  label->SetActive(true);
  label->SetAngle(0);
  label->SetPosition(position() + kLabelAbove);
  detached = true;
}

void BarrelAnim::OnTap() {
  if (detached) settings->SayFraction(barrel);
}

void HoldButton::Update() {
  if (!whileHeld) return;
  // An empty key means that only the pointer works the button; pointer and key together still give
  // one call a frame.
  if (held_ || (!key.empty() && input::KeyHeld(key))) whileHeld();
}

}  // namespace vorby::vodovadi::waste_filled_waters
