#include "framework/minigame/tutorial.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/input/pointer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/panels.h"
#include "framework/minigame/generic_settings.h"
#include "framework/widgets/generic_menus.h"
#include "framework/widgets/tooltips.h"

namespace vorby {
namespace {

Rect OnScreen(Ref<Node> node, Rect world);

class HandGesture : public Component {
 public:
  Vec2 from;
  std::optional<Vec2> to;

  /// A hand that taps a button touches its lower edge from below, or its upper edge from above where there is no room
  /// below, so that the words on the button stay in sight.
  void Start() override {
    constexpr float kTouch = 0.2f, kNear = 0.01f;
    // Only a hand placed in stage units, as a tutorial's own are, can be moved by them.
    if (to || Length(Vec3(OnStage(this, position()) - from, 0)) > kNear) return;
    for (const Ref<GenericMenus>& button : FindAll<GenericMenus>()) {
      const Ref<Collider> collider = button->Get<Collider>();
      if (!collider || !collider->enabled() || collider->layer() >= Layer::Menu) continue;
      const Rect area = OnScreen(collider, collider->bounds());
      if (!area.Contains(from)) continue;
      const Ref<Sprite> hand = Get<Sprite>();
      const bool roomBelow = area.min.y - hand->size.y > Screen().min.y;
      from = {from.x, roomBelow ? area.min.y + kTouch : area.max.y - kTouch};
      SetLocalPosition(from);
      if (!roomBelow) SetLocalRotation(Quat::FromEuler({0, 0, 180}));
      return;
    }
  }

  void Update() override {
    constexpr float kDragSeconds = 2, kTapSeconds = 0.9f;
    time_ += DeltaTime();
    if (!to) return SetLocalScale(1 - 0.15f * std::abs(std::sin(time_ / kTapSeconds * kPi)));
    const float share = Wrap(time_, kDragSeconds) / kDragSeconds;
    SetLocalPosition(Lerp(from, *to, Eased(Ease::InOut, InverseLerp(0.15f, 0.8f, share))));
    SetOpacity(std::min(share, 1 - share) * 10);
  }

 private:
  float time_ = 0;
};

constexpr float kHintGap = 0.15f, kPlaceStep = 0.25f, kLookAgainSeconds = 2;
/// A control whose area is more than this share of the stage takes a tap anywhere, and a box may lie over it.
constexpr float kFieldShare = 1 / 6.f;
/// A panel smaller than this, in units, is a detail rather than a card that a box must keep clear of.
constexpr float kLeastCardSide = 2.5f;

Rect OnScreen(Ref<Node> node, Rect world) {
  const float depth = node->position().z;
  return {OnStage(node, {world.min, depth}), OnStage(node, {world.max, depth})};
}

float OverlapArea(Rect a, Rect b) {
  const float x = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
  const float y = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
  return x > 0 && y > 0 ? x * y : 0;
}

bool OwnPart(Ref<Node> node, Ref<GennericTutorial> tutorial) { return tutorial && node->IsInside(tutorial); }

}  // namespace

bool AnswersAFinger(const Collider& collider) {
  for (Component* component : collider.object()->components()) {
    if (component->kind() != Component::Kind::Behaviour) continue;
    if (!dynamic_cast<BodyBase*>(component) && !dynamic_cast<Joint*>(component)) return true;
  }
  return false;
}

std::vector<HintObstacle> HintObstacles(Ref<GennericTutorial> tutorial, Ref<Node> box) {
  std::vector<HintObstacle> obstacles;
  const float fieldArea = kStage.size().x * kStage.size().y * kFieldShare;
  std::vector<Ref<Collider>> seen;
  // A button, any of the game's controls, or anything else that a finger can use (what a child drags or taps).
  const auto addReachable = [&](Ref<Collider> collider, Ref<Node> owner) {
    if (!collider || !collider->enabled() || collider->layer() >= Layer::Menu) return;
    if (OwnPart(collider, tutorial) || box->IsInside(owner)) return;
    if (std::find(seen.begin(), seen.end(), collider) != seen.end()) return;
    seen.push_back(collider);
    const Rect area = OnScreen(collider, collider->bounds());
    // Only a control in reach counts; the box itself may be what lies over it.
    const Ref<Collider> front = Pick(area.centre());
    if (!front || (front != collider && !front->IsInside(owner) && !OwnPart(front, tutorial) && !front->IsInside(box)))
      return;
    if (area.size().x * area.size().y <= fieldArea) obstacles.push_back({collider, area, true});
  };
  for (const Ref<GenericMenus>& button : FindAll<GenericMenus>()) addReachable(button->Get<Collider>(), button);
  for (const Ref<Collider>& collider : FindAll<Collider>()) {
    if (AnswersAFinger(*collider)) addReachable(collider, collider->object());
  }
  for (const Ref<GenericSettings>& game : FindAll<GenericSettings>()) {
    for (const Ref<Node>& control : game->controls) {
      if (!control || !control->active()) continue;
      for (const Ref<Collider>& collider : control->GetAllInChildren<Collider>()) addReachable(collider, control);
      // What a control says on itself (a balloon's tag) must stay readable too; a button's word goes with the button,
      // and a box that is part of the control keeps its author's place.
      if (box->IsInside(control)) continue;
      for (const Ref<Label>& label : control->GetAllInChildren<Label>()) {
        if (!label->enabled() || label->text.empty() || OwnPart(label, tutorial) || label->GetInParents<GenericMenus>())
          continue;
        obstacles.push_back({label, OnScreen(label, label->bounds()), true});
      }
    }
  }
  for (const Ref<Panel>& panel : FindAll<Panel>()) {
    if (!panel->enabled() || panel->layer() <= Layer::Backdrop || panel->layer() >= Layer::Menu) continue;
    if (OwnPart(panel, tutorial) || box->IsInside(panel) || panel->IsInside(box)) continue;
    const Rect area = OnScreen(panel, panel->bounds());
    // A card has round corners; square panels are scenery and shading.
    if (panel->radius > 0 && std::min(area.size().x, area.size().y) >= kLeastCardSide)
      obstacles.push_back({panel, area, false});
  }
  if (!tutorial) return obstacles;
  for (const Ref<Sprite>& hand : tutorial->GetAllInChildren<Sprite>()) {
    if (hand->active() && hand->enabled() && hand->Get<HandGesture>())
      obstacles.push_back({hand, OnScreen(hand, hand->bounds()), true});
  }
  return obstacles;
}

void KeepsClear::OnEnable() {
  sinceLooked_ = kLookAgainSeconds;
  lastCovered_ = -1;
  for (const Ref<KeepsClear>& other : FindAll<KeepsClear>()) {
    if (other != this) other->SetActive(false);
  }
}

void KeepsClear::LateUpdate() {
  // What it must keep clear of can come and go (a start page, a card that slides in), so it looks again now and then.
  sinceLooked_ += DeltaTime(Clock::Real);
  if (sinceLooked_ < kLookAgainSeconds) return;
  sinceLooked_ = 0;
  const Ref<Panel> box = Get<Panel>();
  if (!box) return;
  const std::vector<HintObstacle> obstacles = HintObstacles(GetInParents<GennericTutorial>(), this);
  const Vec3 at = box->position();
  const Rect now = OnScreen(box, Rect::Around({at.x, at.y}, box->size));
  const Vec2 half = box->size / 2 + Vec2{kHintGap, kHintGap};
  // Covering a button or the hand is far worse than covering a card.
  const auto covered = [&](Vec2 centre, bool onlyReached) {
    const Rect area = Rect::Around(centre, half * 2);
    float sum = 0;
    for (const HintObstacle& obstacle : obstacles) {
      if (obstacle.reached || !onlyReached) sum += OverlapArea(area, obstacle.area) * (obstacle.reached ? 10 : 1);
    }
    return sum;
  };
  const float coveredNow = covered(now.centre(), false);
  // Nothing has changed since it last looked for a better place.
  if (coveredNow == 0 || coveredNow == lastCovered_) return;
  const Rect screen = SafeScreen();
  const float top = std::max(screen.min.y + half.y, kit::kTopBarFoot - half.y);
  Vec2 best = now.centre();
  float bestCover = coveredNow, bestCost = INFINITY;
  for (float y = screen.min.y + half.y; y <= top; y += kPlaceStep) {
    for (float x = screen.min.x + half.x; x <= screen.max.x - half.x; x += kPlaceStep) {
      const float cover = covered({x, y}, false);
      const float cost = cover * 1000 + Length(Vec3(Vec2{x, y} - now.centre(), 0));
      if (cost < bestCost) bestCost = cost, bestCover = cover, best = {x, y};
    }
  }
  // Where there is no clear place, a box that its author laid on a card stays there rather than move onto another.
  lastCovered_ = coveredNow;
  if (bestCover > 0 && covered(now.centre(), true) == 0) return;
  if (bestCover >= coveredNow) return;
  Move(Vec3(best - now.centre(), 0));
  lastCovered_ = bestCover;
}

void GennericTutorial::AddStage(std::vector<Ref<Node>> stageObjects, bool skippable) {
  stages_.push_back({std::move(stageObjects), skippable});
  Show(currentStage_);
}

void GennericTutorial::ChangeStage(int which) {
  const int count = static_cast<int>(stages_.size()), next = currentStage_ + 1;
  if (which < 0 || (which < count && stages_[which].done)) return;
  const bool skips = which > next && next < count && stages_[next].skippable;
  if (currentStage_ != 0 && which != next && !skips) return;
  Show(which);
  if (which < count) stages_[which].done = true;
}

void GennericTutorial::Finish() { Show(static_cast<int>(stages_.size())); }

void GennericTutorial::Show(int which) {
  currentStage_ = which;
  for (int i = 0; i < std::ssize(stages_); ++i) {
    for (const Ref<Node>& object : stages_[i].stageObjects) {
      if (object) object->SetActive(i == which);
    }
  }
}

void TutorialOverTime::Update() {
  shownFor_ += DeltaTime();
  if (timer == 0 || shownFor_ < timer) return;
  if (nextObject) nextObject->SetActive(true);
  Destroy(this);
}

Ref<GennericTutorial> kit::Tutorial(Ref<Node> parent) {
  const auto tutorial = NewObject(parent, "Tutorial")->Add<GennericTutorial>();
  tutorial->SetLayer(Layer::Hud);
  tutorial->SetOrder(2);
  if (const Ref<GenericSettings> game = GenericSettings::Current()) game->controls.push_back(tutorial);
  return tutorial;
}

Ref<Object> kit::Hint(Ref<Node> parent, Vec3 centre, std::string text, float seconds) {
  const Ref<Object> box =
      ToolTip(parent, {.text = std::move(text), .pos = centre, .maxBoxSize = {18, 4}, .useTTS = true, .mostLines = 2});
  box->Add<PopsUp>();
  box->Add<KeepsClear>();
  if (seconds > 0) box->Add<TutorialOverTime>()->timer = seconds;
  return box;
}

Ref<Object> kit::PointingHand(Ref<Node> parent, Vec2 at, std::optional<Vec2> dragTo) {
  const Ref<Sprite> hand = AddSprite(parent, "art/ui/hand", at, 2.2f);
  hand->pivot = {0.4, 0.95};
  const auto gesture = hand->Add<HandGesture>();
  gesture->from = at;
  gesture->to = dragTo;
  return hand->object();
}

}  // namespace vorby
