/*
 * Confetti keeps one routine for releasing pieces and one for each piece's fall, and a piece that
 * lands starts its own successor. The twinkling star works out its whole look from one running
 * time. The flicker reads a clip's samples at the pace at which they would be heard.
 */
#include "framework/effects/glitter.h"

#include "engine/input/input.h"
#include "engine/render/sprite.h"

namespace vorby {

void Confetti::CreateConfetti() {
  const Vec3 start = position() + Vec3{Decor().Real(-camerWidth, camerWidth), 0};
  const auto piece = InstantiateAt(Decor().Pick(confetti), start, this);
  falling_.push_back(piece);
  StartRoutine(Drop(piece));
}

void Confetti::OnEnable() {
  // OnDisable stops the falls and leaves their pieces hanging, so they are cleared before a new
  // release begins.
  for (const auto& piece : std::exchange(falling_, {})) Destroy(piece);
  StartRoutine(fetti());
}

void Confetti::OnDisable() { StopAllRoutines(); }

Routine Confetti::fetti() {
  for (int released = 0; released < noConfetti; ++released) {
    // With the defaults a piece comes every 0.3 s, and the last of the ten is out at about 3 s,
    // before the first can land.
    co_await RealSeconds(time.x / noConfetti);
    CreateConfetti();
  }
}

Routine Confetti::Drop(Ref<Object> piece) {
  const Vec3 start = piece->position();
  const Quat spin = Quat::FromEuler({Decor().Real(-1, 1), Decor().Real(-1, 1), Decor().Real(-1, 1)});
  const float duration = Decor().Real(time.x, time.y);
  for (float elapsed = 0; elapsed < duration; elapsed += DeltaTime(Clock::Real)) {
    // Worked out from the start and not added up, so the fall covers cameraHeight in its duration
    // whatever the frame rate.
    piece->SetPosition(start - Vec3{0, cameraHeight * elapsed / duration});
    piece->SetRotation(spin * piece->rotation());
    co_await NextFrame();
  }
  co_await NextFrame();
  std::erase(falling_, piece);
  Destroy(piece);
  // One new piece for each that lands keeps the number in the air steady.
  CreateConfetti();
}

void Sparkle::Start() {
  firstAngle_ = Decor().Range(0, 90);
  halfCycleSeconds_ = Decor().Between(3, 4);
  scaleRange_ = {Decor().Real(0.2f, 0.5f), Decor().Real(0.75f, 1)};
  // A random point in the swelling half keeps stars made together out of step.
  time_ = Decor().Real(0, halfCycleSeconds_);
}

void Sparkle::Update() {
  constexpr float kQuarterTurn = 90;
  // Runs from 0 to 2 over a whole cycle. At 0.5 and at 1.5 the star is equally full and has turned
  // 45 degrees, as the turn begins again at 1.
  const float progress = time_ / halfCycleSeconds_;
  const bool swelling = progress < 1;
  const float fullness = Clamp01(swelling ? progress : 2 - progress);
  const float scale = Lerp(scaleRange_.x, scaleRange_.y, fullness);
  SetAngle(firstAngle_ + kQuarterTurn * (swelling ? progress : progress - 1));
  SetLocalScale({scale, scale, 1});
  Get<Sprite>()->colour = kWhite.WithAlpha(fullness);
  time_ += DeltaTime();
  if (time_ > 2 * halfCycleSeconds_) time_ = 0;
}

void AudioPulse::Update() {
  if (input::KeyPressed("return")) StartRoutine(Pulse());
}

Routine AudioPulse::Pulse() {
  co_await NextFrame();
  const AudioClip clip = pulse;
  // An empty clip must stop here, as the index below takes one from the unsigned sample count.
  if (!clip || clip.samples().empty()) {
    log::Debug("Fail");
    co_return;
  }
  const auto sprite = Get<Sprite>();
  for (float heard = DeltaTime(); heard < clip.length(); heard += DeltaTime()) {
    // The time heard stays below the clip's length, so the index stays in range: halfway through
    // 1001 samples it is 500.
    const auto index = static_cast<size_t>(heard / clip.length() * (clip.samples().size() - 1));
    sprite->colour = kWhite.WithAlpha(Clamp01(std::abs(clip.samples()[index]) * amplifier));
    co_await NextFrame();
  }
  sprite->colour = kWhite;
}

}  // namespace vorby
