/*
 * Turns the blade's movement in each frame into a cutting line, and cuts touched things apart
 * along it. The frame update stores the movement and the line's two ends, and the cut reads them
 * later, so it depends on that update having run. The rest builds the blade, its swipe area, the
 * things to be cut and the juice. The blade object must exist, with its component added, before it
 * is armed.
 */
#include "story/common/slash.h"

#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/cutting.h"
#include "engine/render/geometry.h"
#include "engine/render/particles.h"

namespace vorby::story {
namespace {

constexpr int kJuiceDrops = 8;
constexpr float kSliceForce = 100;
constexpr float kGarbageSeconds = 5;
/// The swipe's line runs this far each way past the blade, so that a quick swipe still crosses what it passed.
constexpr float kReach = 10;
constexpr Colour kBladeColour = Hex(0xFFFFFF), kBladeTail = Hex(0x9FD8FF);
constexpr CutOptions kHalves{.apart = 1.5f, .fadeAfter = 0.8f, .fadeSeconds = 1};

}  // namespace

void Blade::Update() {
  const Vec3 now = position();
  movement_ = (now - previousPos_).xy();
  // A blade that hardly moved has no direction to normalise, so its line isn't lengthened.
  const Vec2 along = Length(movement_) < 1e-5f ? Vec2{} : Normalised(movement_);
  // A move from (10, 5) to (12, 5) gives a line from (0, 5) to (22, 5).
  point1_ = previousPos_.xy() - along * kReach;
  point2_ = now.xy() + along * kReach;
  previousPos_ = now;
  trail->emitting = swiping();
  // A press moves the blade without swiping, so clearing the trail keeps that jump from being
  // drawn as a streak.
  if (!swiping()) trail->Clear();
}

bool Blade::CutApart(Ref<Object> thing, Ref<Sprite> picture, Ref<Object> label, Ref<Collider> outline) {
  thing->SetParent(garbage);
  std::vector<CutPiece> pieces = Cut(picture, point1_, point2_, kHalves);
  if (pieces.empty()) {
    const Vec2 centre = thing->position().xy();
    // This second line runs through the thing's centre, one unit each way, and is level when the
    // blade hasn't moved.
    const Vec2 across = movement_ == Vec2{} ? Vec2{1, 0} : Normalised(movement_);
    pieces = Cut(picture, centre - across, centre + across, kHalves);
    log::Debug("exploded instead");
  }
  // Scheduled before the early return below, so the thing goes after the same time whether or not
  // it came apart.
  Destroy(thing, kGarbageSeconds);
  if (pieces.empty()) {
    label->SetActive(false);
    outline->SetEnabled(false);
    log::Debug("just hide the number and disable collider");
    return false;
  }
  const Vec2 push = movement_ == Vec2{} ? Vec2{} : Normalised(movement_) * kSliceForce;
  for (const CutPiece& piece : pieces) {
    piece.body->AddForce({push, 0});
    // Pieces fall at the usual rate, whatever gravity the whole thing was given.
    piece.body->gravityScale = 1;
    // Without a collider a piece can't meet the blade and be offered for slicing again.
    Remove(piece.collider);
  }
  return true;
}

Ref<Object> NewBladeObject(Ref<Node> parent) {
  const Ref<Object> blade = NewObject(parent, "Blade", kStageCentre);
  const auto edge = AddCircle2D(blade, 0.35f);
  edge->isTrigger = true;
  edge->pickable = false;
  blade->Add<Body2D>()->kinematic = true;
  return blade;
}

void ArmBlade(Ref<Blade> edge, Ref<Object> garbage, std::vector<Ref<Node>>& controls) {
  edge->garbage = garbage;
  edge->trail = edge->object()->Add<Trail>();
  edge->trail->width = 0.45f;
  edge->trail->endWidth = 0.05f;
  edge->trail->seconds = 0.25f;
  edge->trail->gradient =
      Gradient{.colours = {{0, kBladeColour}, {1, kBladeTail}}, .alphas = {{0, 1}, {0.6f, 0.7f}, {1, 0}}};
  // The area is the blade's sibling, not its child, so it stays put while the blade follows the
  // pointer.
  const Ref<Object> area = NewObject(edge->object()->parent(), "Swipe area", kStageCentre);
  AddBox(area, kStage.size());
  edge->slash = area->Add<Slash>();
  edge->slash->slash = edge->object();
  controls.push_back(area);
}

Sliceable MakeSliceable(Ref<Object> thing, Picture picture, float height, Vec2 outline, float gravity) {
  constexpr int kCorners = 14;
  const Ref<Sprite> sprite = thing->Add<Sprite>();
  sprite->picture = std::move(picture);
  sprite->size = {height, height};
  const auto oval = thing->Add<PolygonCollider2D>();
  // The outline is the full width and height, hence the halving: 2 by 1 reaches 1 to the side and
  // 0.5 up.
  for (int i = 0; i < kCorners; ++i) oval->points.push_back(Times(Direction(360.f * i / kCorners), outline / 2));
  oval->pickable = false;
  thing->Add<Body2D>()->gravityScale = gravity;
  return {sprite, NewObject(thing, "Label")};
}

void JuiceBurst(Vec3 place, Colour colour, Vec2 swipe) {
  const Ref<Particles> juice = NewObject({}, "Juice", place)->Add<Particles>();
  juice->burst = 3 * kJuiceDrops;
  juice->radius = 0.4f;
  juice->size = {0.25f, 0.55f};
  juice->endSize = 0.4f;
  juice->speed = {2, 5};
  juice->direction = {0, 360};
  // Drops start out in all directions, so the swipe shows only in this pull: a swipe of (3, 1)
  // gives (6, -7).
  juice->gravity = {swipe.x * 2, swipe.y * 2 - 9};
  juice->lifetime = {0.5f, 0.9f};
  juice->startColours = {colour, colour.Lighter(0.35f)};
  juice->emitting = false;
  juice->destroyWhenDone = true;
}

}  // namespace vorby::story
