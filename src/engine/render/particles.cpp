/*
 * Keeps a list of short-lived particles, ages them each frame, adds new ones and draws them as
 * pictures or ovals. Start releases the burst; after that LateUpdate ages, streams and, if asked,
 * destroys the object once nothing is left. With inWorld set, positions are world ones and stay
 * behind when the object moves; otherwise they are local and go with it.
 */
#include "engine/render/particles.h"

#include "engine/render/canvas.h"
#include "engine/render/geometry.h"

namespace vorby {
namespace {

constexpr size_t kMostParticles = 2000;

float AnyIn(Particles::Range range) { return Decor().Real(range.least, range.most); }

}  // namespace

void Particles::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitAt({});
}

void Particles::EmitAt(Vec3 worldOffset) {
  // At the limit new particles are dropped, not queued.
  if (particles_.size() >= kMostParticles) return;
  // The square root spreads them evenly over the disc instead of crowding its centre.
  Vec2 local{AnyIn({-area.x / 2, area.x / 2}), AnyIn({-area.y / 2, area.y / 2})};
  if (radius > 0) local += Direction(AnyIn({0, 360})) * (radius * std::sqrt(AnyIn({0, 1})));
  Vec2 heading = Direction(AnyIn(direction));
  if (inWorld) heading = (rotation() * heading).xy();
  // Particles that do not spin start upright instead of at a random angle.
  const bool spins = spin.least != 0 || spin.most != 0;
  particles_.push_back({.position = inWorld ? (ToWorld(local) + worldOffset).xy() : local,
                        .velocity = heading * AnyIn(speed),
                        .age = 0,
                        .lifetime = AnyIn(lifetime),
                        .size = AnyIn(size),
                        .angle = spins ? AnyIn({0, 360}) : 0,
                        .spin = AnyIn(spin),
                        .colour = startColours.empty() ? kWhite : Decor().Pick(startColours)});
}

void Particles::Stop(bool clear) {
  emitting = false;
  // The fraction owed is dropped too, so that a later start begins from nothing.
  owed_ = 0;
  if (clear) Clear();
}

void Particles::Clear() { particles_.clear(); }

int Particles::count() const { return static_cast<int>(particles_.size()); }

void Particles::Start() {
  // Without this the first Stream would measure its way from some earlier place.
  lastPosition_ = position();
  Emit(burst);
}

void Particles::LateUpdate() {
  const float seconds = DeltaTime(clock);
  // Ageing comes first, so new particles are drawn at age 0. The position is noted last, because
  // Stream needs the old one.
  Age(seconds);
  if (emitting) Stream(seconds);
  lastPosition_ = position();
  // A system with only a burst is done once it is empty, even while emitting is still set.
  const bool moreToCome = emitting && (perSecond > 0 || perUnitMoved > 0);
  if (destroyWhenDone && particles_.empty() && !moreToCome) Destroy(this);
}

void Particles::Age(float seconds) {
  // A drag of 2 over 0.1 seconds keeps 0.8 of the speed. The floor at 0 stops a long frame from
  // turning particles round.
  const float kept = std::max(0.f, 1 - drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + gravity * seconds) * kept;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

// New particles are spread along the way that the object came, so that a fast one leaves no gaps.
void Particles::Stream(float seconds) {
  const Vec3 back = lastPosition_ - position();
  // Fractions carry over: 30 a second at 60 frames owes 0.5 a frame, so one comes every second
  // frame.
  owed_ = std::min<float>(owed_ + perSecond * seconds + perUnitMoved * Length(back), kMostParticles);
  const int due = static_cast<int>(owed_);
  // Four due are placed at 0, 1/4, 1/2 and 3/4 of the way back; the far end is where the last
  // frame began.
  for (int i = 0; i < due; ++i) EmitAt(back * i / due);
  owed_ -= due;
}

Colour Particles::ColourOf(const Particle& particle) const {
  if (overLife.empty()) return colour * particle.colour;
  const size_t last = overLife.size() - 1;
  // With three colours, a quarter of the lifetime gives 0.5, halfway from the first to the second.
  // At the very end the next index is held at the last.
  const float place = InverseLerp(0, particle.lifetime, particle.age) * last;
  const auto before = static_cast<size_t>(place);
  return colour * particle.colour * Lerp(overLife[before], overLife[std::min(before + 1, last)], place - before);
}

// How big a particle is drawn at its age, as it grows or shrinks towards `endSize`.
Vec2 Particles::DrawnSize(const Particle& particle) const {
  const float height = particle.size * Lerp(1, endSize, InverseLerp(0, particle.lifetime, particle.age));
  return {picture ? height * picture.aspect() : height, height};
}

Rect Particles::localBounds() const {
  Extent extent;
  for (const Particle& particle : particles_) {
    // However it has turned.
    const float reach = Length(DrawnSize(particle)) / 2;
    extent.Add(inWorld ? ToLocal(particle.position).xy() : particle.position, reach);
  }
  return extent.rect();
}

void Particles::Draw(Canvas& canvas) const {
  if (inWorld) canvas.UseWorldSpace(position().z);
  for (const Particle& particle : particles_) {
    const Rect place = Rect::Around(particle.position, DrawnSize(particle));
    const Colour shown = ColourOf(particle);
    if (picture) {
      canvas.DrawPicture(picture, {.area = place, .colour = shown, .angle = particle.angle});
    } else {
      canvas.DrawBox({.area = place, .top = shown, .bottom = shown, .oval = true});
    }
  }
}

}  // namespace vorby
