/*
 * Turns held keys and dropped words into a platform game over water. The scene fills in the map,
 * the refs and `feet`; Start then sizes `built` to the spots and notes where the camera began.
 * While play lasts, `update` takes the keys, runs the timers, lets Fall settle what he stands on,
 * tests water, robots and gems, and only then draws and checks for the end. `canJump` (standing)
 * and `onLadder` are shared by these steps and decide which moves are accepted. Cards reach the
 * game separately, through Dropped.
 */
#include "story/reravezud/crossing_conundrum/controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::reravezud::crossing_conundrum {
namespace {

constexpr float kHalfWidth = 0.4f, kHeight = 1.9f;
constexpr float kRobotHalfWidth = 0.55f, kRobotHeight = 1.4f;
constexpr float kGemReach = 1.0f;
/// How far from its line a ladder can be climbed, and what a platform's edge forgives.
constexpr float kLadderReach = 0.9f, kFooting = 0.25f;
/// A push slides him this fast, slowing to a stop within its second.
constexpr float kPushSpeed = 5;
/// The stage's size, and how far a word's area reaches round a spot.
constexpr Vec2 kStage{32, 18};
constexpr float kCameraMargin = 1, kCameraSmooth = 10;
constexpr float kRadarRadius = 1.35f, kRadarReach = 0.6f;

}  // namespace

void Controls::OnPress() {
  GenericMenus::OnPress();
  held = true;
}

void Controls::OnRelease() {
  GenericMenus::OnRelease();
  held = false;
}

void Controls::OnPressCancelled() {
  GenericMenus::OnPressCancelled();
  // A press can end without a release; with `held` left set, `update` would keep him moving.
  held = false;
}

void CCdragButtons::Start() { boxPos_ = localPosition(); }

void CCdragButtons::Update() {
  // It glides home a tenth of the way each frame once let go.
  if (!transition || isGrabbed) return;
  const Vec3 at = localPosition();
  // Each step leaves nine tenths of the distance, so it would never quite arrive; below 0.02 it is
  // set home exactly. From 10 units out that takes 59 steps.
  if (Distance(at, boxPos_) < 0.02f) {
    SetLocalPosition(boxPos_);
    transition = false;
    return;
  }
  SetLocalPosition(Lerp(at, boxPos_, 0.1f));
}

void CCdragButtons::OnPress() {
  if (!settings->playing()) return;
  isGrabbed = true;
  transition = false;
  // Keeps the card from jumping to the pointer. `boxPos_` stays as Start read it, so a card caught
  // in mid-glide still knows its home.
  offset_ = position() - PointerAt(object());
  SetLocalScale(1.1f);
}

void CCdragButtons::OnDrag() {
  if (!isGrabbed) return;
  const Vec3 at = PointerAt(object()) + offset_;
  SetPosition({at.x, at.y, position().z});
}

void CCdragButtons::OnRelease() {
  if (!isGrabbed) return;
  isGrabbed = false;
  transition = true;
  SetLocalScale(1);
  // The card's own position counts, not the pointer's. Its object name is the word, so the scene
  // must name the cards exactly "Vertical" and "Horizontal".
  settings->Dropped(name(), position().xy());
}

void CrossingConundrumSettings::Start() {
  GenericSettings::Start();
  gameEnded = false;
  hp = 100;
  GemsPickedUp = 0;
  jumpPoint = feet;
  // Must come before ShowWholeSpots, which measures the camera's shift from here, as MapPoint
  // does.
  cameraStart_ = camera->position();
  built.assign(map.spots.size(), false);
  if (tutorial) tutorial->ChangeStage(0);
  ShowVorby();
  ShowRadar();
  ShowWholeSpots();
}

void CrossingConundrumSettings::StartGame() {
  GenericSettings::StartGame();
  log::Debug("Crossing Conundrum: {} pieces, {} upper platforms of {} drawn, {} spots", map.pieces.size(),
             map.uppers.size(), map.upperDraws, map.spots.size());
}

Vec2 CrossingConundrumSettings::MapPoint(Vec2 stagePoint) const {
  // With the camera moved 24 to the right, a card at stage x 10 lies at map x 34.
  return stagePoint + (camera->position() - cameraStart_).xy();
}

// The first match wins, and Generate lists ladders before bridges. That matters where areas
// overlap: a gap ending at 10.5 reaches to 11.3, while a ladder at 12 begins at 10.4, so a word at
// 11 goes to the ladder.
int CrossingConundrumSettings::SpotAt(Vec2 point) const {
  for (int i = 0; i < static_cast<int>(map.spots.size()); ++i) {
    const Spot& spot = map.spots[i];
    const bool inside =
        spot.ladder ? std::abs(point.x - spot.from.x) < 1.6f && point.y > kGround - 0.5f && point.y < kUpper + 0.8f
                    : point.x > spot.from.x - 0.8f && point.x < spot.to.x + 0.8f && point.y > kWaterTop - 1.5f &&
                          point.y < kGround + 2.5f;
    if (inside) return i;
  }
  return -1;
}

// Compares left ends only, not the space between bridges. The spot must not be built yet, or it
// would count as its own neighbour.
bool CrossingConundrumSettings::BridgeNear(const Spot& spot) const {
  for (size_t j = 0; j < map.spots.size(); ++j) {
    const Spot& other = map.spots[j];
    if (built[j] && !other.ladder && std::abs(other.from.x - spot.from.x) < bridgeRange &&
        std::abs(other.from.y - spot.from.y) < kBridgeRise)
      return true;
  }
  return false;
}

void CrossingConundrumSettings::Dropped(const std::string& word, Vec2 stagePoint) {
  if (!playing() || gameEnded) return;
  const int at = SpotAt(MapPoint(stagePoint));
  // A miss or a spot already built passes without feedback; only a wrong choice on an open spot is
  // marked as wrong.
  if (at < 0 || built[at]) return;
  const Spot& spot = map.spots[at];
  const Vec3 middle(Lerp(spot.from, spot.to, 0.5f), -1);
  // The first test catches the wrong one of the two words; the second turns away any other name,
  // which would otherwise pass for "Horizontal" on a gap.
  if ((word == "Vertical") != spot.ladder || (word != "Vertical" && word != "Horizontal")) {
    GiveFeedback(middle, false);
    return;
  }
  if (!spot.ladder && BridgeNear(spot)) {
    log::Debug("ladder is close by");
    GiveFeedback(middle, false);
    return;
  }
  built[at] = true;
  PlayEffect("build", 0.6f);
  if (build) build(spot);
  if (at < static_cast<int>(spotMarks.size()) && spotMarks[at]) spotMarks[at]->SetActive(false);
  GiveFeedback(middle, true);
  kit::Sparkles(middle);
  // The first hint is the word to drag; walking and jumping are shown once there is a ladder or a bridge to use.
  if (tutorial) tutorial->ChangeStage(1);
}

void CrossingConundrumSettings::update() {
  if (!playing() || gameEnded) return;
  const float dt = DeltaTime();
  if (left->held || input::KeyHeld("left")) Left();
  if (right->held || input::KeyHeld("right")) Right();
  if (up->held || input::KeyHeld("up")) Up();
  const bool onDown = down->held || input::KeyHeld("down");
  if (onDown) Down();
  // Button and key count as one: letting go of one while the other is still down is no release.
  if (wasOnDown_ && !onDown) DownReleased();
  wasOnDown_ = onDown;
  if (input::KeyPressed("space")) Jump();
  if (!(left->held || right->held || input::KeyHeld("left") || input::KeyHeld("right"))) walking = false;

  // Each clock runs only while its flag or count is set, and whoever sets that must zero the
  // clock, or the second would be cut short.
  if (pushed && (pushedFor_ += dt) >= 1) pushed = false;
  if (pressCount > 0 && (downFor_ += dt) >= 1) pressCount = 0;
  if (dropdown && (dropFor_ += dt) >= 1) dropdown = false;

  Fall(dt);
  // The water: back to the start, a little the worse for it.
  if (feet.y < kWaterTop) {
    hp -= kWaterCost;
    kit::Splash(Vec3(feet, -1));
    PlayEffect("splash", 0.7f);
    // `jumpPoint` is set once, in Start, so he returns there however far he has come. The speed
    // must go too, or he would arrive still falling.
    feet = jumpPoint;
    velocity = {};
    onLadder = false;
    canJump = true;
  }
  Robots(dt);
  PickUpGems();
  ShowVorby();
  ShowRadar();
  Follow(dt);
  ShowWholeSpots();
  // Health can drop below zero, as when 5 is left and the water takes 10, so the bar's share and
  // hue are held at 0.
  health->SetShare(std::max(hp, 0) / 100.0f);
  health->fill->colour = Colour::FromHsv(std::max(hp, 0) / 100.0f * 0.4f, 0.75f, 0.9f);

  // Tested before the gems: losing the last health in the same frame as the tenth gem is a loss,
  // without the bonus.
  if (hp < 1 && !gameEnded) {
    gameEnded = true;
    vorby->Play(kit::Move::Sad);
    EndGame();
  } else if (GemsPickedUp >= kGems && !gameEnded) {
    gameEnded = true;
    GemsPickedUp = 20;
    vorby->Play(kit::Move::Cheer);
    IncreaseScore(static_cast<int>(timeCount));
    IncreaseScore(hp);
    EndGame();
  }
}

bool CrossingConundrumSettings::BuiltAny() const { return std::find(built.begin(), built.end(), true) != built.end(); }

void CrossingConundrumSettings::Walk(float direction) {
  // In the air he can't steer, so a jump keeps the sideways speed that it began with.
  if (!canJump || onLadder || pushed) return;
  walking = true;
  facingLeft = direction < 0;
  facingRight = direction > 0;
  // With left and right both held, the two calls cancel out and he ends up facing right. Stepping
  // past an edge is allowed here; Fall notices it in the same update.
  feet.x = std::clamp(feet.x + direction * kWalkSpeed * DeltaTime(), kHalfWidth, map.width - kHalfWidth);
  if (tutorial && BuiltAny()) tutorial->ChangeStage(2);
}

void CrossingConundrumSettings::Left() { Walk(-1); }
void CrossingConundrumSettings::Right() { Walk(1); }

void CrossingConundrumSettings::Up() {
  if (ladder < 0) return;
  const Spot& spot = map.spots[ladder];
  // Only a ladder that still leads upwards pulls him to its line; standing at its top, the key
  // does nothing.
  if (!onLadder && spot.to.y > feet.y + 0.1f) feet.x = spot.from.x;
  if (feet.y < spot.to.y) {
    velocity = {};
    onLadder = true;
    feet.y += kClimbSpeed * DeltaTime();
  }
  // At the top he steps up onto the platform.
  if (feet.y >= spot.to.y && onLadder) {
    // Lifts him clear of the platform's top, so that Fall brings him down onto it and Landed sets
    // him at its exact height.
    feet.y += 1;
    onLadder = false;
    canJump = false;
  }
}

void CrossingConundrumSettings::Down() {
  if (ladder < 0) return;
  const Spot& spot = map.spots[ladder];
  // From the platform at 9 he starts at 8.5, already below its top. At the foot nothing moves him,
  // and the lines below take him on and off the ladder in one call.
  if (!onLadder && spot.from.y < feet.y - 0.1f) feet = {spot.from.x, feet.y - 0.5f};
  velocity = {};
  onLadder = true;
  feet.y -= kClimbSpeed * DeltaTime();
  // At the foot he stands on the ground again.
  if (feet.y <= spot.from.y + 0.01f) {
    // The exact height is needed: StandingOn forgives less than 0.01.
    feet.y = spot.from.y;
    onLadder = false;
    canJump = StandingOn();
  }
}

// The button calls this directly, hence its own check of `playing`. A jump rises about 2.5 and
// carries about 5.7 across: too low for the platforms 5 up, and too short for the gaps of 6.5,
// which need 6 even with `kFooting` at both edges.
void CrossingConundrumSettings::Jump() {
  if (!playing() || !canJump) return;
  if (tutorial && BuiltAny()) tutorial->ChangeStage(3);
  // He merely lets go; climbing has zeroed his speed, so he falls straight down.
  if (onLadder) {
    onLadder = false;
  } else {
    // Before his first step he faces neither way, and jumps straight up.
    velocity = {facingLeft ? -kJump.x : facingRight ? kJump.x : 0, kJump.y};
  }
  canJump = false;
  PlayEffect("jump", 0.5f);
  kit::Puff(Vec3(feet, -1), {.size = 0.5f});
}

void CrossingConundrumSettings::DownReleased() {
  // On a ladder, letting go of the arrow only ends the climb and is no tap.
  if (onLadder) return;
  if (++pressCount == 1) downFor_ = 0;
  // On main ground or a bridge the drop ends at once, as Landed tests those before it looks at
  // `dropdown`.
  if (pressCount == 2 && !dropdown) {
    dropdown = true;
    dropFor_ = 0;
    velocity = {0, -1};
    canJump = false;
  }
}

// Looks for a top crossed during this step, from `from` down to `feet`, so a fast fall can't skip
// one: from 9.1 to 8.9 he lands at 9. Rising, he passes up through platforms.
bool CrossingConundrumSettings::Landed(Vec2 from) {
  if (velocity.y > 0) return false;
  const auto landOn = [&](float top, float left, float right) {
    if (from.y < top - 0.05f || feet.y > top) return false;
    if (feet.x < left - kFooting || feet.x > right + kFooting) return false;
    feet.y = top;
    return true;
  };
  for (const Span& span : map.Ground()) {
    if (landOn(kGround, span.from, span.to)) return true;
  }
  for (int i = 0; i < static_cast<int>(map.spots.size()); ++i) {
    const Spot& spot = map.spots[i];
    if (built[i] && !spot.ladder && landOn(kGround, spot.from.x, spot.to.x)) return true;
  }
  if (dropdown) return false;
  for (const Upper& upper : map.uppers) {
    if (landOn(kUpper, upper.x - upper.halfWidth, upper.x + upper.halfWidth)) return true;
  }
  return false;
}

// Must accept the same surfaces and edges as Landed; otherwise he would land and start falling
// again in the next frame.
bool CrossingConundrumSettings::StandingOn() const {
  const auto on = [&](float top, float left, float right) {
    return std::abs(feet.y - top) < 0.01f && feet.x >= left - kFooting && feet.x <= right + kFooting;
  };
  for (const Span& span : map.Ground()) {
    if (on(kGround, span.from, span.to)) return true;
  }
  for (int i = 0; i < static_cast<int>(map.spots.size()); ++i) {
    if (built[i] && !map.spots[i].ladder && on(kGround, map.spots[i].from.x, map.spots[i].to.x)) return true;
  }
  if (dropdown) return false;
  return std::any_of(map.uppers.begin(), map.uppers.end(), [&](const Upper& upper) {
    return on(kUpper, upper.x - upper.halfWidth, upper.x + upper.halfWidth);
  });
}

void CrossingConundrumSettings::Fall(float dt) {
  // Which ladder he could climb: a built one whose line he stands by, between its foot and its top.
  ladder = -1;
  // Up and Down run before Fall, so they use the ladder found in the previous update. The 0.3
  // above the top lets him find the way down while standing on the platform.
  for (int i = 0; i < static_cast<int>(map.spots.size()); ++i) {
    const Spot& spot = map.spots[i];
    if (built[i] && spot.ladder && std::abs(feet.x - spot.from.x) < kLadderReach && feet.y > spot.from.y - 0.3f &&
        feet.y < spot.to.y + 0.3f) {
      ladder = i;
    }
  }
  if (onLadder) return;
  // This is how walking or sliding off an edge becomes a fall.
  if (canJump && !StandingOn()) canJump = false;
  if (canJump) {
    // A push slides him along the ground until it wears off.
    velocity.x =
        velocity.x > 0 ? std::max(0.f, velocity.x - kPushSpeed * dt) : std::min(0.f, velocity.x + kPushSpeed * dt);
    velocity.y = 0;
    // From 5, losing 5 a second, he slides about 2.5 units in all.
    feet.x = std::clamp(feet.x + velocity.x * dt, kHalfWidth, map.width - kHalfWidth);
    return;
  }
  const Vec2 from = feet;
  velocity.y -= kGravity * dt;
  feet += velocity * dt;
  feet.x = std::clamp(feet.x, kHalfWidth, map.width - kHalfWidth);
  if (Landed(from)) {
    canJump = true;
    // A jump's sideways speed ends on landing, unless a push is still running.
    velocity = {pushed ? velocity.x : 0, 0};
  }
}

void CrossingConundrumSettings::Robots(float dt) {
  for (CCVezling& robot : robots) {
    if (!robot.body) continue;
    Vec3 at = robot.body->position();
    if (robot.walk) {
      const float goal = robot.right ? robot.maxX : robot.minX;
      if (std::abs(at.x - goal) > 0.1f) {
        // The clamp stops the last step at the goal instead of beyond it; the turn follows in the
        // next frame.
        at.x += std::clamp(goal - at.x, -kRobotSpeed * dt, kRobotSpeed * dt);
        robot.body->SetPosition(at);
        robot.body->Face(robot.right ? kit::Facing::Right : kit::Facing::Left);
        robot.body->Play(kit::Move::Walk);
      } else {
        robot.right = !robot.right;
      }
    } else {
      // Scattered for a while, then gliding together, then on patrol again from where it broke.
      robot.brokenFor += dt;
      // 0 for the first five seconds, 1 after nine. At seven it is 0.5: tilted by 45 degrees,
      // opacity 0.775.
      const float rebuilt = Clamp01((robot.brokenFor - kBrokenSeconds) / kRebuildSeconds);
      robot.body->SetLocalAngle(robot.right ? -90 * (1 - rebuilt) : 90 * (1 - rebuilt));
      robot.body->object()->SetOpacity(0.55f + 0.45f * rebuilt);
      if (robot.brokenFor >= kBrokenSeconds + kRebuildSeconds) {
        robot.walk = true;
        robot.body->SetLocalAngle(0);
        robot.body->object()->SetOpacity(1);
      }
    }

    const bool touching = std::abs(at.x - feet.x) < kHalfWidth + kRobotHalfWidth && feet.y < at.y + kRobotHeight &&
                          feet.y + kHeight > at.y;
    // Only the first frame of contact counts, or health would drain every frame. Contact with a
    // broken robot is recorded too, so one that rebuilds against him does no harm until they part
    // and meet again.
    const bool entered = touching && !robot.touching;
    robot.touching = touching;
    if (!entered) continue;
    // In the air any contact breaks a walking robot, whichever way it faces.
    if (!canJump) {
      if (robot.walk) Break(robot);
      continue;
    }
    if (!robot.walk || onLadder) continue;
    // Only a robot that walks towards him hurts; from behind it merely blocks his way for a moment.
    const bool facingHim = robot.right ? at.x < feet.x : at.x > feet.x;
    if (facingHim) {
      velocity.x = robot.right ? kPushSpeed : -kPushSpeed;
      hp -= kPushCost;
      PlayEffect("hurt", 0.6f);
      GiveFeedback(Vec3(feet + Vec2{0, kHeight + 0.4f}, -1), false, false);
      vorby->Play(kit::Move::Sad);
    }
    // Set from behind as well: Walk is refused for a second, but with no speed given he doesn't
    // slide.
    pushed = true;
    pushedFor_ = 0;
  }
}

void CrossingConundrumSettings::Break(CCVezling& robot) {
  robot.walk = false;
  robot.brokenFor = 0;
  robot.body->Play(kit::Move::Sad);
  PlayEffect("clang", 0.6f);
  kit::Explosion(robot.body->position() + Vec3{0, 0.7f, -1}, {.size = 0.8f});
  // A little bounce off it.
  velocity.y = 4;
  // The gem counts at once, without being picked up. Clearing the ref keeps a second break from
  // paying again and takes the robot off the radar's targets.
  if (robot.gem) {
    Destroy(robot.gem);
    robot.gem = {};
    TakeGem();
  }
}

void CrossingConundrumSettings::PickUpGems() {
  const Vec2 middle = feet + Vec2{0, kHeight / 2};
  for (const Ref<Object>& gem : gems->children()) {
    // Measured from his middle, 0.95 above the feet, with a reach of 1.5. Doomed gems may still be
    // among the children and must not count twice.
    if (IsDoomed(gem) || Length(Vec3(gem->position().xy() - middle, 0)) > kGemReach + 0.5f) continue;
    Destroy(gem);
    kit::Sparkles(gem->position());
    TakeGem();
  }
}

void CrossingConundrumSettings::TakeGem() {
  IncreaseScore(kGemScore);
  PlayEffect("gem", 0.7f);
  ++GemsPickedUp;
  // Any blip will do, since ShowRadar hands out the places anew; only their number must match the
  // gems left.
  for (const Ref<Object>& blip : gemdar->children()) {
    if (blip->name() == "Blip" && !IsDoomed(blip)) {
      Destroy(blip);
      break;
    }
  }
}

void CrossingConundrumSettings::ShowRadar() {
  // The blips, in turn, for the gems lying about and then for those that robots carry.
  std::vector<Vec2> targets;
  for (const Ref<Object>& gem : gems->children()) {
    if (!IsDoomed(gem)) targets.push_back(gem->position().xy());
  }
  for (const CCVezling& robot : robots) {
    if (robot.gem) targets.push_back(robot.body->position().xy());
  }
  const Vec2 middle = feet + Vec2{0, kHeight / 2};
  int i = 0;
  for (const Ref<Object>& blip : gemdar->children()) {
    if (IsDoomed(blip) || blip->name() != "Blip") continue;
    if (i >= static_cast<int>(targets.size())) break;
    const Vec2 off = targets[i++] - middle;
    // Each axis is limited by itself: a gem 3 across and 20 up shows at 0.675 and 1.35, the latter
    // being the edge, reached from 6 units on.
    const Vec2 shown{std::clamp(off.x / 10, -kRadarReach, kRadarReach),
                     std::clamp(off.y / 10, -kRadarReach, kRadarReach)};
    blip->SetLocalPosition(Vec3(shown * (kRadarRadius / kRadarReach), -0.1f));
    // Nearer gems look bigger: scale 1 at no distance, 0.6 at 9 units, and 0.4 from 13.5 on.
    const float size = std::max(0.25f - Length(Vec3(off, 0)) / 90, 0.1f);
    blip->SetLocalScale(size * 4);
  }
}

void CrossingConundrumSettings::Follow(float dt) {
  Vec3 at = camera->position();
  // A screen wider than the stage starts with the map's left end at its left edge: centred on the stage, the widest
  // would show the bank before the map and cut the upper platform over the third meeting of pieces in half.
  const float lowest = cameraStart_.x - std::min(0.f, Screen().min.x);
  // Eight pieces of 12 make a width of 96, so the camera stops at 80. The max keeps the clamp's
  // bounds in order, which `std::clamp` requires.
  const float highest = std::max(lowest, map.width - kStage.x / 2);
  // Within one unit the camera rests. Beyond that it closes a sixth of the distance per frame at
  // 60 frames a second, and the limit of 1 keeps a long frame from overshooting.
  if (std::abs(at.x - feet.x) > kCameraMargin) at.x += (feet.x - at.x) * Clamp01(kCameraSmooth * dt);
  at.x = std::clamp(at.x, lowest, highest);
  camera->SetPosition(at);
}

void CrossingConundrumSettings::ShowWholeSpots() {
  // Half a red line at the screen's edge reads as a mark cut off, and is no place to aim a word at; the whole line
  // comes into sight as he walks on. Its arrowheads reach this far past its ends.
  constexpr float kArrowReach = 0.4f;
  // The reverse of MapPoint, so it must follow Follow within an update. With a shift of 10, a gap
  // from 28 to 34.5 spans 17.6 to 24.9 on the stage, arrowheads included.
  const float shift = camera->position().x - cameraStart_.x;
  const Rect screen = Screen();
  for (size_t i = 0; i < spotMarks.size() && i < map.spots.size(); ++i) {
    if (!spotMarks[i]) continue;
    const Spot& spot = map.spots[i];
    const float from = std::min(spot.from.x, spot.to.x) - kArrowReach - shift;
    const float to = std::max(spot.from.x, spot.to.x) + kArrowReach - shift;
    const bool whole = from >= screen.min.x && to <= screen.max.x;
    // Switches the drawings, not the mark itself, so a mark that Dropped has made inactive isn't
    // brought back.
    for (const Ref<Drawing>& line : spotMarks[i]->GetAllInChildren<Drawing>()) line->SetEnabled(whole);
  }
}

void CrossingConundrumSettings::ShowVorby() {
  vorby->SetPosition({feet.x, feet.y, vorby->position().z});
  if (facingLeft) vorby->Face(kit::Facing::Left);
  if (facingRight) vorby->Face(kit::Facing::Right);
  if (gameEnded) return;
  // Tested first because `canJump` keeps its old value during a climb and says nothing about his
  // pose there.
  if (onLadder) {
    vorby->Play(kit::Move::Walk);
  } else if (!canJump) {
    vorby->Play(velocity.y > 0 ? kit::Move::Jump : kit::Move::Fall);
  } else if (walking) {
    vorby->Play(kit::Move::Walk);
  } else if (vorby->move() != kit::Move::Sad || !pushed) {
    // While a push lasts, the Sad move begun in Robots is left to play on.
    vorby->Play(kit::Move::Idle);
  }
}

}  // namespace vorby::reravezud::crossing_conundrum
