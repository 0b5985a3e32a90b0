#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace vorby {

/// A stream or a burst of small pictures from its object. Each value given as a range is drawn per particle.
class Particles : public Renderer {
 public:
  struct Range {
    float least, most;
  };

  Picture picture;  ///< a round dot when empty
  bool emitting = true;
  float perSecond = 0;
  float perUnitMoved = 0;
  int burst = 0;     ///< emitted once, at the start
  Vec2 area;         ///< the size of the local rectangle in which they appear
  float radius = 0;  ///< and how far from a point of it, in any direction
  Range lifetime{1, 1};
  Range speed{1, 2};
  Range direction{0, 360};  ///< degrees, turning with the object
  Range size{0.3f, 0.3f};
  Range spin{0, 0};   ///< degrees a second
  float endSize = 1;  ///< as a share of the first size
  Vec2 gravity;
  float drag = 0;
  std::vector<Colour> startColours{kWhite};              ///< one is drawn
  std::vector<Colour> overLife{kWhite, kWhite, kClear};  ///< evenly spaced, multiplying the start colour
  bool inWorld = true;                                   ///< else they move with the object
  Clock clock = Clock::Game;
  /// Destroys the object once nothing is alive and nothing more is to come.
  bool destroyWhenDone = false;

  void Emit(int count);
  /// Ends the stream; with `clear` those alive go at once, else they live out their lives.
  void Stop(bool clear = false);
  void Clear();
  /// How many are alive.
  int count() const;

  void Start() override;
  void LateUpdate() override;
  Rect localBounds() const override;
  void Draw(Canvas& canvas) const override;
  bool flat() const override { return false; }

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, lifetime, size, angle, spin;
    Colour colour;
  };

  void EmitAt(Vec3 worldOffset);
  void Age(float seconds);
  void Stream(float seconds);
  Colour ColourOf(const Particle& particle) const;
  Vec2 DrawnSize(const Particle& particle) const;

  std::vector<Particle> particles_;
  float owed_ = 0;
  Vec3 lastPosition_;
};

}  // namespace vorby
