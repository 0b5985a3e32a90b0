// Pieces from which a game builds its own place, from back to front:
//
//     const kit::PlanetColours& colours = kit::kMesoColours;
//     kit::Sky(scene, colours);
//     kit::Clouds(scene);
//     kit::Mountains(scene, 13, colours.far);
//     kit::TreeLine(scene, 8, colours.middle);
//     kit::Ground(scene, 3, colours.ground);
//     kit::Prop(scene, "art/scenery/palm", {3, 2.5}, 8, kit::Motion::Sway);
//
// The sky and what is in it lie in `Layer::Sky`. Other pieces lie in `Layer::Backdrop` when their parent is the scene,
// and otherwise in their parent's layer. They move on real time, so a paused game still looks alive,
// and stand still for a pupil who has turned animations off.
// Our own props are in content/art/scenery. Whole places are in places.h, which comes with this header.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "framework/kit/places.h"

namespace vorby::kit {

// The sky.

inline constexpr Vec2 kEveryHeight{-1e9f, 1e9f};

/// From `top` at the stage's top to `bottom` at its foot. Where nearer pieces always cover the rest of it, it is drawn
/// only between the heights `shown` (its foot, its top), in the colours that it has there.
Ref<Panel> Sky(Ref<Node> parent, Colour top, Colour bottom, Vec2 shown = kEveryHeight);
Ref<Panel> Sky(Ref<Node> parent, const PlanetColours& colours);
/// For the stars of a page with a heading, among whose letters they would look like dots and accents.
inline constexpr Rect kBelowHeading{{0, 0}, {32, 15.6}};
Ref<Object> Stars(Ref<Node> parent, int count = 60, Rect area = kStage);
/// Hides each of the night sky's `stars` that would sit on a card, key or pill (a bar's pills are see-through) or
/// just off its edge, where it reads as a notch or pointer of it, and shows it again once nothing lies that close. The
/// `seeThrough` pictures, drawn faint over the sky, keep their stars off in the same way.
void KeepStarsOffTheCards(Ref<Object> stars, std::vector<Ref<Sprite>> seeThrough = {});
/// They drift across the stage between two heights, their tops under the top bar's foot unless `underTopBar` is false.
Ref<Object> Clouds(Ref<Node> parent, int count = 4, float lowest = 12, float highest = 16, Colour colour = kWhite,
                   bool underTopBar = true);
Ref<Object> Sun(Ref<Node> parent, Vec2 centre = {26, 14.5}, float size = 3.2f);
Ref<Object> Moon(Ref<Node> parent, Vec2 centre = {26, 14}, float size = 3.6f);

// Land: each reaches up to the height `top` and is filled in below.

struct LandOptions {
  /// Units from its highest point down to where it is solid; 0 for what suits its kind.
  float relief = 0;
  /// Slides its outline sideways, so that no two games have the same horizon.
  float shift = 0;
  /// Its ends and its foot. Land that is longer than the stage repeats.
  float left = 0, right = 32, bottom = 0;
};

Ref<Object> Hills(Ref<Node> parent, float top, Colour colour, const LandOptions& options = {});
/// Three ranges of hills, one before the other, from one colour to the other.
Ref<Object> LayeredHills(Ref<Node> parent, float top, Colour far, Colour near, const LandOptions& options = {});
Ref<Object> Mountains(Ref<Node> parent, float top, Colour colour, const LandOptions& options = {});
Ref<Object> SnowyMountains(Ref<Node> parent, float top, Colour colour, const LandOptions& options = {});
Ref<Object> Mesas(Ref<Node> parent, float top, Colour colour, const LandOptions& options = {});
Ref<Object> Dunes(Ref<Node> parent, float top, Colour colour, const LandOptions& options = {});
Ref<Object> TreeLine(Ref<Node> parent, float top, Colour colour, const LandOptions& options = {});
Ref<Object> PineLine(Ref<Node> parent, float top, Colour colour, const LandOptions& options = {});
/// Tower blocks with lit windows.
Ref<Object> Skyline(Ref<Node> parent, float top, Colour colour, const LandOptions& options = {});
Ref<Object> Factories(Ref<Node> parent, float top, Colour colour, const LandOptions& options = {});
/// Level at `top`, to stand on. `Grass` has blades along its edge.
Ref<Object> Ground(Ref<Node> parent, float top, Colour colour, const LandOptions& options = {});
Ref<Object> Grass(Ref<Node> parent, float top, Colour colour, const LandOptions& options = {});
/// Rows of moving waves, darker towards the foot. A second one in front of a boat makes it float.
Ref<Object> Water(Ref<Node> parent, float top, Colour colour = Hex(0x2FA8E0), const LandOptions& options = {});

/// A laptop's window of 1280x720 shows so many pixels to a stage unit.
inline constexpr float kLaptopPixelsPerStageUnit = 40;
/// Whether a motion, `travelled` of a laptop's pixels past a whole one where it was last shown and `moved` more since,
/// is to be shown again in this frame. A laptop's window shows a motion slower than a pixel a frame only in the frames
/// in which it reaches another whole pixel, however often it is moved, and a finer screen shows it in those frames
/// alone as well, not in every one in which it moves a pixel of its own; a laptop's or a coarser screen, in every
/// frame.
bool ALaptopShowsAStep(float travelled, float moved);

/// Moves a piece of scenery on by itself, and shows where it has moved to as it is about to have moved by a laptop's
/// pixel, the same share of any screen: as smoothly as the eye can see, with no drawing for a change too small to see.
/// In a frame where one is due, those that have moved by half as much go along, so the window is drawn once for all.
class SceneryMotion : public Component {
 public:
  /// Call `Advance` and `Show` where they are due; a subclass that overrides either must call this one's.
  void Update() override;
  void LateUpdate() override;
  /// Shows it in steps this many times as long: for scenery far behind a busy scene, whose steps the eye does not
  /// follow as it follows what moves in front, and which costs a whole band of the screen each time that it is drawn.
  void StepInLongerSteps(float times) { steps_ = std::max(times, 1.f); }

 protected:
  /// Moves on by so many seconds of its clock, and gives how far it has moved on the screen since it was last shown, in
  /// pixels. A motion shown in every frame may give anything.
  virtual float Advance(float seconds) = 0;
  /// Shows it where it has moved to; called in its first frame too, before anything has moved.
  virtual void Show() = 0;
  /// On real time it is mere scenery, which rests when the screen is left alone and stands still when animations are
  /// off; on the game's it moves with the game.
  virtual Clock MotionClock() const { return Clock::Real; }
  /// Shown in every frame: where even a pixel's step would show, as on a large wheel's rim or under words.
  void ShowEveryFrame() { everyFrame_ = true; }
  bool everyFrame() const { return everyFrame_; }

 private:
  float moved_ = 0, steps_ = 1;
  /// In a laptop's pixels, how far past a whole one it had moved when it was last shown, counted from where it began.
  float travelled_ = 0;
  bool due_ = false, shown_ = false, everyFrame_ = false;
};

/// Slides a stage-wide piece of land to the left for ever, as a runner passes it.
class LandScroller : public SceneryMotion {
 public:
  float speed = 0;  ///< units a second
  /// On real time it is mere scenery, which stands still when animations are off.
  Clock clock = Clock::Game;

 protected:
  float Advance(float seconds) override;
  void Show() override;
  Clock MotionClock() const override { return clock; }

 private:
  float shift_ = 0;  ///< where it has slid to, shown or not
  bool started_ = false;
};
Ref<LandScroller> ScrollLand(Ref<Node> land, float speed, Clock clock = Clock::Game);

// Indoors.

/// Tiles over `area`; those of its sides that lie on the stage's edges go on, tile by tile, to `reach`'s: out to any
/// screen's edges, or, for a wall that scrolls, only as far as no copy of it takes over.
Ref<Object> BrickWall(Ref<Node> parent, Rect area, Colour colour = Hex(0xD9825F), Rect reach = kFullestScreen);
Ref<Object> StoneWall(Ref<Node> parent, Rect area, Colour colour = Hex(0x9A9CB8), Rect reach = kFullestScreen);
Ref<Object> MetalWall(Ref<Node> parent, Rect area, Colour colour = Hex(0x8C93B8), Rect reach = kFullestScreen);
Ref<Object> PlankFloor(Ref<Node> parent, Rect area, Colour colour = Hex(0xC9925C), Rect reach = kFullestScreen);
Ref<Object> TileFloor(Ref<Node> parent, Rect area, Colour colour = Hex(0xBFE6FF), Rect reach = kFullestScreen);
/// Rock along the top and both sides of the stage.
Ref<Object> CaveFrame(Ref<Node> parent, Colour colour = Hex(0x2E2458));

// Air and props.

/// Soft banks lying at about that height.
Ref<Object> Mist(Ref<Node> parent, float height, Colour colour = kWhite.WithAlpha(0.3f));
/// A soft pool of light, or of shade.
Ref<Sprite> Glow(Ref<Node> parent, Vec3 centre, float size, Colour colour);
/// A glow far off in the sky, as a nebula is: it lies on the sky, under the stars that twinkle in front of it, so that
/// the window keeps the two as one still layer, which it copies in wherever something moves over them.
Ref<Sprite> SkyGlow(Ref<Node> parent, Vec3 centre, float size, Colour colour);
/// Puffs that rise from a chimney.
Ref<Object> Smoke(Ref<Node> parent, Vec3 source, float size = 1, Colour colour = kWhite.WithAlpha(0.7f));
/// Lets its object's particles stream only while the screen is not left alone, as scenery's smoke does.
class RestingEmitter : public Component {
 public:
  void Update() override;
};

enum class Motion { Still, Sway, Bob, Spin, SpinBack, Twinkle };

/// A picture that stands on `position`; one that spins or twinkles is centred there instead.
Ref<Sprite> Prop(Ref<Node> parent, Picture picture, Vec3 position, float height, Motion motion = Motion::Still);
/// Gives anything one of those gentle motions, and gives the motion (none for `Still`).
Ref<SceneryMotion> KeepMoving(Ref<Node> node, Motion motion);
/// Whether it, or what holds it, keeps one of those gentle motions, which never take it far from where it stands.
bool MovesInPlace(const Node& node);
/// How far a bobbing node stands above the middle of its bob now, in its parent's units; 0 for anything else.
float BobLift(const Node& node);

}  // namespace vorby::kit
