/*
 * Scatters a tilted ring of debris and a few drifting meteors behind the planets. AddSpaceDecor
 * builds the objects and sets their fields; each component's Start then draws its random values
 * once. The debris gets no further movement here, while Meteor::Update moves its meteor every
 * frame and brings it back at the opposite edge of its box.
 */
#include "editions/legacy/space_decor.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "story/common/shooting_stars.h"

namespace vorby::legacy {
namespace {

constexpr float kLargest = 1.5f;
constexpr float kSlowest = 2.5f, kFastest = 3.5f;
constexpr float kMeteorScaleTop = 4;  ///< less the speed: 0.5 to 1.5
constexpr float kMeteorHeight = 0.9f;
constexpr int kMeteors = 3;
constexpr int kBehindThePlanets = -1;
constexpr int kDebrisPieces = 26;
constexpr int kStarPercent = 4;
constexpr Vec2 kMeteorReach{20, 13};
constexpr float kLeastHeading = -45, kMostHeading = 45;

}  // namespace

// Falls evenly from 1.5 at the inner edge to 0.5 at the outer: for a ring from 4 to 6, a radius of
// 5 gives 1. The two edges must differ, or this divides by zero.
float DebrisScale(float radius, float inner, float outer) { return kLargest - (radius - inner) / (outer - inner); }

// The angle starts at the top and runs clockwise: 0 degrees gives x = 0 and 90 gives x = radius.
// Only the vertical part is multiplied by tilt, which turns the circle into an ellipse.
Vec2 DebrisPlace(float radius, float degrees, float height, float tilt) {
  const float angle = degrees * kRadiansPerDegree;
  return {radius * std::sin(angle), height + radius * std::cos(angle) * tilt};
}

// A point past an edge lands exactly on the opposite one and its overshoot is dropped: in a box
// from 0 to 10, 10.4 becomes 0. A point on an edge stays, and x and y wrap separately.
Vec2 WrapAround(Vec2 point, const Rect& box) {
  if (point.x > box.max.x)
    point.x = box.min.x;
  else if (point.x < box.min.x)
    point.x = box.max.x;
  if (point.y > box.max.y)
    point.y = box.min.y;
  else if (point.y < box.min.y)
    point.y = box.max.y;
  return point;
}

void DebrisRing::Start() {
  // With no pictures there is no index to draw.
  if (debris.empty()) return;
  for (int i = 0; i < noDebris; ++i) {
    const Picture& picture = debris[Decor().Index(debris)];
    const float radius = Decor().Real(distance.x, distance.y);
    // The vertical scatter is widest at the inner edge and shrinks to nothing at the outer.
    const float most = yVariance * (distance.y - radius);
    const Vec2 place = DebrisPlace(radius, Decor().Real(0, 360), Decor().Real(-most, most), tilt);
    const Ref<Sprite> piece = AddSprite(this, picture, {place.x, place.y}, pieceSize);
    piece->object()->SetLocalScale(DebrisScale(radius, distance.x, distance.y));
    piece->object()->SetLocalRotation(Quat::About({0, 0, 1}, Decor().Real(0, 360)));
  }
}

void Meteor::Start() {
  speed = Decor().Real(kSlowest, kFastest);
  // The slower a meteor, the larger it is: 2.5 gives a scale of 1.5 and 3.5 gives 0.5.
  object()->SetLocalScale(kMeteorScaleTop - speed);
  // The half turn sends some meteors left, so headings lie within 45 degrees of level on either
  // side.
  const float degrees = Decor().Real(kLeastHeading, kMostHeading) + (Decor().Chance() ? 0 : 180);
  heading = {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
  // The extra half turn makes the picture's left side lead along the heading.
  object()->SetLocalRotation(Quat::About({0, 0, 1}, degrees + 180));
}

void Meteor::Update() {
  const Vec3 at = localPosition();
  // The heading has length 1, so speed is in units per second whatever the direction.
  const Vec2 moved = WrapAround(Vec2{at.x, at.y} + heading * speed * DeltaTime(Clock::Real), box);
  SetLocalPosition({moved.x, moved.y, at.z});
}

void AddSpaceDecor(Ref<Node> parent, Vec2 centre) {
  const Ref<Object> sky = NewObject(parent, "SpaceDecor");
  const Ref<DebrisRing> ring = NewObject(sky, "DebrisRing", {centre.x, centre.y})->Add<DebrisRing>();
  ring->debris = {"stock/nut-and-bolt", "art/planets/ice", "stock/satellite"};
  // Start makes the pieces only once, so the pictures and the count must be set before it runs.
  ring->noDebris = kDebrisPieces;
  for (int i = 0; i < kMeteors; ++i) {
    // Meteors start up to 20 to either side of the centre but only 6.5 above or below it.
    const Ref<Object> meteor = NewObject(sky, "Meteor",
                                         {Decor().Real(centre.x - kMeteorReach.x, centre.x + kMeteorReach.x),
                                          Decor().Real(centre.y - kMeteorReach.y / 2, centre.y + kMeteorReach.y / 2)});
    AddSprite(meteor, "stock/comet", {}, kMeteorHeight);
    meteor->Add<Meteor>()->box = Rect::Around(centre, kMeteorReach * 2);
  }
  NewObject(sky, "ShootingStars")->Add<story::ShootingStars>()->percent = kStarPercent;
  sky->SetOrder(kBehindThePlanets);
}

}  // namespace vorby::legacy
