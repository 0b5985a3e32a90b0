#include "story/zudezodez/rocking_rocks/controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/input/pointer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "framework/kit/bursts.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/widgets/speech_handler.h"
#include "texts/units.h"

namespace vorby::zudezodez::rocking_rocks {
namespace {

/// Each rock of a new pile rolls a little towards the sling as it lands.
constexpr float kNearPush = 75, kFarPush = 100;
constexpr int kFarFrom = 4;
/// How high a resting rock's weight stands above the ground, at the two heights that neighbours take in turn so that
/// no two tags touch or crowd, and how high a rock's middle rests for its size.
constexpr float kTagHeights[2] = {2.4f, 3.6f};
constexpr float kStemWidth = 0.1f, kShortestStem = 0.15f;
constexpr float kRestingMiddle = 0.45f;
constexpr float kBeforeCart = 0.5f, kRollSeconds = 1.2f;
/// A balloon let go off the cart floats away at this many units a second.
constexpr float kFloatSpeed = 6;
constexpr float kGoneAbove = 22;
/// Where balloons are tied, about the foot of the cart: a bunch for each weight, side by side. Their tags, 2 below
/// their balloons, stand clear of the cart's sign, whose top is 5.1 up, with a gap that reads as two signs, not one,
/// and their balloons below the tags of those still to be taken. However many are tied, a bunch keeps its place: those
/// behind its front balloon peek out on either side of it, and a badge on its shoulder counts them.
constexpr float kTieHeight = 7.4f, kBunchSpacing = 3.6f;
constexpr std::array<Vec2, 5> kInTheBunch{{{0, 0}, {-0.55f, -0.15f}, {0.55f, -0.15f}, {-1.05f, -0.3f}, {1.05f, -0.3f}}};
constexpr float kBehind = 0.05f;
constexpr int kDeepestDrawn = 8;
/// With this many kilograms of balloons and more, the cart floats up for a while.
constexpr int kFloatingLoad = -100;
constexpr float kFloatSeconds = 3;

/// The stages of the first steps: load, pull back and fire, the cart's order, the balloons, the arrow; then nothing.
enum Stage { kSlingStage, kPullStage, kOrderStage, kBalloonStage, kArrowStage, kDoneStage };

/// What a cart that is too light still needs.
const char* TooLightReason(Verdict verdict) {
  switch (verdict) {
    case Verdict::NeedsKilograms:
      return "too light, add more kilograms";
    case Verdict::NeedsGrams:
      return "too light, add more grams";
    default:
      return "too light, add more grams and kilograms";
  }
}

}  // namespace

// The cart.

void W2L1S1Cart::Refresh() {
  if (label) label->text = CartLabel(load, target);
}

void W2L1S1Cart::OnTriggerEnter(Ref<Collider> other) {
  const Ref<story::SlingRock> rock = other->GetInParents<story::SlingRock>();
  if (!rock || rock->loaded() || IsDoomed(rock->object())) return;
  const Ref<CarriedWeight> weight = rock->Get<CarriedWeight>();
  if (!weight) return;
  load.kilograms += weight->weight.kilograms;
  load.grams += weight->weight.grams;
  Refresh();
  PlayEffect("land", 0.6f);
  kit::Puff(rock->position(), {.size = 0.5f});
  Destroy(rock->object());
  if (!settings) return;
  if (load == target) {
    settings->AdvanceTutorial(kArrowStage);
  } else {
    settings->AdvanceTutorial(load.kilograms > target.kilograms ? kBalloonStage : kOrderStage);
  }
}

// The balloons.

void Balloon::OnPress() {
  if (!settings->playing()) return;
  if (source) {
    dragged_ = InstantiateAt(copyFrom->Get<Balloon>(), PointerAt(this), settings->object()->parent());
    dragged_->SetActive(true);
    dragged_->held_ = true;
    return;
  }
  held_ = true;
  flying_ = false;
  if (attached_) settings->Attach(this, false);
}

void Balloon::OnDrag() {
  const Ref<Balloon> moving = source ? dragged_ : Ref<Balloon>(this);
  if (!moving || !moving->held_) return;
  const Vec3 pointer = PointerAt(this);
  moving->SetPosition({pointer.x, pointer.y, moving->position().z});
}

void Balloon::OnRelease() {
  const Ref<Balloon> moving = source ? dragged_ : Ref<Balloon>(this);
  if (source) dragged_ = {};
  if (!moving || !moving->held_) return;
  moving->held_ = false;
  if (settings->OverCart(moving->position())) {
    settings->Attach(moving, true);
  } else {
    moving->flying_ = true;
  }
}

void Balloon::Update() {
  if (!flying_ || TimeScale() == 0) return;
  Move({0, kFloatSpeed * DeltaTime(), 0});
  if (position().y > kGoneAbove) Destroy(object());
}

float CarriedWeight::TagHeight(int height) const {
  // The higher stands clear of a lower tag beside it, however tall the letters make the pills.
  constexpr float kTagGap = 0.2f;
  const Ref<Panel> pill = tag->GetInChildren<Panel>();
  const float pillHeight = pill ? pill->size.y : kTagSize.y;
  return kTagHeights[0] + static_cast<float>(height) * std::max(kTagHeights[1] - kTagHeights[0], pillHeight + kTagGap);
}

void CarriedWeight::Raise(int height) {
  height_ = height;
  Stand(TagHeight(height));
}

void CarriedWeight::Stand(float overGround) {
  overGround_ = overGround;
  const float above = overGround - kRestingMiddle * rockSize;
  tag->SetLocalPosition({0, above, tag->localPosition().z});
  const float reach = above - rockSize / 2 - kTagSize.y / 2;
  stem->object()->SetActive(reach > kShortestStem);
  stem->size = {kStemWidth, std::max(reach, 0.f)};
  stem->object()->SetLocalPosition({0, -kTagSize.y / 2 - reach / 2, 0.02f});
}

void CarriedWeight::LateUpdate() {
  // Less than this, in units a second, is a rock at rest, in the sling too; and tags this close crowd each other.
  constexpr float kAtRest = 0.05f, kTagGap = 0.2f;
  const Vec3 here = position();
  const bool still = DeltaTime() > 0 && Length(here - lastPlace_) <= kAtRest * DeltaTime();
  lastPlace_ = here;
  if (!tag || !still) return;
  const auto area = [](const CarriedWeight& rock, float y) {
    const Ref<Panel> pill = rock.tag->GetInChildren<Panel>();
    const Vec2 half = (pill ? pill->size : kTagSize) / 2 + Vec2{kTagGap, kTagGap} / 2;
    const Vec2 middle{rock.tag->position().x, y};
    return Rect{middle - half, middle + half};
  };
  const auto place = [&](float overGround) {
    return area(*this, position().y + overGround - kRestingMiddle * rockSize);
  };
  // Where its tag would stand, against every other tag that shows, in the sling or in the air too.
  const auto crowded = [&](float overGround) {
    const Rect mine = place(overGround);
    for (const Ref<CarriedWeight>& other : FindAll<CarriedWeight>()) {
      if (other.get() == this || !other->active() || !other->tag) continue;
      if (mine.Overlaps(area(*other, other->tag->position().y))) return true;
    }
    return false;
  };
  // A tag raised over a heap comes down again once it can, as when its rock has been lifted into the sling.
  const bool raised = overGround_ > TagHeight(1) || place(overGround_).max.y > kHintFoot;
  if (!raised && !crowded(overGround_)) return;
  // One of the two heights that neighbours take in turn, where that is clear.
  for (const int height : {0, 1}) {
    if (!crowded(TagHeight(height))) return Raise(height);
  }
  // A rock resting on others, or one in a column of rocks at the slingshot, stands higher: its tag takes the lowest
  // height above those that is clear, but never up into the first steps' strip.
  constexpr float kStep = 0.1f;
  for (float overGround = TagHeight(1) + kStep; place(overGround).max.y <= kHintFoot; overGround += kStep) {
    if (!crowded(overGround)) return Stand(overGround);
  }
  if (place(overGround_).max.y > kHintFoot) Raise(height_);
}

// The game.

void W2L1S1Settings::Start() {
  GenericSettings::Start();
  arrow->SetActive(false);
  StartRoutine(ShowThePull());
  After(kBeforeCart, [self = Ref<W2L1S1Settings>(this)] { self->RandomQuestion(); });
}

Routine W2L1S1Settings::ShowThePull() {
  // Once a rock sits in the sling, the hand shows how to pull it back.
  co_await Until([this] { return tutorialStage_ != kSlingStage || (sling && sling->holdsRock()); });
  AdvanceTutorial(kPullStage);
}

void W2L1S1Settings::AdvanceTutorial(int stage) {
  if (!tut) return;
  // The tutorial goes a stage at a time.
  while (tutorialStage_ < stage) tut->ChangeStage(++tutorialStage_);
}

bool W2L1S1Settings::OverCart(Vec3 point) const {
  return cart_ && !checking_ && cartArea.Contains(point.xy() - cart_->position().xy());
}

void W2L1S1Settings::Attach(Ref<Balloon> balloon, bool on) {
  if (!cart_ || balloon->attached_ == on) return;
  balloon->attached_ = on;
  if (on) {
    balloon->tiedAt_ = ++ties_;
    balloon->SetParent(cartObject_);
    cart_->load.kilograms -= balloon->weight;
    PlayEffect("pop", 0.5f, 1.3f);
    AdvanceTutorial(kArrowStage);
  } else {
    balloon->SetParent(Ref<Node>());
    cart_->load.kilograms += balloon->weight;
  }
  Bunch();
  cart_->Refresh();
  if (cart_->load.kilograms <= kFloatingLoad && !floated_) {
    // So many balloons lift the cart off the ground for a moment.
    floated_ = true;
    StartRoutine(Float(cartObject_));
  }
}

namespace {

/// Shows a balloon's tag, or hides it behind the front of its bunch; the front one's shoulder counts its bunch.
void ShowTag(Ref<Balloon> balloon, bool shown, int count) {
  if (const Ref<Object> sign = balloon->FindChild("Sign")) sign->SetActive(shown);
  const Ref<Object> badge = balloon->FindChild("Count");
  if (!badge) return;
  badge->SetActive(shown && count > 1);
  if (const Ref<Label> words = badge->Get<Label>()) words->text = fmt::format("×{}", count);
}

}  // namespace

void W2L1S1Settings::Bunch() {
  if (!cartObject_) return;
  for (const Ref<Balloon>& balloon : FindAll<Balloon>()) {
    if (!balloon->attached_ && !balloon->source) ShowTag(balloon, true, 1);
  }
  for (int kind = 0; kind < std::ssize(kBalloonKilograms); ++kind) {
    std::vector<Ref<Balloon>> bunch;
    for (const Ref<Balloon>& balloon : cartObject_->GetAllInChildren<Balloon>()) {
      if (balloon->attached_ && balloon->weight == kBalloonKilograms[kind]) bunch.push_back(balloon);
    }
    std::sort(bunch.begin(), bunch.end(),
              [](const Ref<Balloon>& a, const Ref<Balloon>& b) { return a->tiedAt_ > b->tiedAt_; });
    for (int back = 0; back < std::ssize(bunch); ++back) {
      // Past the four about the front balloon, the rest lie hidden behind those.
      const Vec2 offset = kInTheBunch[back == 0 ? 0 : 1 + (back - 1) % 4];
      bunch[back]->SetLocalPosition({kBunchSpacing * static_cast<float>(kind - 1) + offset.x, kTieHeight + offset.y,
                                     -0.5f + kBehind * static_cast<float>(std::min(back, kDeepestDrawn))});
      ShowTag(bunch[back], back == 0, static_cast<int>(bunch.size()));
    }
  }
}

Routine W2L1S1Settings::Float(Ref<Object> cart) {
  const Vec3 from = cart->position();
  PlayEffect("whistle", 0.6f);
  co_await Tween(kFloatSeconds, [cart, from](float t) {
    if (cart) cart->SetPosition(from + Vec3{0, 2.5f * std::sin(t * kPi), 0});
  });
}

void W2L1S1Settings::RandomQuestion() {
  for (const Ref<Object>& rock : rocks->children()) Destroy(rock);
  order_ = DrawOrder(Random());
  const Ref<Object> copy = cartObject_ = InstantiateAt(cartTemplate, cartStart);
  copy->SetActive(true);
  cart_ = copy->GetInChildren<W2L1S1Cart>();
  cart_->settings = this;
  cart_->target = order_.target;
  cart_->load = {};
  cart_->Refresh();
  floated_ = false;
  ties_ = 0;
  StartRoutine(RollIn(copy));
  const std::array<Rock, 9> pile = Pile(order_.kind);
  for (int i = 0; i < std::ssize(pile); ++i) {
    const Ref<story::SlingRock> rock =
        InstantiateAt(rockKinds.at(static_cast<int>(pile[i])), spawnPoints.at(i)->position(), rocks);
    rock->SetActive(true);
    const Weight weight = WeightOf(pile[i], order_.kind);
    rock->Get<CarriedWeight>()->weight = weight;
    const Ref<Label> tag = rock->GetInChildren<Label>();
    tag->text = Units(weight.grams > 0 ? fmt::format("{}g", weight.grams) : fmt::format("{}kg", weight.kilograms));
    // Its pill keeps a margin round the weight, which some letters write wider or taller.
    constexpr Vec2 kTagMargin{0.4f, 0.12f};
    if (const Ref<Panel> pill = tag->GetInChildren<Panel>()) {
      const Vec2 text = tag->localBounds().size() + kTagMargin;
      pill->size = {std::max(kTagSize.x, text.x), std::max(kTagSize.y, text.y)};
    }
    const Ref<CarriedWeight> carried = rock->Get<CarriedWeight>();
    carried->tag = tag;
    carried->rockSize = rock->GetInChildren<Sprite>()->localBounds().size().y;
    // A stem from the tag down to the top of its own rock, so that each weight plainly names the rock under it.
    carried->stem = AddPanel(tag->object(), {0, 0, 0.02f}, {kStemWidth, 0}, kit::kInk.WithAlpha(0.6f));
    carried->Raise(i % 2);
    rock->Get<Body2D>()->AddForce({i < kFarFrom ? kNearPush : kFarPush, 0, 0});
  }
  checking_ = false;
  arrow->SetActive(true);
  log::Debug("a cart for {}kg {}g", order_.target.kilograms, order_.target.grams);
}

Routine W2L1S1Settings::RollIn(Ref<Object> cart) {
  const Vec3 from = cart->position();
  co_await Tween(
      kRollSeconds,
      [cart, from, to = cartPlace](float t) {
        if (cart) cart->SetPosition(Lerp(from, to, t));
      },
      Ease::Out);
}

void W2L1S1Settings::Check() {
  if (!playing() || checking_ || !cart_) return;
  const Vec3 mark = cart_->position() + Vec3{0, 2.5f, -1};
  switch (Judge(cart_->load, cart_->target)) {
    case Verdict::Exact:
      NewChallenge(true);
      IncreaseScore(kExactPoints);
      GiveFeedback(mark, true);
      if (vorby) vorby->Play(kit::Move::Cheer);
      arrow->SetActive(false);
      AdvanceTutorial(kDoneStage);
      StartRoutine(NextCart(true));
      break;
    case Verdict::TooHeavy:
      NewChallenge(false);
      GiveFeedback(mark, false);
      if (vorby) vorby->Play(kit::Move::Sad);
      arrow->SetActive(false);
      StartRoutine(NextCart(false));
      break;
    case Verdict::NeedsKilograms:
    case Verdict::NeedsGrams:
    case Verdict::NeedsBoth:
      log::Debug("{} ({})", TooLightReason(Judge(cart_->load, cart_->target)), CartLabel(cart_->load, cart_->target));
      NewChallenge(false);
      GiveFeedback(mark, false);
      break;
    case Verdict::TooManyGrams:
      break;
  }
}

Routine W2L1S1Settings::NextCart(bool completed) {
  checking_ = true;
  const Ref<Object> whole = cartObject_;
  const Vec3 from = whole->position();
  if (completed) {
    kit::Confetti(from + Vec3{0, 2, -1});
    co_await Tween(
        kRollSeconds,
        [whole, from](float t) {
          if (whole) whole->SetPosition(from + Vec3{14 * t, 0, 0});
        },
        Ease::In);
  } else {
    kit::Puff(from + Vec3{0, 1, -1}, {.size = 1.5f});
    co_await Tween(
        kRollSeconds,
        [whole, from](float t) {
          if (whole) {
            whole->SetLocalAngle(-25 * t);
            whole->SetPosition(from + Vec3{14 * t * t, 0, 0});
          }
        },
        Ease::In);
  }
  cart_ = {};
  Destroy(whole);
  for (const Ref<Object>& rock : rocks->children()) Destroy(rock);
  co_await Seconds(kBeforeCart);
  RandomQuestion();
}

}  // namespace vorby::zudezodez::rocking_rocks
