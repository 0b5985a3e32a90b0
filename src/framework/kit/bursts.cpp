/*
 * Makes short-lived particle effects. Each public function fills a Spray with the numbers of its
 * effect and passes it to Burst, which creates an object without a parent, gives it a Particles
 * component and copies the numbers over with the caller's options applied. Explosion also starts a
 * Puff, so it makes two objects and returns one.
 */
#include "framework/kit/bursts.h"

#include "engine/render/particles.h"
#include "framework/effects/animation_switches.h"

namespace vorby::kit {
namespace {

/// One kind of particle in a burst; the fields are those of `Particles`.
struct Spray {
  const char* picture;
  int count;
  Particles::Range speed, size, lifetime;
  Particles::Range direction{0, 360};
  // Burst turns `spin` into a range about zero and negates `gravity`, so a positive gravity pulls
  // down and a negative one lifts.
  float spin = 0, endSize = 1, gravity = 0, drag = 0;
  std::vector<Colour> colours;
};

Ref<Object> Burst(const char* name, Vec3 position, const BurstOptions& options, const Spray& spray) {
  // Size 2 turns a speed of 6 to 17 into 12 to 34. Lifetime, spin and drag stay as they are, so a
  // large burst lasts no longer than a small one.
  const auto scaled = [&](Particles::Range range) {
    return Particles::Range{range.least * options.size, range.most * options.size};
  };
  auto burst = NewObject({}, name, position);
  burst->SetLayer(options.layer);
  auto particles = burst->Add<Particles>();
  particles->picture = spray.picture;
  particles->burst = spray.count;
  particles->speed = scaled(spray.speed);
  particles->size = scaled(spray.size);
  particles->lifetime = spray.lifetime;
  particles->direction = spray.direction;
  particles->spin = {-spray.spin, spray.spin};
  particles->endSize = spray.endSize;
  particles->gravity = {0, -spray.gravity * options.size};
  particles->drag = spray.drag;
  // A chosen colour replaces the whole list, not just one entry of it.
  particles->startColours = options.colour ? std::vector{*options.colour} : spray.colours;
  particles->overLife = {kWhite, kWhite, kWhite, kClear};
  particles->clock = Clock::Real;
  // A caller that keeps the returned Ref must expect the object to go once the burst is over.
  particles->destroyWhenDone = true;
  return burst;
}

}  // namespace

// With animations off the count is 0, but the object is still made and returned, so callers need
// no separate case.
Ref<Object> Confetti(Vec3 position, const BurstOptions& options) {
  return Burst("Confetti burst", position, options,
               {.picture = "art/effects/confetti",
                .count = AnimationsOff() ? 0 : 46,
                .speed = {6, 17},
                .size = {0.3f, 0.5f},
                .lifetime = {1.2f, 1.9f},
                .direction = {40, 140},
                .spin = 540,
                .gravity = 11,
                .drag = 2.2f,
                .colours = {Hex(0xFF6B6B), Hex(0xFFD23F), Hex(0x3DDC97), Hex(0x5CC8FF), Hex(0xFF8FB8), Hex(0xB48CF5)}});
}

Ref<Object> Sparkles(Vec3 position, const BurstOptions& options) {
  return Burst("Sparkles", position, options,
               {.picture = "art/effects/sparkle",
                .count = 14,
                .speed = {3, 8},
                .size = {0.5f, 1},
                .lifetime = {0.5f, 0.9f},
                .spin = 140,
                .endSize = 0.3f,
                .drag = 3.5f,
                .colours = {kWhite, Hex(0xFFD23F), Hex(0xFFF0A8)}});
}

// The gravity of -2 becomes an upward pull of 2 at size 1, so the puff rises.
Ref<Object> Puff(Vec3 position, const BurstOptions& options) {
  return Burst("Puff", position, options,
               {.picture = "art/effects/puff",
                .count = 10,
                .speed = {1.5f, 4.5f},
                .size = {0.9f, 1.5f},
                .lifetime = {0.4f, 0.7f},
                .spin = 90,
                .endSize = 0.4f,
                .gravity = -2,
                .drag = 3.5f,
                .colours = {kWhite, Hex(0xECE9F7)}});
}

Ref<Object> Explosion(Vec3 position, const BurstOptions& options) {
  // The puff keeps this colour even when the caller has chosen one for the flash. The returned Ref
  // does not cover it, so moving or destroying the flash leaves the puff alone.
  Puff(position, {.size = options.size * 1.6f, .colour = Hex(0x8C88AD), .layer = options.layer});
  return Burst("Explosion", position, options,
               {.picture = "art/effects/flash",
                .count = 16,
                .speed = {1, 9},
                .size = {1.2f, 2.4f},
                .lifetime = {0.3f, 0.55f},
                .spin = 160,
                .endSize = 0.25f,
                .drag = 4,
                .colours = {Hex(0xFFD23F), Hex(0xFF9F43), Hex(0xFF6B6B), Hex(0xFFF0A8)}});
}

Ref<Object> Splash(Vec3 position, const BurstOptions& options) {
  return Burst("Splash", position, options,
               {.picture = "art/effects/drop",
                .count = 20,
                .speed = {4, 9},
                .size = {0.25f, 0.55f},
                .lifetime = {0.5f, 0.8f},
                .direction = {55, 125},
                .endSize = 0.6f,
                .gravity = 22,
                .colours = {kWhite, Hex(0xBFE6FF), Hex(0x8FD8FF)}});
}

}  // namespace vorby::kit
