#include "framework/kit/backdrops.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/render/geometry.h"
#include "engine/render/particles.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/effects/animation_switches.h"
#include "framework/kit/palette.h"

namespace vorby::kit {
namespace {

constexpr float kStageWidth = kStage.size().x;
/// Scenery reaches past the stage to the edges of the widest and the tallest screens.
constexpr Rect kReach = kFullestScreen;
/// Neighbouring pictures overlap by this much, so that no hairline shows between them.
constexpr float kOverlap = 0.06f;

/// A motion is due as it is about to have moved by this many pixels, and goes along with another that is due once it
/// has moved by the second.
constexpr float kDuePixels = 1, kAlongPixels = 0.5f;
/// Those pixels are a laptop's: a finer screen shows the same steps, each a little over a pixel of its own, as a step
/// is as small a share of the screen there. Counted in its own pixels, a wide phone would draw the moving scenery half
/// as often again as a laptop, over nearly three times the pixels.

/// What moved so many of the current screen's pixels moved in a laptop's.
float InLaptopPixels(float pixels) { return pixels / std::max(1.0f, PixelsPerStageUnit() / kLaptopPixelsPerStageUnit); }
}  // namespace

bool ALaptopShowsAStep(float travelled, float moved) {
  return PixelsPerStageUnit() <= kLaptopPixelsPerStageUnit ||
         std::floor(travelled + moved + 0.5f) != std::floor(travelled + 0.5f);
}

namespace {
/// A twinkle is due once its change of light adds up to about a whole pixel's: a faint dot a few pixels wide brightens
/// by up to a sixteenth at a time, a large sparkle by a sixty-fourth.
constexpr float kLeastTwinkleStep = 1 / 64.f, kMostTwinkleStep = 1 / 16.f;

/// The last frame in which one of the scenery's motions was due, and one of those shown in longer steps.
struct SceneryFrame {
  int64_t due = -1, longerDue = -1;
};

/// The pixels of the screen that a unit of the node's parent takes, in which its position is given.
float PixelsPerParentUnit(const Node& node) {
  const Ref<Object> parent = node.parent();
  return (parent ? std::abs(parent->worldScale().x) : 1) * PixelsPerStageUnit();
}

/// Keeps up one of the gentle motions, out of step with its neighbours.
class GentleMotion : public SceneryMotion {
 public:
  explicit GentleMotion(Motion motion)
      : motion_(motion), phase_(Decor().Real(0, 2 * kPi)), pace_(Decor().Real(0.8f, 1.2f)) {}

  /// A bobbing object was built at the middle of its bob, so that it reaches as far up and down under any phase: its
  /// first frame shows it at its first phase, as swaying and twinkling ones are shown.
  float lift() const { return motion_ == Motion::Bob ? kBobHeight * shownSwing_ : 0; }

  void Start() override {
    // A large wheel's rim would move by pixels at a time, and words that jump are hard to read: they move smoothly,
    // in every frame. A small wheel's rim goes so little in a frame that it turns on by a pixel at a time, as a sway
    // does, instead of being drawn anew in every frame for a change that no one sees.
    if (spins()) Measure();
    const bool largeWheel = spins() && SpinPixelsPerSecond(kLaptopPixelsPerStageUnit) * kFrameSeconds >= kSmoothRim;
    if (largeWheel || GetInChildren<Label>()) ShowEveryFrame();
  }

 protected:
  float Advance(float seconds) override {
    constexpr float kRadiansPerSecond = 1.4f;
    if (reach_ < 0) Measure();
    phase_ = Wrap(phase_ + seconds * pace_ * kRadiansPerSecond, 2 * kPi);
    unshownSeconds_ += seconds;
    if (everyFrame()) return 0;
    const float swing = std::abs(std::sin(phase_) - shownSwing_);
    switch (motion_) {
      case Motion::Sway:
        return swing * kSwayDegrees * kRadiansPerDegree * reach_ * PixelsPerStageUnit();
      case Motion::Bob:
        return swing * kBobHeight * PixelsPerParentUnit(*this);
      case Motion::Twinkle:
        return swing * kTwinkleDepth / TwinkleStep();
      case Motion::Spin:
      case Motion::SpinBack:
        return unshownSeconds_ * SpinPixelsPerSecond(PixelsPerStageUnit());
      default:
        return 0;
    }
  }

  void Show() override {
    const float swing = std::sin(phase_), seconds = std::exchange(unshownSeconds_, 0.f);
    switch (motion_) {
      case Motion::Still:
        break;
      case Motion::Sway:
        SetLocalAngle(kSwayDegrees * swing);
        break;
      case Motion::Bob:
        SetLocalPosition(localPosition() + Vec3{0, kBobHeight * (swing - shownSwing_)});
        break;
      case Motion::Spin:
        SetLocalAngle(localAngle() - SpinDegreesPerSecond() * seconds);
        break;
      case Motion::SpinBack:
        SetLocalAngle(localAngle() + SpinDegreesPerSecond() * seconds);
        break;
      case Motion::Twinkle:
        SetOpacity(1 - kTwinkleDepth + kTwinkleDepth * swing);
        break;
    }
    shownSwing_ = swing;
  }

 private:
  static constexpr float kSwayDegrees = 2, kBobHeight = 0.15f, kTwinkleDepth = 0.4f, kSpinDegreesPerSecond = 14;
  /// A wheel whose rim goes this many of a laptop's pixels a frame or more is large, and turns in every frame.
  static constexpr float kSmoothRim = 0.5f;
  /// The fastest that a rim goes, in a laptop's pixels a second: a large wheel turns as slowly as a heavy one does, and
  /// meshed gears, whose rims go alike, keep in step. A large gear that turned as fast as a small one would be drawn
  /// anew in almost every frame, most of all on a wide screen.
  static constexpr float kMostRimPixelsPerSecond = 16;

  bool spins() const { return motion_ == Motion::Spin || motion_ == Motion::SpinBack; }
  /// How fast the farthest corner of what it turns goes, in pixels a second on a screen of so many to a stage unit.
  float SpinPixelsPerSecond(float pixelsPerUnit) const {
    return SpinDegreesPerSecond() * kRadiansPerDegree * reach_ * pixelsPerUnit;
  }
  float SpinDegreesPerSecond() const {
    const float rim = kRadiansPerDegree * std::max(reach_, 0.f) * kLaptopPixelsPerStageUnit;
    return rim > 0 ? std::min(kSpinDegreesPerSecond, kMostRimPixelsPerSecond / rim) : kSpinDegreesPerSecond;
  }

  /// The change of opacity that shows as much as a pixel lighting up.
  float TwinkleStep() const {
    const float pixels = area_ * PixelsPerStageUnit() * PixelsPerStageUnit();
    return pixels > 0 ? std::clamp(1 / pixels, kLeastTwinkleStep, kMostTwinkleStep) : kMostTwinkleStep;
  }

  /// How far from its pivot what it moves reaches, and how much of the stage it covers, in stage units.
  void Measure() {
    reach_ = area_ = 0;
    for (const Ref<Renderer>& renderer : GetAllInChildren<Renderer>()) {
      for (const Vec2 corner : CornersOf(renderer->localBounds())) {
        reach_ = std::max(reach_, Length(renderer->ToWorld({corner, 0}) - position()));
      }
      const Vec2 size = renderer->bounds().size();
      area_ += size.x * size.y;
    }
  }

  Motion motion_;
  float phase_, pace_;
  float shownSwing_ = 0, unshownSeconds_ = 0;
  float reach_ = -1, area_ = 0;  ///< known at its first step, once what it moves has been built; a wheel's at its start
};

/// Crosses the screen from left to right, again and again.
class Drifter : public SceneryMotion {
 public:
  Drifter(float speed, float margin) : speed_(speed), margin_(margin) {}

  void Start() override { x_ = shownX_ = localPosition().x; }

 protected:
  float Advance(float seconds) override {
    const float from = kReach.min.x - margin_, across = kReach.size().x + 2 * margin_;
    x_ = Wrap(x_ - from + speed_ * seconds, across) + from;
    return std::abs(x_ - shownX_) * PixelsPerParentUnit(*this);
  }

  void Show() override {
    SetLocalPosition({x_, localPosition().y, localPosition().z});
    shownX_ = x_;
  }

 private:
  float speed_, margin_;
  float x_ = 0, shownX_ = 0;
};

template <class T>
Ref<T> InBackdrop(Ref<T> piece) {
  if (!piece->parent()) piece->SetLayer(Layer::Backdrop);
  return piece;
}

/// A sky that is part of a menu stays in that menu's layer.
template <class T>
Ref<T> InSky(Ref<T> piece) {
  if (!IsFixedToStage(piece->layer())) piece->SetLayer(Layer::Sky);
  return piece;
}

Ref<Sprite> Tinted(Ref<Node> parent, Picture picture, Vec3 centre, float height, Colour colour) {
  auto sprite = AddSprite(parent, picture, centre, height);
  sprite->colour = colour;
  return sprite;
}

Ref<Sprite> Stretched(Ref<Node> parent, Picture picture, Rect area, Colour colour) {
  auto sprite = Tinted(parent, picture, area.centre(), 1, colour);
  sprite->stretch = true;
  sprite->size = area.size();
  return sprite;
}

void Fill(Ref<Node> parent, Rect area, Colour colour) {
  if (area.size().y > 0) AddPanel(parent, area.centre(), area.size(), colour);
}

/// A stage-wide white outline that is solid along its foot.
struct Outline {
  Picture picture;
  float relief;
};

/// Land reaches a stage's width beyond its ends, for scrolling and shaking; only chosen ends are cut.
Ref<Object> NewLand(Ref<Node> parent, const char* name, const LandOptions& options) {
  constexpr float kFar = 1000;
  auto land = InBackdrop(NewObject(parent, name));
  if (options.left > 0 || options.right < kStageWidth)
    land->SetClip(Rect{{options.left, -kFar}, {options.right, kFar}});
  return land;
}

float Area(Rect r) { return r.size().x * r.size().y; }

/// Land that stands on the stage's foot goes on down to the screen's.
Rect Band(const LandOptions& options, float from, float to) {
  if (from <= kStage.min.y) from = std::min(from, kReach.min.y);
  return {{options.left - kStageWidth, from}, {options.right + kStageWidth, to}};
}

/// Repeats the outline along the land, and returns the height of its foot.
float Repeat(Ref<Node> land, Outline outline, float top, Colour colour, const LandOptions& options) {
  const float foot = top - (options.relief > 0 ? options.relief : outline.relief);
  const Rect band = Band(options, foot, top);
  // The first copy starts where the shift has slid it to, up to a stage's width before the band, so that no stretch
  // of the band's left end is left bare.
  const float slid = Wrap(options.shift, kStageWidth);
  for (float x = band.min.x + slid - (slid > 0 ? kStageWidth : 0); x < band.max.x; x += kStageWidth) {
    Stretched(land, outline.picture, {{x - kOverlap, foot}, {x + kStageWidth + kOverlap, top}}, colour);
  }
  return foot;
}

void Raise(Ref<Node> land, Outline outline, float top, Colour colour, const LandOptions& options) {
  const float foot = Repeat(land, outline, top, colour, options);
  Fill(land, Band(options, options.bottom - kOverlap, foot + kOverlap), colour);
}

Ref<Object> Land(Ref<Node> parent, const char* name, Outline outline, float top, Colour colour,
                 const LandOptions& options) {
  auto land = NewLand(parent, name, options);
  Raise(land, outline, top, colour, options);
  return land;
}

/// The same pebbles on every stage's width, so that scrolling ground repeats without a jump.
void ScatterPebbles(Ref<Node> land, float top, Colour colour, const LandOptions& options) {
  constexpr float kPebblesPerUnitOfDepth = 4, kClearEdge = 0.8f;
  const Rect band = Band(options, options.bottom, top - kClearEdge);
  RandomSource scatter;
  for (int i = 0; i < band.size().y * kPebblesPerUnitOfDepth; ++i) {
    const float y = scatter.Real(band.min.y, band.max.y), width = scatter.Real(0.4f, 1.1f);
    for (float x = options.left + scatter.Real(0, kStageWidth); x < band.max.x; x += kStageWidth) {
      AddPanel(land, {x, y}, {width, 0.2f}, colour, 0.1f);
    }
  }
}

/// Covers the area with a whole number of square-ish tiles. Sides on the stage's edges go on, tile by tile, to the
/// reach's.
Ref<Object> Tiled(Ref<Node> parent, const char* name, Picture tile, Rect area, Colour colour, Rect reach) {
  constexpr float kTileSide = 4, kJointShade = 0.2f;
  auto surface = InBackdrop(NewObject(parent, name));
  const float side = std::min({kTileSide, area.size().x, area.size().y});
  const int columns = std::lround(area.size().x / side), rows = std::lround(area.size().y / side);
  const Vec2 size{area.size().x / columns, area.size().y / rows};
  reach = ReachingEdges(area, reach);
  const auto extra = [](float beyond, float tile) { return static_cast<int>(std::ceil(beyond / tile - 1e-3f)); };
  const int left = extra(area.min.x - reach.min.x, size.x), right = extra(reach.max.x - area.max.x, size.x);
  const int below = extra(area.min.y - reach.min.y, size.y), above = extra(reach.max.y - area.max.y, size.y);
  const Vec2 from = area.min - Vec2{left * size.x, below * size.y};
  const Vec2 to = area.max + Vec2{right * size.x, above * size.y};
  Fill(surface, {from, to}, colour.Darker(kJointShade));
  for (int row = -below; row < rows + above; ++row) {
    for (int column = -left; column < columns + right; ++column) {
      const Vec2 corner = area.min + Vec2{column * size.x, row * size.y};
      Stretched(surface, tile, {corner, corner + size}, colour);
    }
  }
  return surface;
}

Ref<Object> HeavenlyBody(Ref<Node> parent, const char* name, Picture picture, Vec2 centre, float size, Motion motion) {
  auto body = InSky(NewObject(parent, name, centre));
  Glow(body, {}, size * 2.4f, Hex(0xFFF4CF, 0.45f));
  KeepMoving(AddSprite(body, picture, {}, size), motion);
  return body;
}

}  // namespace

Ref<Panel> Sky(Ref<Node> parent, Colour top, Colour bottom, Vec2 shown) {
  // The stage's height holds the whole gradient; a tall screen sees the top colour above and the bottom one below.
  const float height = kStage.size().y + kOverlap, foot = kStageCentre.y - height / 2, head = foot + height;
  const float from = std::max(foot, shown.x), to = std::min(head, shown.y);
  const auto at = [&](float y) { return Lerp(bottom, top, (y - foot) / height); };
  auto sky = InSky(AddPanel(parent, {kStageCentre.x, (from + to) / 2}, {kReach.size().x, to - from}, at(to)));
  sky->SetName("Sky");
  sky->bottomColour = at(from);
  const float above = kReach.max.y - kStage.max.y, below = kStage.min.y - kReach.min.y;
  const float centre = (from + to) / 2;
  if (shown.y > head) AddPanel(sky, {0, head + above / 2 - centre}, {kReach.size().x, above + kOverlap}, top);
  if (shown.x < foot) AddPanel(sky, {0, foot - below / 2 - centre}, {kReach.size().x, below + kOverlap}, bottom);
  return sky;
}

Ref<Panel> Sky(Ref<Node> parent, const PlanetColours& colours) { return Sky(parent, colours.sky, colours.horizon); }

Ref<Object> Stars(Ref<Node> parent, int count, Rect area) {
  constexpr int kOneBrightStarIn = 7;
  auto stars = InSky(NewObject(parent, "Stars"));
  RandomSource scatter(count);
  // As thick beyond the stage as on it.
  const Rect reach = ReachingEdges(area, kReach);
  count = static_cast<int>(std::lround(count * Area(reach) / std::max(Area(area), 1.f)));
  area = reach;
  for (int i = 0; i < count; ++i) {
    const Vec2 place{scatter.Real(area.min.x, area.max.x), scatter.Real(area.min.y, area.max.y)};
    const float size = scatter.Real(0.06f, 0.16f);
    const bool bright = i % kOneBrightStarIn == 0;
    Prop(stars, bright ? "art/effects/sparkle" : "art/effects/dot", place, bright ? size * 4 : size, Motion::Twinkle);
  }
  return stars;
}

namespace {

class StarsOffTheCards : public Component {
 public:
  explicit StarsOffTheCards(std::vector<Ref<Sprite>> seeThrough) : seeThrough_(std::move(seeThrough)) {}

  void LateUpdate() override {
    // Cards come and go in a few frames; looking a few times a second is soon enough, and costs little at rest.
    constexpr int64_t kFramesBetweenLooks = 6;
    if (FrameCount() - lookedAt_ < kFramesBetweenLooks) return;
    lookedAt_ = FrameCount();
    constexpr float kRim = 0.6f;
    // The sky and the shade of a page lie behind everything; only what stands out from them has an edge.
    constexpr float kMostOfTheStage = 0.6f;
    std::vector<Rect> cards;
    for (const Ref<Panel>& panel : FindAll<Panel>()) {
      const bool behindAll = panel->size.x * panel->size.y > kMostOfTheStage * kStage.size().x * kStage.size().y;
      if (!panel->object()->active() || behindAll) continue;
      cards.push_back(Rect::Around(panel->position().xy(), panel->size));
    }
    for (const Ref<Sprite>& sprite : seeThrough_) {
      if (sprite && sprite->object()->active()) cards.push_back(Rect::Around(sprite->position().xy(), sprite->size));
    }
    // Nor does one sit against words written on the sky, where it would read as a full stop: "Yazım.".
    for (const Ref<Label>& label : FindAll<Label>()) {
      if (label->live() && !label->text.empty()) cards.push_back(label->bounds());
    }
    for (const Ref<Object>& star : object()->children()) {
      const Vec2 at = star->position().xy();
      // A sparkle's points reach out from its middle.
      const Ref<Sprite> picture = star->Get<Sprite>();
      const float reach = kRim + (picture ? std::max(picture->size.x, picture->size.y) / 2 : 0);
      // The bar's pills are see-through, so a star under a card shows as plainly as one beside it.
      const bool nearACard = std::any_of(cards.begin(), cards.end(), [&](const Rect& card) {
        return Rect{card.min - Vec2{reach, reach}, card.max + Vec2{reach, reach}}.Contains(at);
      });
      star->SetActive(!nearACard);
    }
  }

 private:
  std::vector<Ref<Sprite>> seeThrough_;
  int64_t lookedAt_ = std::numeric_limits<int64_t>::min() / 2;
};

}  // namespace

void KeepStarsOffTheCards(Ref<Object> stars, std::vector<Ref<Sprite>> seeThrough) {
  stars->Add<StarsOffTheCards>(std::move(seeThrough));
}

Ref<Object> Clouds(Ref<Node> parent, int count, float lowest, float highest, Colour colour, bool underTopBar) {
  constexpr float kMargin = 4, kSpeedPerUnitOfHeight = 0.14f;
  auto clouds = InSky(NewObject(parent, "Clouds"));
  RandomSource scatter(count);
  for (int i = 0; i < count; ++i) {
    const bool low = i % 2 == 1;
    const float height = low ? scatter.Real(1, 1.4f) : scatter.Real(1.5f, 2.2f);
    Vec2 place{(i + scatter.Real(0.2f, 0.8f)) * kStageWidth / count,
               Lerp(lowest, highest, scatter.Real(0, 0.5f) + (low ? 0 : 0.5f))};
    if (underTopBar) place.y = std::min(place.y, kTopBarFoot - height / 2);
    Tinted(clouds, low ? "art/scenery/long-cloud" : "art/scenery/cloud", place, height, colour)
        ->Add<Drifter>(height * kSpeedPerUnitOfHeight, kMargin);
  }
  return clouds;
}

Ref<Object> Sun(Ref<Node> parent, Vec2 centre, float size) {
  return HeavenlyBody(parent, "Sun", "art/scenery/sun", centre, size, Motion::Sway);
}

Ref<Object> Moon(Ref<Node> parent, Vec2 centre, float size) {
  return HeavenlyBody(parent, "Moon", "art/scenery/moon", centre, size, Motion::Still);
}

Ref<Object> Hills(Ref<Node> parent, float top, Colour colour, const LandOptions& options) {
  return Land(parent, "Hills", {"art/land/hills", 2.4f}, top, colour, options);
}

Ref<Object> LayeredHills(Ref<Node> parent, float top, Colour far, Colour near, const LandOptions& options) {
  constexpr float kDropPerRange = 0.22f;
  const float drop = (top - options.bottom) * kDropPerRange;
  auto land = Hills(parent, top, far, options);
  Raise(land, {"art/land/low-hills", 2.2f}, top - drop, Lerp(far, near, 0.5f), options);
  LandOptions front = options;
  front.shift += kStageWidth / 4;
  Raise(land, {"art/land/hills", 1.8f}, top - 2 * drop, near, front);
  return land;
}

Ref<Object> Mountains(Ref<Node> parent, float top, Colour colour, const LandOptions& options) {
  return Land(parent, "Mountains", {"art/land/mountains", 6.5f}, top, colour, options);
}

Ref<Object> SnowyMountains(Ref<Node> parent, float top, Colour colour, const LandOptions& options) {
  auto land = Mountains(parent, top, colour, options);
  Repeat(land, {"art/land/snowcaps", 6.5f}, top, Hex(0xF7FBFF), options);
  return land;
}

Ref<Object> Mesas(Ref<Node> parent, float top, Colour colour, const LandOptions& options) {
  return Land(parent, "Mesas", {"art/land/mesas", 4.5f}, top, colour, options);
}

Ref<Object> Dunes(Ref<Node> parent, float top, Colour colour, const LandOptions& options) {
  return Land(parent, "Dunes", {"art/land/dunes", 3}, top, colour, options);
}

Ref<Object> TreeLine(Ref<Node> parent, float top, Colour colour, const LandOptions& options) {
  return Land(parent, "Tree line", {"art/land/trees", 3}, top, colour, options);
}

Ref<Object> PineLine(Ref<Node> parent, float top, Colour colour, const LandOptions& options) {
  return Land(parent, "Pine line", {"art/land/pines", 3.5f}, top, colour, options);
}

Ref<Object> Skyline(Ref<Node> parent, float top, Colour colour, const LandOptions& options) {
  // The lit windows are in the buildings' own picture, white for the walls and black for the windows, so that the
  // band is blended once and not a second time for the windows over it.
  const auto rgb = [](Colour c) {
    const auto byte = [](float channel) { return static_cast<uint32_t>(std::lround(Clamp01(channel) * 255)); };
    return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
  };
  const Picture lit = Picture("art/land/lit-skyline")
                          .Recoloured({{0xFFFFFF, rgb(colour)}, {0x000000, rgb(Lerp(colour, Hex(0xFFF4CF), 0.6f))}});
  auto land = NewLand(parent, "Skyline", options);
  const float foot = Repeat(land, {lit, 7}, top, kWhite.WithAlpha(colour.a), options);
  Fill(land, Band(options, options.bottom - kOverlap, foot + kOverlap), colour);
  return land;
}

Ref<Object> Factories(Ref<Node> parent, float top, Colour colour, const LandOptions& options) {
  return Land(parent, "Factories", {"art/land/works", 6}, top, colour, options);
}

Ref<Object> Ground(Ref<Node> parent, float top, Colour colour, const LandOptions& options) {
  constexpr float kEdge = 0.3f;
  auto land = NewLand(parent, "Ground", options);
  Fill(land, Band(options, options.bottom - kOverlap, top), colour);
  Fill(land, Band(options, top - kEdge, top), colour.Lighter(0.18f));
  ScatterPebbles(land, top, colour.Darker(0.09f), options);
  return land;
}

Ref<Object> Grass(Ref<Node> parent, float top, Colour colour, const LandOptions& options) {
  constexpr float kBladeHeight = 0.35f;
  auto land = Land(parent, "Grass", {"art/land/grass", 0.6f}, top + kBladeHeight, colour, options);
  ScatterPebbles(land, top, colour.Darker(0.08f), options);
  return land;
}

Ref<Object> Water(Ref<Node> parent, float top, Colour colour, const LandOptions& options) {
  constexpr int kRows = 3;
  constexpr float kShadePerRow = 0.07f, kWaveSpeed = 0.35f, kFoam = 0.12f;
  const Outline kWaves{"art/land/waves", 0.6f};
  const float rowDepth = (top - options.bottom) / kRows;
  auto water = NewLand(parent, "Water", options);
  for (int row = 0; row < kRows; ++row) {
    const float crest = top - row * rowDepth;
    LandOptions band = options;
    band.shift += row;
    // The waves slide up to a stage's width to the left, so they start that much further right than other land,
    // and still reach the right edge of the widest screen.
    band.left += kReach.max.x - kStage.max.x;
    band.right += kReach.max.x - kStage.max.x;
    band.bottom = std::max(options.bottom, crest - rowDepth - kWaves.relief);
    auto waves = NewObject(water, "Waves");
    if (row == 0) Repeat(waves, {kWaves.picture, kWaves.relief + kFoam}, crest + kFoam, colour.Lighter(0.55f), band);
    const Colour sea = colour.Darker(row * kShadePerRow);
    const float foot = Repeat(waves, kWaves, crest, sea, band);
    ScrollLand(waves, row % 2 == 0 ? kWaveSpeed : -kWaveSpeed, Clock::Real);
    // Below the crests the sea looks the same wherever they have slid to, so it stays where it is, reaching as far as
    // they slide, and is not drawn again as they move.
    Rect below = Band(band, band.bottom - kOverlap, foot + kOverlap);
    below.min.x -= kStageWidth;
    Fill(water, below, sea);
  }
  return water;
}

void SceneryMotion::Update() {
  const Clock clock = MotionClock();
  if (clock == Clock::Real && SceneryResting()) {
    due_ = false;
    return;
  }
  // Shown in its first frame, so that it never starts from where it was built.
  const float moved = shown_ ? InLaptopPixels(Advance(DeltaTime(clock))) : kDuePixels;
  // Due when another frame at this pace would take it past a pixel, so that no step is larger than that; and in its
  // first frame whatever its steps, which would otherwise wait for ever for a first step longer than the pixel counted.
  due_ = everyFrame_ || !shown_ || 2 * moved - moved_ >= kDuePixels * steps_;
  if (due_ && !everyFrame_ && shown_) due_ = ALaptopShowsAStep(travelled_, moved);
  moved_ = moved;
  if (due_ && !everyFrame_) {
    RunWide<SceneryFrame>().due = FrameCount();
    if (steps_ > 1) RunWide<SceneryFrame>().longerDue = FrameCount();
  }
}

void SceneryMotion::LateUpdate() {
  // What steps in longer steps, a whole band of the screen each time, goes along only with another such: a small prop
  // that bobs is due in nearly every frame, and would take it along half a step at a time.
  const SceneryFrame& frame = RunWide<SceneryFrame>();
  const int64_t along = steps_ > 1 ? frame.longerDue : frame.due;
  if (!due_ && !(moved_ >= kAlongPixels * steps_ && along == FrameCount())) return;
  Show();
  travelled_ = shown_ ? std::fmod(travelled_ + moved_, 1.0f) : 0;
  shown_ = true;
  due_ = false;
  moved_ = 0;
}

float LandScroller::Advance(float seconds) {
  if (!started_) shift_ = localPosition().x;
  started_ = true;
  shift_ = -Wrap(speed * seconds - shift_, kStageWidth);
  // Where it wraps round it looks the same, a stage's width on.
  const float moved = std::abs(shift_ - localPosition().x);
  return std::min(moved, kStageWidth - moved) * PixelsPerParentUnit(*this);
}

void LandScroller::Show() {
  if (!started_) return;
  Vec3 place = localPosition();
  place.x = shift_;
  SetLocalPosition(place);
}

Ref<LandScroller> ScrollLand(Ref<Node> land, float speed, Clock clock) {
  auto scroller = land->Add<LandScroller>();
  scroller->speed = speed;
  scroller->clock = clock;
  return scroller;
}

Ref<Object> BrickWall(Ref<Node> parent, Rect area, Colour colour, Rect reach) {
  return Tiled(parent, "Brick wall", "art/land/bricks", area, colour, reach);
}

Ref<Object> StoneWall(Ref<Node> parent, Rect area, Colour colour, Rect reach) {
  return Tiled(parent, "Stone wall", "art/land/stones", area, colour, reach);
}

Ref<Object> MetalWall(Ref<Node> parent, Rect area, Colour colour, Rect reach) {
  return Tiled(parent, "Metal wall", "art/land/plates", area, colour, reach);
}

Ref<Object> PlankFloor(Ref<Node> parent, Rect area, Colour colour, Rect reach) {
  return Tiled(parent, "Plank floor", "art/land/planks", area, colour, reach);
}

Ref<Object> TileFloor(Ref<Node> parent, Rect area, Colour colour, Rect reach) {
  return Tiled(parent, "Tile floor", "art/land/tiles", area, colour, reach);
}

Ref<Object> CaveFrame(Ref<Node> parent, Colour colour) {
  auto cave = InBackdrop(NewObject(parent, "Cave"));
  const Colour roof = colour.Lighter(0.08f);
  Fill(cave, {{kReach.min.x, 18}, {kReach.max.x, kReach.max.y}}, roof);
  Stretched(cave, "art/land/stalactites", {{kReach.min.x, 14.4f}, {kReach.max.x, 18.1f}}, roof);
  Fill(cave, {{kReach.min.x, kReach.min.y}, {0, kReach.max.y}}, colour);
  Fill(cave, {{32, kReach.min.y}, {kReach.max.x, kReach.max.y}}, colour);
  Stretched(cave, "art/land/cave-side", {{-0.1f, kReach.min.y}, {3.4f, kReach.max.y}}, colour);
  Stretched(cave, "art/land/cave-side", {{28.6f, kReach.min.y}, {32.1f, kReach.max.y}}, colour)->flipX = true;
  return cave;
}

Ref<Object> Mist(Ref<Node> parent, float height, Colour colour) {
  constexpr int kBanks = 5;
  constexpr Vec2 kBankSize{18, 3.4f};
  auto mist = InBackdrop(NewObject(parent, "Mist"));
  RandomSource scatter;
  // The banks lie still: drifting, each would be blended again in every frame with all that stands in front of it,
  // half the drawing of a forest scene, for a motion too slow to catch the eye.
  for (int i = 0; i < kBanks; ++i) {
    const Vec2 centre{i * kStageWidth / (kBanks - 1), height + scatter.Real(-0.6f, 0.6f)};
    auto bank = Glow(mist, centre, kBankSize.y, colour);
    bank->SetLocalScale({kBankSize.x / kBankSize.y, 1, 1});
  }
  return mist;
}

Ref<Sprite> Glow(Ref<Node> parent, Vec3 centre, float size, Colour colour) {
  return InBackdrop(Tinted(parent, "art/effects/glow", centre, size, colour));
}

Ref<Sprite> SkyGlow(Ref<Node> parent, Vec3 centre, float size, Colour colour) {
  return InSky(Tinted(parent, "art/effects/glow", centre, size, colour));
}

void RestingEmitter::Update() {
  if (const auto particles = Get<Particles>()) particles->emitting = !SceneryResting();
}

Ref<Object> Smoke(Ref<Node> parent, Vec3 source, float size, Colour colour) {
  auto smoke = InBackdrop(NewObject(parent, "Smoke", source));
  auto puffs = smoke->Add<Particles>();
  puffs->picture = "art/effects/puff";
  puffs->startColours = {colour};
  puffs->perSecond = 1.6f;
  puffs->lifetime = {2.5f, 3.5f};
  puffs->direction = {72, 92};
  puffs->speed = {0.9f * size, 1.2f * size};
  puffs->size = {0.6f * size, 0.9f * size};
  puffs->endSize = 2.6f;
  puffs->spin = {-25, 25};
  puffs->inWorld = false;
  puffs->clock = Clock::Real;
  puffs->emitting = !AnimationsOff();
  smoke->Add<RestingEmitter>();
  return smoke;
}

Ref<Sprite> Prop(Ref<Node> parent, Picture picture, Vec3 position, float height, Motion motion) {
  auto prop = InBackdrop(AddSprite(parent, picture, position, height));
  const bool stands = motion == Motion::Still || motion == Motion::Sway || motion == Motion::Bob;
  if (stands) prop->pivot = {0.5f, 0};
  KeepMoving(prop, motion);
  return prop;
}

Ref<SceneryMotion> KeepMoving(Ref<Node> node, Motion motion) {
  if (motion == Motion::Still) return {};
  return node->Add<GentleMotion>(motion);
}

bool MovesInPlace(const Node& node) { return static_cast<bool>(node.GetInParents<GentleMotion>()); }

float BobLift(const Node& node) {
  const Ref<GentleMotion> motion = node.Get<GentleMotion>();
  return motion ? motion->lift() : 0;
}

}  // namespace vorby::kit
