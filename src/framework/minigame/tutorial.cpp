#include "framework/minigame/tutorial.h"

#include <algorithm>
#include <array>

#include "engine/animation/tween.h"
#include "engine/input/pointer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/walk.h"
#include "engine/text/label.h"
#include "framework/kit/hud.h"
#include "framework/kit/panels.h"
#include "framework/minigame/generic_settings.h"
#include "framework/widgets/generic_menus.h"
#include "framework/widgets/tooltips.h"
#include "texts/text_reader.h"

namespace vorby {
namespace {

Rect OnScreen(Ref<Node> node, Rect world);
float OverlapArea(Rect a, Rect b);
bool OwnPart(Ref<Node> node, Ref<GennericTutorial> tutorial);

/// Words fainter than this are fading in or out, and a box may lie over them.
constexpr float kFaintest = 0.05f;

/// A control whose area is more than this share of the stage takes a tap anywhere, and a box may lie over it.
constexpr float kFieldShare = 1 / 6.f;

class HandGesture : public Component {
 public:
  Vec2 from;
  std::optional<Vec2> to;

  void Update() override {
    constexpr float kDragSeconds = 2, kTapSeconds = 0.9f;
    // By its first frame every control, and the hand itself, has kept to the screen's edges.
    if (!touched_) TouchItsButton();
    touched_ = true;
    time_ += DeltaTime();
    if (!to) return SetLocalScale(1 - 0.15f * std::abs(std::sin(time_ / kTapSeconds * kPi)));
    const float share = Wrap(time_, kDragSeconds) / kDragSeconds;
    SetLocalPosition(Lerp(from, *to, Eased(Ease::InOut, InverseLerp(0.15f, 0.8f, share))) + Shift());
    SetOpacity(std::min(share, 1 - share) * 10);
  }

  /// How far its `EdgeAnchor`, if it has one, has moved it from `from` and `to`, in stage units.
  Vec2 Shift() const {
    const Ref<EdgeAnchor> anchor = Get<EdgeAnchor>();
    return anchor ? anchor->applied() : Vec2{};
  }

 private:
  /// A hand that taps a button touches its lower edge from below, so that the words on the button stay in sight. Where
  /// the screen's foot, another button or words the child reads lie in the way, it touches the upper edge from above,
  /// or the right edge from the side, whichever is clear of them and of the top bar; failing all, whichever covers
  /// least, keeping to the screen.
  void TouchItsButton() {
    constexpr float kTouch = 0.2f, kNear = 0.01f;
    const Vec2 at = from + Shift();
    // Only a hand placed in stage units, as a tutorial's own are, can be moved by them.
    if (to || Length(Vec3(OnStage(this, position()) - at, 0)) > kNear) return;
    // The smallest button under it; a field that takes a tap anywhere is no button to touch the edge of.
    const float fieldArea = kStage.size().x * kStage.size().y * kFieldShare;
    std::optional<Rect> smallest;
    std::vector<Rect> buttons;
    for (const Ref<GenericMenus>& button : FindAll<GenericMenus>()) {
      const Ref<Collider> collider = button->Get<Collider>();
      if (!collider || !collider->enabled() || collider->layer() >= Layer::Menu) continue;
      const Rect area = OnScreen(collider, collider->bounds());
      const float size = area.size().x * area.size().y;
      if (size > fieldArea) continue;
      buttons.push_back(area);
      if (!area.Contains(at)) continue;
      if (!smallest || size < smallest->size().x * smallest->size().y) smallest = area;
    }
    if (!smallest) return;
    // The picture's fingertip is its pivot: upright, the hand hangs below it; turned, it lies above or to the right.
    const Vec2 hand = Get<Sprite>()->size, pivot = Get<Sprite>()->pivot;
    const Rect screen = Screen();
    // The words it must not cover: a header, a number on the board, the question; a button's own go with it.
    const Ref<GennericTutorial> tutorial = GetInParents<GennericTutorial>();
    std::vector<Rect> words;
    ForEachLive(Component::Kind::Renderer, [&](Component& component, const Appearance& appearance) {
      auto* label = dynamic_cast<Label*>(&component);
      if (!label || label->text.empty() || label->colour.a * appearance.tint.a < kFaintest) return;
      if (appearance.layer >= Layer::Menu || OwnPart(label, tutorial) || label->GetInParents<GenericMenus>()) return;
      words.push_back(OnScreen(label, label->bounds()));
    });
    // How much of other buttons and words a way covers, the words counting more; what leaves the screen counts most.
    const auto covered = [&](Rect area) {
      constexpr float kWordWeight = 4, kOffScreenWeight = 100;
      float cost = 0;
      for (const Rect& other : buttons) {
        if (!(other == *smallest)) cost += OverlapArea(other, area);
      }
      for (const Rect& word : words) cost += kWordWeight * OverlapArea(word, area);
      const Rect room{screen.min, {screen.max.x, std::min(screen.max.y, kit::kTopBarFoot)}};
      return cost + kOffScreenWeight * (area.size().x * area.size().y - OverlapArea(room, area));
    };
    const Vec2 below{at.x, smallest->min.y + kTouch}, above{at.x, smallest->max.y - kTouch},
        beside{smallest->max.x - kTouch, (smallest->min.y + smallest->max.y) / 2 - (0.5f - pivot.x) * hand.x};
    struct Way {
      Vec2 tip;
      float turn;
      Rect area;
    };
    const std::array<Way, 3> ways{{
        {below,
         0,
         {below - Vec2{pivot.x * hand.x, pivot.y * hand.y},
          below + Vec2{(1 - pivot.x) * hand.x, (1 - pivot.y) * hand.y}}},
        {above,
         180,
         {above - Vec2{(1 - pivot.x) * hand.x, (1 - pivot.y) * hand.y},
          above + Vec2{pivot.x * hand.x, pivot.y * hand.y}}},
        {beside,
         90,
         {beside - Vec2{(1 - pivot.y) * hand.y, pivot.x * hand.x},
          beside + Vec2{pivot.y * hand.y, (1 - pivot.x) * hand.x}}},
    }};
    // The way that covers least; where two tie, the earlier.
    const Way& way = *std::min_element(ways.begin(), ways.end(),
                                       [&](const Way& a, const Way& b) { return covered(a.area) < covered(b.area); });
    from = way.tip - Shift();
    SetLocalPosition(from + Shift());
    if (way.turn != 0) SetLocalRotation(Quat::FromEuler({0, 0, way.turn}));
  }

  float time_ = 0;
  bool touched_ = false;
};

constexpr float kHintGap = 0.15f, kPlaceStep = 0.25f, kLookAgainSeconds = 2;
constexpr int kMostHintLines = 2;
/// Room beside the longer of a folded box's two lines, in units, since words break where they can.
constexpr float kFoldRoom = 1;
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

bool ShowsNothing(Ref<Object> object) {
  const std::vector<Ref<Renderer>> drawn = object->GetAllInChildren<Renderer>();
  return std::none_of(drawn.begin(), drawn.end(), [](const Ref<Renderer>& renderer) { return renderer->live(); });
}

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
  // A space to drag or tap in that shows nothing of itself (the air about a catapult, the strip along which a cart
  // runs) stays in reach with a box over part of it, if it is larger than the box; what shows on it still counts.
  const Ref<Panel> boxPanel = box->Get<Panel>();
  const float boxArea = boxPanel ? boxPanel->size.x * boxPanel->size.y : 0;
  std::vector<Ref<Collider>> seen;
  // A button, any of the game's controls, or anything else that a finger can use (what a child drags or taps).
  const auto addReachable = [&](Ref<Collider> collider, Ref<Node> owner) {
    // A control holds panels that are put away until needed (a question, a pause card): their keys are not there.
    if (!collider || !collider->enabled() || !collider->active() || collider->layer() >= Layer::Menu) return;
    if (OwnPart(collider, tutorial) || collider->IsInside(box) || box->IsInside(owner)) return;
    if (std::find(seen.begin(), seen.end(), collider) != seen.end()) return;
    seen.push_back(collider);
    const Rect area = OnScreen(collider, collider->bounds());
    // Only a control in reach counts; the box itself may be what lies over it.
    const Ref<Collider> front = Pick(area.centre());
    if (!front || (front != collider && !front->IsInside(owner) && !OwnPart(front, tutorial) && !front->IsInside(box)))
      return;
    const float size = area.size().x * area.size().y;
    if (size > fieldArea || (size >= boxArea && ShowsNothing(collider->object()))) return;
    obstacles.push_back({collider, area, true});
  };
  for (const Ref<GenericMenus>& button : FindAll<GenericMenus>()) addReachable(button->Get<Collider>(), button);
  for (const Ref<Collider>& collider : FindAll<Collider>()) {
    if (AnswersAFinger(*collider)) addReachable(collider, collider->object());
  }
  // Words that lie where the box is laid keep their author's place: those of a control or a card that holds it.
  std::vector<Ref<Node>> holders;
  for (const Ref<GenericSettings>& game : FindAll<GenericSettings>()) {
    for (const Ref<Node>& control : game->controls) {
      if (!control || !control->active()) continue;
      for (const Ref<Collider>& collider : control->GetAllInChildren<Collider>()) addReachable(collider, control);
      if (box->IsInside(control)) holders.push_back(control);
    }
  }
  for (Ref<Panel> panel = box->GetInParents<Panel>(); panel;
       panel = panel->parent() ? panel->parent()->GetInParents<Panel>() : Ref<Panel>()) {
    if (panel->object() != box->object()) holders.push_back(panel);
  }
  // Every word on the stage must stay readable, down to a tag or a pin's number; a button's word goes with the button.
  ForEachLive(Component::Kind::Renderer, [&](Component& component, const Appearance& appearance) {
    auto* label = dynamic_cast<Label*>(&component);
    if (!label || label->text.empty() || label->colour.a * appearance.tint.a < kFaintest) return;
    if (appearance.layer >= Layer::Menu || OwnPart(label, tutorial) || label->IsInside(box)) return;
    if (label->GetInParents<GenericMenus>()) return;
    if (std::any_of(holders.begin(), holders.end(), [&](const Ref<Node>& holder) { return label->IsInside(holder); }))
      return;
    const Rect world = label->bounds();
    if (appearance.clip && !appearance.clip->Contains(world.centre())) return;
    // Nor one that its mask hides, as an egg's number is while the egg waits down in its hole.
    if (label->mask && label->mask->bounds().Contains(world.centre()) == label->outsideMask) return;
    obstacles.push_back({label, OnScreen(label, world), true});
  });
  for (const Ref<Panel>& panel : FindAll<Panel>()) {
    if (!panel->enabled() || panel->layer() <= Layer::Backdrop || panel->layer() >= Layer::Menu) continue;
    if (OwnPart(panel, tutorial) || box->IsInside(panel) || panel->IsInside(box)) continue;
    const Rect area = OnScreen(panel, panel->bounds());
    // A card has round corners; square panels are scenery and shading.
    if (panel->radius > 0 && std::min(area.size().x, area.size().y) >= kLeastCardSide)
      obstacles.push_back({panel, area, false});
  }
  // What a child watches or steers: the bars that show how a ship or a fire is doing, and the pieces that move by
  // their weight or by the keys (a body that carries a whole world past the screen is no piece).
  const auto addWatched = [&](Ref<Node> what, Ref<Renderer> look) {
    if (!look->live() || look->layer() >= Layer::Menu || look->layer() <= Layer::Backdrop) return;
    if (OwnPart(look, tutorial) || look->IsInside(box) || box->IsInside(look)) return;
    obstacles.push_back({what, OnScreen(look, look->bounds()), false});
  };
  for (const Ref<kit::ProgressBar>& bar : FindAll<kit::ProgressBar>()) {
    if (bar->track) addWatched(bar, bar->track);
  }
  // The pills of the top bar and of a game's own gauges, such as a ship's health, with their icons.
  for (const Ref<Panel>& pill : FindAll<Panel>()) {
    if (pill->tag() != "Pill" && pill->name() != "Pill") continue;
    // A gauge holds its pill and the icons that stick out of it; the top bar holds many pills, each with its own.
    const Ref<Object> gauge =
        pill->name() == "Pill" && pill->parent() && !pill->parent()->Get<TopBar>() ? pill->parent() : pill->object();
    for (const Ref<Renderer>& look : gauge->GetAllInChildren<Renderer>()) addWatched(pill, look);
  }
  for (const Ref<BodyBase>& body : FindAll<BodyBase>()) {
    const std::vector<Ref<Renderer>> looks = body->object()->GetAllInChildren<Renderer>();
    float whole = 0;
    for (const Ref<Renderer>& look : looks) {
      const Rect area = OnScreen(look, look->bounds());
      if (look->live()) whole += area.size().x * area.size().y;
    }
    if (whole == 0 || whole > fieldArea) continue;
    for (const Ref<Renderer>& look : looks) addWatched(body, look);
  }
  if (!tutorial) return obstacles;
  for (const Ref<Sprite>& hand : tutorial->GetAllInChildren<Sprite>()) {
    const Ref<HandGesture> gesture = hand->Get<HandGesture>();
    if (!hand->active() || !hand->enabled() || !gesture) continue;
    Rect area = OnScreen(hand, hand->bounds());
    // A hand that drags keeps the whole of its way clear, not only where it is just now.
    if (gesture->to) {
      const Vec2 now = hand->localPosition().xy(), size = area.size(), offset = area.min - now;
      for (Vec2 end : {gesture->from, *gesture->to}) {
        end += gesture->Shift();
        area.min = {std::min(area.min.x, end.x + offset.x), std::min(area.min.y, end.y + offset.y)};
        area.max = {std::max(area.max.x, end.x + offset.x + size.x), std::max(area.max.y, end.y + offset.y + size.y)};
      }
    }
    obstacles.push_back({hand, area, true});
  }
  return obstacles;
}

void KeepsClear::OnEnable() {
  sinceLooked_ = kLookAgainSeconds;
  lastSeen_.clear();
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
  std::vector<HintObstacle> obstacles = HintObstacles(GetInParents<GennericTutorial>(), this);
  // It does not run from what is passing by (a nut lifted across, a lobster swimming), only from what has come to
  // rest under it; its own hands keep still enough, though they tap and drag.
  std::vector<std::pair<Ref<Node>, Rect>> seen;
  for (const HintObstacle& obstacle : obstacles) seen.emplace_back(obstacle.what, obstacle.area);
  std::erase_if(obstacles, [&](const HintObstacle& obstacle) {
    if (obstacle.what->Get<HandGesture>()) return false;
    const auto before = std::find_if(lastSeen_.begin(), lastSeen_.end(),
                                     [&](const auto& earlier) { return earlier.first == obstacle.what; });
    return before != lastSeen_.end() && before->second != obstacle.area;
  });
  lastSeen_ = std::move(seen);
  const Vec3 at = box->position();
  const Vec2 centre = OnScreen(box, Rect::Around({at.x, at.y}, box->size)).centre();
  // Covering a button or the hand is far worse than covering a card.
  const auto covered = [&](Vec2 middle, Vec2 size, float gap, bool onlyReached) {
    const Rect area = Rect::Around(middle, size + Vec2{gap, gap} * 2);
    float sum = 0;
    for (const HintObstacle& obstacle : obstacles) {
      if (obstacle.reached || !onlyReached) sum += OverlapArea(area, obstacle.area) * (obstacle.reached ? 10 : 1);
    }
    return sum;
  };
  // A box keeps a little gap where it can, and touches rather than covers where it cannot.
  const auto badness = [&](Vec2 middle, Vec2 size) {
    return covered(middle, size, 0, false) * 1000 + covered(middle, size, kHintGap, false);
  };
  const float coveredNow = badness(centre, box->size);
  // Nothing has changed since it last looked for a better place.
  if (coveredNow == 0 || coveredNow == lastCovered_) return;
  lastCovered_ = coveredNow;
  // Where there is no clear place, a box that its author laid on a card stays there rather than move onto another.
  const bool laidOnACard = covered(centre, box->size, kHintGap, true) == 0;
  const auto nearestClearest = [&](Vec2 size) {
    const Vec2 half = size / 2 + Vec2{kHintGap, kHintGap};
    const Rect screen = SafeScreen();
    const Rect centres{screen.min + half, {screen.max.x - half.x, std::max(screen.min.y, kit::kTopBarFoot) - half.y}};
    // Steps across the screen, and the places where the box just meets an obstacle's edge.
    std::vector<float> xs, ys;
    for (float x = centres.min.x; x <= centres.max.x; x += kPlaceStep) xs.push_back(x);
    for (float y = centres.min.y; y <= centres.max.y; y += kPlaceStep) ys.push_back(y);
    for (const HintObstacle& obstacle : obstacles) {
      for (const float x : {obstacle.area.min.x - size.x / 2, obstacle.area.max.x + size.x / 2}) {
        if (x >= centres.min.x && x <= centres.max.x) xs.push_back(x);
      }
      for (const float y : {obstacle.area.min.y - size.y / 2, obstacle.area.max.y + size.y / 2}) {
        if (y >= centres.min.y && y <= centres.max.y) ys.push_back(y);
      }
    }
    std::pair<Vec2, float> best{centre, coveredNow};
    float bestCost = INFINITY;
    for (const float y : ys) {
      for (const float x : xs) {
        const float cover = badness({x, y}, size);
        const float cost = cover * 1000 + Length(Vec3(Vec2{x, y} - centre, 0));
        if (cost < bestCost) bestCost = cost, best = {{x, y}, cover};
      }
    }
    return best;
  };
  auto [best, bestCover] = nearestClearest(box->size);
  // A box in one line that finds no clear place tries again folded into two, half as wide.
  const Ref<Label> words = box->GetInChildren<Label>();
  if (bestCover > 0 && words && words->lineCount() == 1) {
    const float width = words->box.x;
    if (RewrapToolTip(box, words->localBounds().size().x / 2 + kFoldRoom, kMostHintLines)) {
      const auto [folded, foldedCover] = nearestClearest(box->size);
      if (foldedCover < bestCover) {
        best = folded, bestCover = foldedCover;
      } else {
        RewrapToolTip(box, width, 1);
      }
    }
  }
  if (bestCover > 0 && laidOnACard) return;
  if (bestCover >= badness(centre, box->size)) return;
  Move(Vec3(best - centre, 0));
  lastCovered_ = bestCover;
}

void GennericTutorial::AddStage(std::vector<Ref<Node>> stageObjects, bool skippable) {
  stages_.push_back({std::move(stageObjects), skippable});
  Show(currentStage_);
}

void GennericTutorial::Start() {
  if (waitsForTheGame) return Show(-1);
  ChangeStage(0);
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

void GennericTutorial::WaitWhileShowing(Ref<Node> notice) {
  notice_ = notice;
  Update();
}

void GennericTutorial::Update() {
  if (waiting() == waited_) return;
  Show(currentStage_);
}

void GennericTutorial::Show(int which) {
  currentStage_ = which;
  waited_ = waiting();
  for (int i = 0; i < std::ssize(stages_); ++i) {
    for (const Ref<Node>& object : stages_[i].stageObjects) {
      if (object) object->SetActive(i == which && !waited_);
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
  const Ref<Object> box = ToolTip(
      parent,
      {.text = OwnText(text), .pos = centre, .maxBoxSize = {18, 4}, .useTTS = true, .mostLines = kMostHintLines});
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

Ref<Object> kit::StickHand(Ref<Node> parent, Vec2 stick, float side) {
  // The finger is nearer the picture's left side than its right: moved that way by the difference, the hand lies
  // evenly about the diagonal between two arrows.
  constexpr float kPush = 1.1f, kEvenly = 0.12f;
  const Vec2 from = stick + Vec2{-1, side} * kEvenly;
  const Ref<Object> hand = PointingHand(parent, from, from + Vec2{side, 1} * kPush);
  hand->SetLocalRotation(Quat::FromEuler({0, 0, -45 * side}));
  return hand;
}

}  // namespace vorby
