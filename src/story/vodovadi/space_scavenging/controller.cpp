/*
 * Plays a round in which Vorby digs up labelled rocks and throws them at circling carts that show
 * matching decimals. `Start` deals the values and buries the rocks; `StartGame` then puts one in
 * his hands, so it relies on that work being done. Taps and the dig button set the walking target,
 * `RockHolding` or a rock's velocity, and the per-frame updates carry on from there. A rock moves
 * itself and finds its own way back after a miss, while `SpaceSettings` decides whether it has
 * reached a cart. `delivered`, the rock's active state and `RockHolding` together tell buried,
 * held, loose and finished rocks apart.
 */
#include "story/vodovadi/space_scavenging/controller.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "framework/kit/bursts.h"
#include "framework/minigame/time_to_score.h"
#include "framework/widgets/speech_handler.h"
#include "texts/units.h"

namespace vorby::vodovadi::space_scavenging {
namespace {

constexpr int kDeliveryPoints = 60;
constexpr float kReturnAfter = 2, kReturnSpeed = 6;  ///< seconds, units a second
/// A place where a rock lies, or that one is on its way to, is taken: rocks that come back lie apart.
constexpr float kTaken = 0.5f;
constexpr float kFarthest = 100;
constexpr float kStandingReach = 1.1f;  ///< how near Vorby must stand to a spot or a rock
constexpr float kArrived = 0.1f;
// With a radar size of 3 a blip goes at most 1.2 units from the middle along each axis, so even in
// a corner (about 1.7) its middle stays on the screen, whose radius is 1.75.
constexpr float kRadarEdge = 0.4f;  ///< of the radar's size, from its middle
constexpr float kRelabelEvery = 0.5f;
constexpr float kRockInHand = 0.9f;  ///< its height

}  // namespace

// A rock moves in one of two ways: by `velocity` after a throw, or in steps towards `returnPoint_`
// with its velocity at zero. The second way never counts as flying, so a returning rock passes
// carts without falling in and can already be picked up.
void SpaceRockReturn::Update() {
  if (TimeScale() == 0 || delivered || !object()->activeSelf()) return;
  Move(velocity * DeltaTime());
  if (returnPoint_) {
    const Vec3 to = returnPoint_->position();
    const Vec3 at = position();
    const Vec2 gap = to.xy() - at.xy();
    const float step = kReturnSpeed * DeltaTime();
    // Snapping within one step stops the rock from overshooting and swinging about its place, and
    // keeps a zero gap out of the division below.
    if (Length(gap) <= step) {
      SetPosition({to.xy(), at.z});
      returnPoint_ = {};
      Stop();
    } else {
      Move(Vec3{gap / Length(gap) * step, 0});
    }
  }
  const bool inArea = sets->tapArea.Contains(position().xy());
  // Only the step from inside to outside starts the routine, so one exit starts it once. The rock
  // flies on meanwhile: at a throw speed of 10 it covers 20 units before it turns back, and can
  // still hit a cart.
  if (inArea_ && !inArea) StartRoutine(ComeBack(), "ComeBack");
  inArea_ = inArea;
  if (std::abs(position().x) > kFarthest || std::abs(position().y) > kFarthest) {
    SetPosition({returnPoints->Child(0)->position().xy(), position().z});
    Stop();
  }
}

void SpaceRockReturn::Throw(Vec3 towards, float speed) {
  StopRoutine("ComeBack");
  returnPoint_ = {};
  // Counts as inside at launch, so that a rock thrown from beyond the ground's edge still
  // registers as leaving it and comes back.
  inArea_ = true;
  velocity = towards * speed;
}

void SpaceRockReturn::Stop() { velocity = {}; }

Routine SpaceRockReturn::ComeBack() {
  co_await Seconds(kReturnAfter);
  Stop();
  // The nearest place that no other rock lies at or is coming back to; the nearest of all if every one is taken.
  const auto taken = [&](const Ref<Object>& point) {
    for (const Ref<Object>& other : sets->rocks->children()) {
      const Ref<SpaceRockReturn> rock = other->Get<SpaceRockReturn>();
      // Buried and held rocks are inactive, so they take no place. A rock in flight does, for as
      // long as it is near one.
      if (rock.get() == this || rock->delivered || !other->activeSelf()) continue;
      if (rock->returnPoint_ == point || Distance(other->position().xy(), point->position().xy()) < kTaken) return true;
    }
    return false;
  };
  float nearest = 0;
  bool free = false;
  for (const Ref<Object>& point : returnPoints->children()) {
    const float distance = Distance(point->position().xy(), position().xy());
    const bool open = !taken(point);
    // The first place is taken whatever its state, then an open one beats a taken one at any
    // distance, and between equals the nearer wins. With a taken place at 2 units and open ones at
    // 5 and 4, the choice goes 2, 5, 4.
    if (!returnPoint_ || (open && !free) || (open == free && distance < nearest)) {
      returnPoint_ = point, nearest = distance, free = open;
    }
  }
}

void SpaceCart::Show(std::optional<int> hundredths) {
  answer = hundredths;
  label->text = hundredths ? CartLabel(*hundredths) : "";
  label->object()->SetActive(hundredths.has_value());
}

void SpaceSettings::Start() {
  GenericSettings::Start();
  SetQuestions();
  SetRocks();
  Every(kRelabelEvery, kRelabelEvery, [this] { RelabelCarts(); });
}

// Picks among spots that hold a rock, without the standing reach that digging otherwise needs:
// Vorby may be some units away from the mound that opens.
void SpaceSettings::StartGame() {
  GenericSettings::StartGame();
  // The rock under the mound nearest Vorby is already in his hands, so that the first value to match is in sight
  // from the start, with the carts to throw it into.
  const Vec2 at = vorby->object()->position().xy();
  Ref<SpaceHiddenRock> nearest;
  for (const Ref<Object>& spot : rockpos->children()) {
    const Ref<SpaceHiddenRock> hidden = spot->Get<SpaceHiddenRock>();
    if (!hidden->rockHidden) continue;
    if (!nearest || Distance(spot->position().xy(), at) < Distance(nearest->position().xy(), at)) nearest = hidden;
  }
  if (nearest) {
    DigUp(nearest);
    // Done at once, since the held rock now counts as in play and the timer may be up to half a
    // second away.
    RelabelCarts();
  }
  if (tut) tut->ChangeStage(0);
}

void SpaceSettings::SetQuestions() {
  const std::vector<SpacePercentages> values = NewValues(Random());
  for (int i = 0; i < kRocks; ++i) {
    const Ref<SpaceRockReturn> rock = rocks->Child(i)->Get<SpaceRockReturn>();
    rock->value = values[i];
    rock->label->text = NumberMarks(RockLabel(values[i]));
  }
  // Each cart takes the value of a different rock.
  std::vector<int> left;
  for (int i = 0; i < kRocks; ++i) left.push_back(i);
  for (const Ref<SpaceCart>& cart : Carts()) cart->Show(values[Random().Take(left)].hundredths());
}

// Spots are struck out at random until one is left for each rock. Those struck out keep an empty
// `rockHidden`, so digging there does nothing. Rocks are placed while still inactive because the
// radar reads their positions.
void SpaceSettings::SetRocks() {
  std::vector<Ref<Object>> spots = rockpos->children();
  while (std::ssize(spots) > kRocks) Random().Take(spots);
  for (int i = 0; i < kRocks; ++i) {
    const Ref<Object> rock = rocks->Child(i);
    rock->SetPosition({spots[i]->position().xy(), rock->position().z});
    rock->SetActive(false);
    spots[i]->Get<SpaceHiddenRock>()->rockHidden = rock->Get<SpaceRockReturn>();
  }
  activeRocks_ = kRocks;
}

std::vector<Ref<SpaceCart>> SpaceSettings::Carts() const {
  std::vector<Ref<SpaceCart>> carts;
  for (const Ref<Object>& child : train->children()) {
    if (const Ref<SpaceCart> cart = child->Get<SpaceCart>()) carts.push_back(cart);
  }
  return carts;
}

// Sorts the undelivered rocks into those the pupil can throw now and those still buried, and lets
// `Relabelled` choose from both lists. Carts whose value is unchanged are left alone.
void SpaceSettings::RelabelCarts() {
  std::vector<std::optional<int>> shown;
  std::vector<bool> ready;
  const std::vector<Ref<SpaceCart>> carts = Carts();
  for (const Ref<SpaceCart>& cart : carts) {
    shown.push_back(cart->answer);
    ready.push_back(Now() >= cart->readyAt);
  }
  std::vector<int> inPlay, buried;
  for (const Ref<Object>& child : rocks->children()) {
    const Ref<SpaceRockReturn> rock = child->Get<SpaceRockReturn>();
    if (rock->delivered) continue;
    (child->activeSelf() || rock == RockHolding ? inPlay : buried).push_back(rock->value.hundredths());
  }
  const std::vector<std::optional<int>> next = Relabelled(shown, ready, inPlay, buried, Random());
  for (size_t i = 0; i < carts.size(); ++i) {
    if (next[i] == shown[i]) continue;
    if (next[i]) log::Debug("set a cart to {}", *next[i]);
    carts[i]->Show(next[i]);
    // The tick goes only when a new value arrives, so a filled cart that gets none keeps it.
    if (next[i]) carts[i]->marker->SetActive(false);
  }
}

void SpaceSettings::update() {
  if (!playing()) {
    if (vorby) vorby->Play(kit::Move::Idle);
    return;
  }
  const Ref<Object> walker = vorby->object();
  if (walkTarget_) {
    const Vec2 at = walker->position().xy(), gap = *walkTarget_ - at;
    const float step = walkSpeed * DeltaTime();
    // The larger of the two limits wins: at 6 units a second a frame of 0.05 s gives a step of
    // 0.3, which then counts as arrived. A zero gap always ends here, so the division below is
    // never by zero.
    if (Length(gap) <= std::max(step, kArrived)) {
      walker->SetPosition({*walkTarget_, walker->position().z});
      walkTarget_.reset();
      vorby->Play(kit::Move::Idle);
    } else {
      walker->Move(Vec3{gap / Length(gap) * step, 0});
      vorby->Play(kit::Move::Walk);
      if (std::abs(gap.x) > 0.05f) vorby->Face(gap.x > 0 ? kit::Facing::Right : kit::Facing::Left);
    }
  }
  if (RockHolding) RockHolding->SetPosition({walker->position().xy(), RockHolding->position().z});
  FindWhatIsUnderfoot();
  ShowRadar();
  // A rock that falls into a cart of its own value is delivered; any other cart lets it fly on.
  for (const Ref<Object>& child : rocks->children()) {
    const Ref<SpaceRockReturn> rock = child->Get<SpaceRockReturn>();
    // Rocks at rest are skipped, so one lying or coming back near a cart is not delivered. A
    // filled cart has no `answer` and matches no value.
    if (!child->activeSelf() || rock->delivered || rock == RockHolding || Length(rock->velocity) == 0) continue;
    for (const Ref<SpaceCart>& cart : Carts()) {
      if (cart->answer == rock->value.hundredths() &&
          Distance(cart->position().xy(), child->position().xy()) < cartReach) {
        Deliver(rock, cart);
        // Without this a second cart in reach with the same value would deliver the rock again and
        // lower `activeRocks_` twice.
        break;
      }
    }
  }
}

// Worked out afresh each frame, for `Dig` to use. A loose rock in reach replaces the buried one in
// `OverThisRock` but leaves `hiddenArea` set, so `Dig` still opens the mound first.
void SpaceSettings::FindWhatIsUnderfoot() {
  const Vec2 at = vorby->object()->position().xy();
  hiddenArea = {};
  OverThisRock = {};
  for (const Ref<Object>& spot : rockpos->children()) {
    const Ref<SpaceHiddenRock> hidden = spot->Get<SpaceHiddenRock>();
    if (!hidden->dugUp && hidden->rockHidden && Distance(spot->position().xy(), at) < kStandingReach) {
      hiddenArea = hidden;
      OverThisRock = hidden->rockHidden;
    }
  }
  for (const Ref<Object>& child : rocks->children()) {
    const Ref<SpaceRockReturn> rock = child->Get<SpaceRockReturn>();
    if (child->activeSelf() && !rock->delivered && rock != RockHolding && Length(rock->velocity) == 0 &&
        Distance(child->position().xy(), at) < kStandingReach) {
      OverThisRock = rock;
    }
  }
}

void SpaceSettings::ShowRadar() {
  const Vec2 at = vorby->object()->position().xy();
  for (int i = 0; i < kRocks; ++i) {
    const Ref<SpaceRockReturn> rock = rocks->Child(i)->Get<SpaceRockReturn>();
    const Ref<Object> blip = rockDar->Child(i);
    // Each blip follows its own rock, and goes once the rock is in Vorby's hands or delivered.
    blip->SetActive(!rock->delivered && rock != RockHolding);
    const Vec2 gap = rock->position().xy() - at;
    // Each axis is clamped on its own. With `easeAmount` at 24, a gap of 6 gives 0.25, or 0.75
    // units on the radar, and from 9.6 on the blip stays at the edge.
    const Vec2 offset{std::clamp(gap.x / easeAmount, -kRadarEdge, kRadarEdge),
                      std::clamp(gap.y / easeAmount, -kRadarEdge, kRadarEdge)};
    blip->SetLocalPosition({offset * radarSize, blip->localPosition().z});
    const float distance = Length(gap);
    // Nearer rocks have larger blips: 6 units away gives 0.75, and 12 or more gives the floor of
    // 0.5.
    blip->SetLocalScale(distance <= 0.1f ? 1 : std::max(1 - distance / easeAmount, 0.5f));
  }
}

void SpaceSettings::WalkTo(Vec2 point) {
  if (!playing()) return;
  // Before the first throw the hint about throwing stays up, however much the pupil walks.
  if (tut && thrownOnce_) tut->ChangeStage(2);
  walkTarget_ = point;
}

void SpaceSettings::Dig() {
  if (!playing() || RockHolding) return;  // one rock at a time: digging would bury the one in hand
  if (hiddenArea) {
    if (tut && thrownOnce_) tut->ChangeStage(3);
    DigUp(hiddenArea);
    hiddenArea = {};
  } else if (OverThisRock) {
    PickUp(OverThisRock);
  }
  OverThisRock = {};
}

void SpaceSettings::DigUp(Ref<SpaceHiddenRock> spot) {
  spot->dugUp = true;
  if (const Ref<Object> mound = spot->object()->FindChild("Mound")) mound->SetActive(false);
  kit::Puff(spot->position(), {.size = 0.8f});
  PickUp(spot->rockHidden);
}

// The rock itself is hidden and a picture in Vorby's hand stands for it, so `RockHolding` is what
// tells it from a buried one.
void SpaceSettings::PickUp(Ref<SpaceRockReturn> rock) {
  RockHolding = rock;
  rock->object()->SetActive(false);
  // A throw without speed cancels a pending `ComeBack` and clears the return point, which would
  // otherwise pull the rock along after it is thrown again.
  rock->Throw({}, 0);
  inHand_ = vorby->Hold("art/scenery/rock", kRockInHand);
  walkTarget_.reset();
  vorby->Play(kit::Move::Jump);
  PlayEffect("pick-up", 0.6f);
  rvText->text = valueLead + " " + NumberMarks(RockLabel(rock->value)) + ".";
  valueCard->SetActive(true);
}

void SpaceSettings::ThrowTowards(Vec2 point) {
  if (!playing()) return;
  if (!RockHolding) return;
  // The first throw moves the hints on to walking and digging for the next rock.
  if (!std::exchange(thrownOnce_, true) && tut) tut->ChangeStage(1);
  const Vec2 from = vorby->object()->position().xy();
  const Vec2 gap = point - from;
  // A tap right on Vorby gives no direction: the rock drops at his feet with zero velocity and can
  // be picked up again.
  const Vec3 direction = Length(gap) < 0.00001f ? Vec3{} : Vec3{gap / Length(gap), 0};
  const Ref<SpaceRockReturn> rock = std::exchange(RockHolding, {});
  if (inHand_) Destroy(inHand_->object());
  rock->SetPosition({from, rock->position().z});
  rock->object()->SetActive(true);
  rock->Throw(direction, throwSpeed);
  walkTarget_.reset();
  vorby->Play(kit::Move::Cheer);
  PlayEffect("whoosh", 0.6f);
  rvText->text = "";
  valueCard->SetActive(false);
}

// Setting `delivered` takes the rock out of the later searches, the radar and the relabelling. The
// cart loses its value at once and may take another after `refillSeconds`.
void SpaceSettings::Deliver(Ref<SpaceRockReturn> rock, Ref<SpaceCart> cart) {
  rock->delivered = true;
  rock->object()->SetActive(false);
  IncreaseScore(kDeliveryPoints);
  NewChallenge(true);
  GiveFeedback(cart->position(), true);
  kit::Sparkles(cart->position(), {.size = 1.2f});
  cart->Show(std::nullopt);
  cart->marker->SetActive(true);
  cart->readyAt = static_cast<float>(Now()) + refillSeconds;
  if (--activeRocks_ == 0 && !std::exchange(ended_, true)) {
    vorby->Loop(kit::Move::Cheer);
    object()->Get<GenericTimeToScore>()->StartConvertingTimeToScore();
  }
}

void SpaceTapArea::OnPress() { sets->WalkTo(input::PointerPosition()); }

void SpaceThrowArea::OnPress() { sets->ThrowTowards(input::PointerPosition()); }

void SpaceTrainRotate::Update() {
  if (TimeScale() == 0) return;
  SetLocalAngle(localAngle() + rotationSpeed * DeltaTime());
  // Undoes the train's turn for each cart, so that the carts circle while their decimals stay
  // level. At 18 degrees a second a lap takes 20 seconds, and a thrown rock does not follow a cart
  // that moves on.
  for (const Ref<Object>& cart : children()) cart->SetAngle(0);
}

}  // namespace vorby::vodovadi::space_scavenging
