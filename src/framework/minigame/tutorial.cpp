#include "framework/minigame/tutorial.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/animation/tween.h"
#include "engine/input/pointer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/compositing.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite.h"
#include "engine/scene/walk.h"
#include "engine/text/label.h"
#include "framework/kit/hud.h"
#include "framework/kit/panels.h"
#include "framework/minigame/answer_boxes.h"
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

Rect Joined(Rect a, Rect b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

/// Where a key shows on the stage: where it takes a finger, or else where it is drawn.
std::optional<Rect> AreaOfKey(Ref<Node> key) {
  if (!key) return std::nullopt;
  if (const Ref<Collider> collider = key->Get<Collider>()) return OnScreen(collider, collider->bounds());
  std::optional<Rect> area;
  for (const Ref<Renderer>& look : key->GetAllInChildren<Renderer>()) {
    if (!look->live()) continue;
    const Rect part = OnScreen(look, look->bounds());
    area = area ? Joined(*area, part) : part;
  }
  return area;
}

/// Whether the area of a control is so large that it takes a tap anywhere, and is no key to touch the edge of.
bool IsAField(Rect area) { return area.size().x * area.size().y > kStage.size().x * kStage.size().y * kFieldShare; }

class HandGesture : public Component {
 public:
  Vec2 from;
  std::optional<Vec2> to;
  /// What it taps or drags; when no one names it, the smallest thing under `from` that a finger can use.
  Ref<Node> key;
  /// Where a drag ends, when that is a thing rather than a place.
  Ref<Node> dragTarget;
  /// A hand that pushes a stick's knob up and to this side (-1 or 1) rather than touching a key from outside.
  float stickSide = 0;
  /// Laid by its author: it stays where it was put.
  bool placed = false;
  /// A drag that passes in front of its box of advice on its way, which keeps clear of its two ends only.
  bool passesOverTheBox = false;
  /// For a named key, the place where a drag ends, on the stage.
  std::optional<Vec2> dragPlace;
  /// A hand that turns a wheel goes round it, lying outward from the middle.
  struct Round {
    Vec2 centre;
    float radius, fromDegrees, toDegrees;
  };
  std::optional<Round> round;

  void Update() override {
    constexpr float kDragSeconds = 2, kTapSeconds = 0.9f;
    // By its first frame every control, and the hand itself, has kept to the screen's edges.
    if (!touched_ && !placed && WaitsForItsKey()) return SetOpacity(0);
    if (!touched_ && !placed) {
      laid_ = {from, to, key, localRotation()};
      TouchItsKey();
    }
    // A page opened over the game, such as a card of recipes, takes the taps meant for the key: the hand waits
    // unseen until it has gone, and then chooses its way again, since what it kept clear of has changed.
    if (!placed && KeyUnderAPage()) {
      underAPage_ = true;
      touched_ = true;
      return SetOpacity(0);
    }
    if (std::exchange(underAPage_, false)) {
      std::tie(from, to, key) = std::tie(laid_.from, laid_.to, laid_.key);
      SetLocalPosition(from + Shift());
      SetLocalRotation(laid_.turn);
      TouchItsKey();
      time_ = 0;
      touched_ = false;
    }
    if (!touched_) SetOpacity(1);
    touched_ = true;
    time_ += DeltaTime();
    if (!to) return SetLocalScale(1 - 0.15f * std::abs(std::sin(time_ / kTapSeconds * kPi)));
    const float share = Wrap(time_, kDragSeconds) / kDragSeconds,
                gone = Eased(Ease::InOut, InverseLerp(0.15f, 0.8f, share));
    SetOpacity(std::min(share, 1 - share) * 10);
    if (!round) return SetLocalPosition(Lerp(from, *to, gone) + Shift());
    // Upright, the hand hangs below its fingertip: turned a quarter more than where it is, it lies outward.
    const float angle = Lerp(round->fromDegrees, round->toDegrees, gone);
    SetLocalPosition(round->centre + Direction(angle) * round->radius + Shift());
    SetLocalRotation(Quat::FromEuler({0, 0, angle + 90}));
  }

  /// How far its `EdgeAnchor`, if it has one, has moved it from `from` and `to`, in stage units.
  Vec2 Shift() const {
    const Ref<EdgeAnchor> anchor = Get<EdgeAnchor>();
    return anchor ? anchor->applied() : Vec2{};
  }

 private:
  /// A named key that is not yet shown, or is still coming into its place (a tray carried in, a gem dropping), is
  /// waited for, the hand hidden meanwhile: it must have kept still on the screen for a moment.
  bool WaitsForItsKey() {
    constexpr float kSteadySeconds = 0.25f;
    if (!key) return false;
    std::optional<Rect> now = key->active() ? AreaOfKey(key) : std::nullopt;
    if (now && !now->Overlaps(Screen())) now.reset();
    if (!now || !lastKeyArea_ || !(*now == *lastKeyArea_)) steadyFor_ = 0;
    lastKeyArea_ = now;
    steadyFor_ += DeltaTime();
    return steadyFor_ < kSteadySeconds;
  }

  /// Whether what lies in front of its key's middle is something else that takes a tap anywhere, as a page opened
  /// over the game does.
  bool KeyUnderAPage() const {
    const std::optional<Rect> area = key && key->active() ? AreaOfKey(key) : std::nullopt;
    if (!area) return false;
    const Ref<Collider> front = Pick(area->centre());
    if (!front || front->IsInside(key) || key->IsInside(front->object())) return false;
    return IsAField(OnScreen(front, front->bounds()));
  }

  /// The hand touches its key from outside, so that the child sees the whole of what it points at: its fingertip
  /// rests just inside the key's edge, and the rest of it lies beyond. It comes from below where there is room, or
  /// else from the side or from above, whichever way lies clear of the screen's edges, the top bar, other controls, the
  /// words the child reads and the box of advice; failing all, whichever covers least. A drag keeps that grip on the
  /// piece all the way, so it is clear at both ends.
  void TouchItsKey() {
    constexpr float kNear = 0.01f;
    const Vec2 at = from + Shift();
    // Only a hand placed in stage units, as a tutorial's own are, can be moved by them.
    if (Length(Vec3(OnStage(this, position()) - at, 0)) > kNear) return;
    const Ref<GennericTutorial> tutorial = GetInParents<GennericTutorial>();
    // The things a finger can use, or will as soon as the game lets it, the smallest under the hand being its key if no
    // one has named one.
    std::vector<std::pair<Ref<Node>, Rect>> controls;
    const auto addControl = [&](const Ref<Collider>& collider) {
      if (!collider->active() || !collider->pickable || collider->layer() >= Layer::Menu || OwnPart(collider, tutorial))
        return;
      const Rect area = OnScreen(collider, collider->bounds());
      if (!IsAField(area)) controls.emplace_back(collider->object(), area);
    };
    for (const Ref<GenericMenus>& button : FindAll<GenericMenus>()) {
      if (const Ref<Collider> collider = button->Get<Collider>()) addControl(collider);
    }
    for (const Ref<Collider>& collider : FindAll<Collider>()) {
      if (AnswersAFinger(*collider)) addControl(collider);
    }
    std::optional<Rect> keyArea = AreaOfKey(key);
    // Where the hand taps a place given on a key, it keeps to that place across the key, clear of the key's words.
    bool keepsItsPlace = false;
    // How far a drag carries its piece.
    std::optional<Vec2> travel;
    if (to) travel = *to - from;
    // What it drags onto is one more thing to keep clear of at the start, though the game may not show it yet.
    if (const std::optional<Rect> target = AreaOfKey(dragTarget)) {
      dragPlace = target->centre();
      controls.emplace_back(dragTarget, *target);
    }
    if (keyArea && dragPlace) travel = *dragPlace - keyArea->centre();
    if (!key) {
      // A drag begins on a piece: given a place beside one, as between the pieces that a game lays out, it takes the
      // nearest.
      constexpr float kReach = 1.5f;
      const auto area = [](const Rect& rect) { return rect.size().x * rect.size().y; };
      const auto away = [&](const Rect& rect) {
        const Vec2 nearest{std::clamp(at.x, rect.min.x, rect.max.x), std::clamp(at.y, rect.min.y, rect.max.y)};
        return Length(Vec3(nearest - at, 0));
      };
      float nearest = to ? kReach : 0;
      for (const auto& [control, where] : controls) {
        const float distance = away(where);
        if (distance > nearest || (distance == nearest && keyArea && area(*keyArea) <= area(where))) continue;
        key = control;
        keyArea = where;
        nearest = distance;
      }
      keepsItsPlace = keyArea && nearest == 0;
    }
    if (!keyArea) return;
    if (stickSide != 0) return PushTheKnob(*keyArea);
    const Ref<Sprite> picture = Get<Sprite>();
    const Vec2 hand = picture->size, pivot = picture->pivot;
    const Rect screen = Screen();
    // The words it must not cover: a header, a number on the board or on another key, a badge, the question.
    std::vector<Rect> words;
    ForEachLive(Component::Kind::Renderer, [&](Component& component, const Appearance& appearance) {
      auto* label = dynamic_cast<Label*>(&component);
      if (!label || label->text.empty() || label->colour.a * appearance.tint.a < kFaintest) return;
      if (appearance.layer >= Layer::Menu || OwnPart(label, tutorial) || label->IsInside(key)) return;
      words.push_back(OnScreen(label, label->bounds()));
    });
    // The cards about it, such as the one that holds the question, count as controls; not one that holds the key.
    for (const Ref<Panel>& card : FindAll<Panel>()) {
      if (!card->live() || card->radius <= 0 || card->layer() <= Layer::Backdrop || card->layer() >= Layer::Menu ||
          OwnPart(card, tutorial) || card->IsInside(key))
        continue;
      const Rect area = OnScreen(card, card->bounds());
      if (!IsAField(area) && !area.Contains(keyArea->centre())) controls.emplace_back(card->object(), area);
    }
    // The boxes of advice, its own tutorial's among them, count as controls: they move out of a hand's way, but had
    // better not have to.
    for (const Ref<KeepsClear>& box : FindAll<KeepsClear>()) {
      const Ref<Panel> panel = box->Get<Panel>();
      if (box->active() && panel && panel->enabled())
        controls.emplace_back(box->object(), OnScreen(panel, panel->bounds()));
    }
    // How much of other controls and words a way covers, the words counting more; what leaves the screen counts most.
    const auto covered = [&](Rect area) {
      constexpr float kWordWeight = 4, kOffScreenWeight = 100;
      float cost = 0;
      for (const auto& [control, where] : controls) {
        if (!control->IsInside(key) && !key->IsInside(control)) cost += OverlapArea(where, area);
      }
      for (const Rect& word : words) cost += kWordWeight * OverlapArea(word, area);
      const Rect room{screen.min, {screen.max.x, std::min(screen.max.y, kit::kTopBarFoot)}};
      return cost + kOffScreenWeight * (area.size().x * area.size().y - OverlapArea(room, area));
    };
    const Rect& k = *keyArea;
    const Vec2 middle = k.centre();
    const float x = keepsItsPlace ? at.x : middle.x, along = (0.5f - pivot.x) * hand.x;
    // The picture's fingertip is its pivot: upright, the hand hangs below it; turned, it lies beside it or above.
    const Vec2 below{x, k.min.y + kTouch}, right{k.max.x - kTouch, middle.y - along},
        left{k.min.x + kTouch, middle.y + along}, above{x, k.max.y - kTouch};
    const Vec2 tipToMin{pivot.x * hand.x, pivot.y * hand.y}, tipToMax{(1 - pivot.x) * hand.x, (1 - pivot.y) * hand.y};
    struct Way {
      Vec2 tip;
      float turn;
      Rect area;
    };
    const std::array<Way, 4> ways{{
        {below, 0, {below - tipToMin, below + tipToMax}},
        {right, 90, {right - Vec2{tipToMax.y, tipToMin.x}, right + Vec2{tipToMin.y, tipToMax.x}}},
        {left, -90, {left - Vec2{tipToMin.y, tipToMax.x}, left + Vec2{tipToMax.y, tipToMin.x}}},
        {above, 180, {above - tipToMax, above + tipToMin}},
    }};
    // Nor on its way or at a drag's end must the hand lie over the piece, which stays where it was while the hand
    // mimes: a hand that holds a piece from below and drags it upwards would pass over its face.
    const auto cost = [&](const Way& way) {
      if (!travel) return covered(way.area);
      const Rect end{way.area.min + *travel, way.area.max + *travel};
      float crossed = 0;
      for (const float share : {0.25f, 0.5f, 0.75f, 1.f})
        crossed += OverlapArea(k, {way.area.min + *travel * share, way.area.max + *travel * share});
      return covered(way.area) + covered(end) + crossed;
    };
    // The way that covers least; where two tie, the earlier.
    const Way& way =
        *std::min_element(ways.begin(), ways.end(), [&](const Way& a, const Way& b) { return cost(a) < cost(b); });
    from = way.tip - Shift();
    if (travel) to = from + *travel;
    SetLocalPosition(from + Shift());
    if (way.turn != 0) SetLocalRotation(Quat::FromEuler({0, 0, way.turn}));
  }

  /// A stick's hand comes up to the knob's lower edge on the side away from where it pushes, and pushes it from there,
  /// so that it lies between the stick's arrows and covers none of the knob at any moment. The finger is nearer the
  /// picture's left side than its right: moved that way by the difference, the hand lies evenly about the diagonal
  /// between two arrows.
  void PushTheKnob(Rect knob) {
    constexpr float kApproach = 0.6f, kEvenly = 0.12f;
    const Vec2 outward = Vec2{-stickSide, -1} / std::sqrt(2.f);
    to = knob.centre() + outward * (knob.size().x / 2 - kTouch) + Vec2{-1, stickSide} * kEvenly - Shift();
    from = *to + outward * kApproach;
    SetLocalPosition(from + Shift());
  }

  /// How far inside its key's edge the fingertip rests, in units: no more than a few pixels, so that the key's
  /// rim shows and nothing of its face is hidden.
  static constexpr float kTouch = 0.05f;
  float time_ = 0;
  bool touched_ = false;
  /// Its way as its author laid it, before it first touched its key.
  struct Laid {
    Vec2 from;
    std::optional<Vec2> to;
    Ref<Node> key;
    Quat turn;
  } laid_;
  bool underAPage_ = false;
  std::optional<Rect> lastKeyArea_;
  float steadyFor_ = 0;
};

constexpr float kHintGap = 0.15f, kPlaceStep = 0.25f;
/// A box looks again this often, so that it makes way within half a second for what has come to rest under it: one
/// look to see that it has stopped, and another to see it still there.
constexpr float kLookAgainSeconds = 0.2f;
/// How far a box of advice may lie from its place and still be at it.
constexpr float kStillWithinPlace = 0.05f;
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

namespace {

/// A piece in a child's hand, or let go and sliding home, with its words and card: it is on its way however still it
/// is just now, so a box stays where the child is reading it rather than jump onto the question to make room for a
/// piece that will not stay.
bool OnItsWay(const Ref<Node>& part) {
  const Ref<GenericAnswerBoxes> piece = part->GetInParents<GenericAnswerBoxes>();
  return piece && (piece->IsGrabbed() || piece->IsTransition());
}

}  // namespace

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
    if (OnItsWay(collider)) return;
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
    if (label->GetInParents<GenericMenus>() || OnItsWay(label)) return;
    if (std::any_of(holders.begin(), holders.end(), [&](const Ref<Node>& holder) { return label->IsInside(holder); }))
      return;
    const Rect world = label->bounds();
    if (appearance.clip && !appearance.clip->Contains(world.centre())) return;
    // Nor one that its mask hides, as an egg's number is while the egg waits down in its hole.
    if (label->HiddenByMask()) return;
    obstacles.push_back({label, OnScreen(label, world), true});
  });
  ForEachLive(Component::Kind::Renderer, [&](Component& component, const Appearance& appearance) {
    const Ref<Panel> panel = dynamic_cast<Panel*>(&component);
    if (!panel || panel->layer() <= Layer::Backdrop || panel->layer() >= Layer::Menu) return;
    if (OwnPart(panel, tutorial) || box->IsInside(panel) || panel->IsInside(box) || panel->HiddenByMask()) return;
    if (OnItsWay(panel)) return;
    const Rect area = OnScreen(panel, panel->bounds());
    // A card has round corners; square panels are scenery and shading. A sign, however small, carries its words.
    const Ref<Label> words = panel->object()->GetInChildren<Label>();
    const bool sign = words && !words->text.empty() && words->live();
    if (panel->radius <= 0 || (!sign && std::min(area.size().x, area.size().y) < kLeastCardSide)) return;
    // Only what shows of it through the window that it is seen by, as a store's crates scrolled out of sight.
    const Rect shown = appearance.clip ? Intersection(area, OnScreen(panel, *appearance.clip)) : area;
    if (shown.min.x < shown.max.x && shown.min.y < shown.max.y) obstacles.push_back({panel, shown, false});
  });
  // What a child watches or steers: the bars that show how a ship or a fire is doing, and the pieces that move by
  // their weight or by the keys (a body that carries a whole world past the screen is no piece).
  const auto addWatched = [&](Ref<Node> what, Ref<Renderer> look) {
    if (!look->live() || look->HiddenByMask() || look->layer() >= Layer::Menu || look->layer() <= Layer::Backdrop)
      return;
    if (OwnPart(look, tutorial) || look->IsInside(box) || box->IsInside(look)) return;
    obstacles.push_back({what, OnScreen(look, look->bounds()), false});
  };
  for (const Ref<kit::ProgressBar>& bar : FindAll<kit::ProgressBar>()) {
    if (bar->track) addWatched(bar, bar->track);
  }
  // The pills of the top bar and of a game's own gauges, such as a ship's health, with their icons.
  for (const Ref<Panel>& pill : FindAll<Panel>()) {
    if (pill->tag() != "Pill" && pill->name() != "Pill") continue;
    // A gauge holds its pill and the icons that stick out of it; the top bar holds many pills, each with its own. A
    // pill laid straight on a game's board or a building holds nothing else of theirs: its own are what lie on it and
    // are smaller than it.
    const Ref<Object> gauge =
        pill->name() == "Pill" && pill->parent() && !pill->parent()->Get<TopBar>() ? pill->parent() : pill->object();
    const Rect strip = OnScreen(pill, pill->bounds());
    const auto area = [](Rect rect) { return rect.size().x * rect.size().y; };
    for (const Ref<Renderer>& look : gauge->GetAllInChildren<Renderer>()) {
      const Rect where = OnScreen(look, look->bounds());
      if (look == pill || (where.Overlaps(strip) && area(where) <= area(strip))) addWatched(pill, look);
    }
  }
  for (const Ref<BodyBase>& body : FindAll<BodyBase>()) {
    std::vector<Ref<Renderer>> looks = body->object()->GetAllInChildren<Renderer>();
    // The streak that a piece leaves as it goes is no part of it: a blade that follows a swipe, seen only by its
    // streak, is no piece to keep clear of where the finger left it.
    std::erase_if(looks, [](const Ref<Renderer>& look) { return look.As<Trail>(); });
    float whole = 0;
    for (const Ref<Renderer>& look : looks) {
      const Rect area = OnScreen(look, look->bounds());
      if (look->live()) whole += area.size().x * area.size().y;
    }
    if (whole == 0 || whole > fieldArea || OnItsWay(body)) continue;
    for (const Ref<Renderer>& look : looks) addWatched(body, look);
  }
  // The bar's menu of help, which the child has dropped down over the game, goes at the next tap: the box keeps its
  // place under it rather than run onto the question.
  if (const Ref<Object> menu = Find("TopBar/dropdown")) {
    std::erase_if(obstacles, [&](const HintObstacle& obstacle) { return obstacle.what->IsInside(menu); });
  }
  if (!tutorial) return obstacles;
  for (const Ref<Sprite>& hand : tutorial->GetAllInChildren<Sprite>()) {
    const Ref<HandGesture> gesture = hand->Get<HandGesture>();
    if (!hand->active() || !hand->enabled() || !gesture) continue;
    Rect area = OnScreen(hand, hand->bounds());
    if (gesture->to && gesture->passesOverTheBox) {
      for (Vec2 end : {gesture->from, *gesture->to}) {
        const Vec2 shift = end + gesture->Shift() - hand->localPosition().xy();
        obstacles.push_back({hand, {area.min + shift, area.max + shift}, true});
      }
      continue;
    }
    // A hand that drags keeps the whole of its way clear, not only where it is just now: where it lies at steps along
    // the way, no further apart than half its size, so that a slanting way leaves free the two corners of the square
    // about it, where its box may well have been laid.
    if (gesture->to) {
      const Vec2 start = gesture->from + gesture->Shift() - hand->localPosition().xy(),
                 way = *gesture->to - gesture->from;
      const float step = std::min(area.size().x, area.size().y) / 2;
      const int steps = std::max(1, static_cast<int>(std::ceil(Length(Vec3(way, 0)) / step)));
      for (int i = 0; i <= steps; ++i) {
        const Vec2 shift = start + way * (static_cast<float>(i) / steps);
        obstacles.push_back({hand, {area.min + shift, area.max + shift}, true});
      }
      continue;
    }
    obstacles.push_back({hand, area, true});
  }
  return obstacles;
}

std::vector<std::pair<Ref<Node>, Rect>> RestingHands(Ref<GennericTutorial> tutorial) {
  // The hand's palm and cuff, in shares of its square picture: its finger, thumb and the air about them are left out.
  constexpr Rect kPalm{{0.34f, 0.02f}, {0.87f, 0.62f}};
  constexpr float kAtRest = 0.05f;
  std::vector<std::pair<Ref<Node>, Rect>> hands;
  if (!tutorial) return hands;
  for (const Ref<Sprite>& picture : tutorial->GetAllInChildren<Sprite>()) {
    const Ref<HandGesture> gesture = picture->Get<HandGesture>();
    if (!gesture || !picture->live() || picture->opacity() < 1) continue;
    if (gesture->to) {
      const Vec2 now = picture->localPosition().xy() - gesture->Shift();
      if (Length(Vec3(now - gesture->from, 0)) > kAtRest && Length(Vec3(now - *gesture->to, 0)) > kAtRest) continue;
    }
    const Rect square = picture->localBounds();
    std::optional<Rect> palm;
    for (const Vec2 share : {kPalm.min, kPalm.max, Vec2{kPalm.min.x, kPalm.max.y}, Vec2{kPalm.max.x, kPalm.min.y}}) {
      const Vec2 local = square.min + Vec2{share.x * square.size().x, share.y * square.size().y};
      const Vec3 world = picture->object()->ToWorld({local.x, local.y, 0});
      const Vec2 corner = OnStage(picture, world);
      palm = palm ? Joined(*palm, {corner, corner}) : Rect{corner, corner};
    }
    hands.emplace_back(picture, *palm);
  }
  return hands;
}

Ref<Node> StickPushedBy(Ref<Node> hand) {
  const Ref<HandGesture> gesture = hand ? hand->Get<HandGesture>() : Ref<HandGesture>();
  return gesture && gesture->stickSide != 0 ? gesture->key : Ref<Node>();
}

void KeepsClear::OnEnable() {
  // It looks at once, and keeps what it saw at its last look before it was hidden (behind the pause page, say), so
  // that what was moving then and has moved on since, as a rock flying back to the ground, is still passing.
  sinceLooked_ = kLookAgainSeconds;
  handsSeen_.clear();
  lastCovered_ = -1;
  for (const Ref<KeepsClear>& other : FindAll<KeepsClear>()) {
    if (other != this) other->SetActive(false);
  }
}

void KeepsClear::LateUpdate() {
  // What it must keep clear of can come and go (a start page, a card that slides in), so it looks again now and then;
  // and at once when a hand of its tutorial comes into sight, which waits hidden until its key keeps still, so that
  // the box never lies over the hand while the child begins to read.
  const Ref<GennericTutorial> tutorial = GetInParents<GennericTutorial>();
  std::vector<Ref<Node>> hands;
  if (tutorial) {
    for (const Ref<HandGesture>& hand : tutorial->GetAllInChildren<HandGesture>()) {
      if (hand->active() && hand->opacity() > 0) hands.push_back(hand);
    }
  }
  sinceLooked_ += DeltaTime(Clock::Real);
  if (sinceLooked_ < kLookAgainSeconds && hands == handsSeen_) return;
  sinceLooked_ = 0;
  handsSeen_ = std::move(hands);
  const Ref<Panel> box = Get<Panel>();
  if (!box) return;
  std::vector<HintObstacle> obstacles = HintObstacles(tutorial, this);
  // It does not run from what is passing by (a nut lifted across, a lobster swimming), only from what has come to
  // rest under it; its own hands keep still enough, though they tap and drag.
  std::vector<std::pair<Ref<Node>, Rect>> seen;
  for (const HintObstacle& obstacle : obstacles) seen.emplace_back(obstacle.what, obstacle.area);
  std::erase_if(obstacles, [&](const HintObstacle& obstacle) {
    if (obstacle.what->Get<HandGesture>()) return false;
    // A piece on its way is passing even when the box has only just come, as when the next hint shows while a ball is
    // falling through its place.
    constexpr float kStillSpeed = 0.05f;
    const Ref<BodyBase> body = obstacle.what.As<BodyBase>();
    if (body && !body->kinematic && Length(body->velocity) > kStillSpeed) return true;
    const auto before = std::find_if(lastSeen_.begin(), lastSeen_.end(),
                                     [&](const auto& earlier) { return earlier.first == obstacle.what; });
    // What creeps by less than this since the last look, as a boat slowing in the water or a piece that sways where
    // it lies, has come to rest; and so has what grows and shrinks where it stands, as a key that throbs to be pressed.
    constexpr float kStillWithin = 0.05f;
    return before != lastSeen_.end() &&
           Length(Vec3(obstacle.area.centre() - before->second.centre(), 0)) > kStillWithin;
  });
  lastSeen_ = std::move(seen);
  const Vec3 at = box->position();
  if (!home_ || at != placed_) home_ = placed_ = at;
  const Vec2 centre = OnScreen(box, Rect::Around({at.x, at.y}, box->size)).centre();
  // A box that made way for something that has gone again, such as the help menu dropped down over it, finds its way
  // back to its author's place rather than stay wherever it last had to go.
  const Vec2 home = OnScreen(box, Rect::Around({home_->x, home_->y}, box->size)).centre();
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
  const bool away = Length(Vec3(centre - home, 0)) > kStillWithinPlace;
  const float coveredAtHome = away ? badness(home, box->size) : coveredNow;
  // A box that made way goes back to its place as soon as what it ran from has gone, even from a clear place: a hint
  // left in mid-air is in the way of what comes there next, which its author's place was kept clear of.
  if (away && coveredAtHome == 0) {
    Move(Vec3(home - centre, 0));
    placed_ = box->position();
    lastCovered_ = 0;
    return;
  }
  // One that made way onto what it covers still is better at its place too, once that covers less.
  const bool homeBetter = away && coveredAtHome < coveredNow;
  // Nothing has changed since it last looked for a better place.
  if (coveredNow == 0 || (coveredNow == lastCovered_ && !homeBetter)) return;
  lastCovered_ = coveredNow;
  // Where there is no clear place, a box that its author laid on a card stays there rather than move onto another;
  // one that has moved itself onto a card was not laid there.
  const bool laidOnACard = !away && covered(centre, box->size, kHintGap, true) == 0;
  const auto nearestClearest = [&](Vec2 size) {
    const Vec2 half = size / 2 + Vec2{kHintGap, kHintGap};
    const Rect screen = SafeScreen();
    const Rect centres{screen.min + half, {screen.max.x - half.x, std::max(screen.min.y, kit::kTopBarFoot) - half.y}};
    // Steps across the screen, and the places where the box just meets an obstacle's edge.
    std::vector<float> xs, ys;
    for (float x = centres.min.x; x <= centres.max.x; x += kPlaceStep) xs.push_back(x);
    for (float y = centres.min.y; y <= centres.max.y; y += kPlaceStep) ys.push_back(y);
    if (home.x >= centres.min.x && home.x <= centres.max.x) xs.push_back(home.x);
    if (home.y >= centres.min.y && home.y <= centres.max.y) ys.push_back(home.y);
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
        const float cost = cover * 1000 + Length(Vec3(Vec2{x, y} - home, 0));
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
  // One that still finds none tries smaller words, down to the least that a child reads, as a long sentence in
  // another language may need beside the board that it was laid by: it takes them only where they make room at its
  // author's place or close by, not somewhere else on the stage that happens to be clear just now.
  if (bestCover > 0 && words) {
    constexpr float kShrink = 0.5f;
    const float size = words->fontSize;
    float bestSize = size;
    for (float smaller = size - kShrink; bestCover > 0 && smaller >= kLeastReadableTip - 0.01f; smaller -= kShrink) {
      ResizeToolTipWords(box, smaller);
      const auto [place, cover] = nearestClearest(box->size);
      const bool near = Length(Vec3(place - home, 0)) <= box->size.y;
      if (badness(home, box->size) == 0) {
        best = home, bestCover = 0, bestSize = smaller;
      } else if (near && cover < bestCover) {
        best = place, bestCover = cover, bestSize = smaller;
      }
    }
    ResizeToolTipWords(box, bestSize);
  }
  if (bestCover > 0 && laidOnACard) return;
  if (bestCover >= badness(centre, box->size)) return;
  Move(Vec3(best - centre, 0));
  placed_ = box->position();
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

void GennericTutorial::WaitWhile(std::function<bool()> busy) {
  busy_ = std::move(busy);
  Update();
}

void GennericTutorial::Update() {
  constexpr float kSecondsPerHand = 3;
  if (waiting() != waited_) return Show(currentStage_);
  handShownFor_ += DeltaTime();
  if (handShownFor_ < kSecondsPerHand) return;
  handShownFor_ = 0;
  ++handInTurn_;
  ShowHandInTurn();
}

void GennericTutorial::Show(int which) {
  currentStage_ = which;
  waited_ = waiting();
  handInTurn_ = 0;
  handShownFor_ = 0;
  for (int i = 0; i < std::ssize(stages_); ++i) {
    for (const Ref<Node>& object : stages_[i].stageObjects) {
      if (object) object->SetActive(i == which && !waited_);
    }
  }
  ShowHandInTurn();
}

void GennericTutorial::ShowHandInTurn() {
  if (currentStage_ < 0 || currentStage_ >= std::ssize(stages_) || waited_) return;
  std::vector<Ref<Node>> hands;
  for (const Ref<Node>& object : stages_[currentStage_].stageObjects) {
    if (object && object->Get<HandGesture>()) hands.push_back(object);
  }
  if (hands.size() < 2) return;
  handInTurn_ %= static_cast<int>(hands.size());
  for (int i = 0; i < std::ssize(hands); ++i) hands[i]->SetActive(i == handInTurn_);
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

std::vector<Rect> kit::AdviceAreas(Ref<GennericTutorial> tutorial, float air) {
  std::vector<Rect> areas;
  for (const Ref<Object>& shown : tutorial->object()->children()) {
    Rect area{};
    for (const Ref<Renderer>& part : shown->GetAllInChildren<Renderer>()) {
      if (part->live()) area = compositing::Union(area, part->bounds());
    }
    if (!compositing::Empty(area)) areas.push_back({area.min - Vec2{air, air}, area.max + Vec2{air, air}});
  }
  return areas;
}

Ref<Object> kit::PointingHand(Ref<Node> parent, Vec2 at, std::optional<Vec2> dragTo) {
  const Ref<Sprite> hand = AddSprite(parent, "art/ui/hand", at, 2.2f);
  hand->pivot = {0.4, 0.95};
  const auto gesture = hand->Add<HandGesture>();
  gesture->from = at;
  gesture->to = dragTo;
  // Unseen until its first frame has put it at its key: a hand that shows in its turn never flashes where it was made.
  gesture->SetOpacity(0);
  return hand->object();
}

void kit::PointAtDot(Ref<Object> hand, Vec3 dot, Vec2 gridStep) {
  // Half a grid dot and a small gap, in units.
  constexpr float kFromDot = 0.35f;
  // Where the palm's middle lies from the fingertip of an upright hand, in shares of its square picture.
  constexpr Vec2 kPalmFromTip{0.2f, -0.63f};
  // Hanging straight down, the hand would lie on the dot below; it lies instead towards the middle of the square
  // below and to the right, between the four dots about it, its fingertip just off the dot.
  const Vec2 way = Normalised(Vec2{gridStep.x, -gridStep.y});
  const float turn = AngleOf(way) - AngleOf(kPalmFromTip);
  hand->SetPosition(dot + Vec3(way * kFromDot, 0));
  hand->SetLocalRotation(Quat::FromEuler({0, 0, turn}));
}

namespace {

Ref<HandGesture> HandOn(Ref<Node> parent, Ref<Node> key, std::optional<Vec2> dragTo) {
  const Vec2 at = AreaOfKey(key).value_or(Rect{}).centre();
  const Ref<HandGesture> gesture = kit::PointingHand(parent, at, dragTo)->Get<HandGesture>();
  gesture->key = key;
  gesture->dragPlace = dragTo;
  return gesture;
}

}  // namespace

Ref<Object> kit::PointingHand(Ref<Node> parent, Ref<Node> key, std::optional<Vec2> dragTo) {
  return HandOn(parent, key, dragTo)->object();
}

Ref<Object> kit::PointingHand(Ref<Node> parent, Ref<Node> key, Ref<Node> dragTo) {
  const Ref<HandGesture> gesture = HandOn(parent, key, AreaOfKey(dragTo).value_or(Rect{}).centre());
  gesture->dragPlace.reset();
  gesture->dragTarget = dragTo;
  return gesture->object();
}

void kit::PassOverTheBox(Ref<Object> hand) { hand->Get<HandGesture>()->passesOverTheBox = true; }

Ref<Object> kit::TurningHand(Ref<Node> parent, Vec2 centre, float radius, float fromDegrees, float toDegrees) {
  const Vec2 from = centre + Direction(fromDegrees) * radius, to = centre + Direction(toDegrees) * radius;
  const Ref<Object> hand = PointingHand(parent, from, to);
  const Ref<HandGesture> gesture = hand->Get<HandGesture>();
  gesture->placed = true;
  gesture->round = {centre, radius, fromDegrees, toDegrees};
  hand->SetLocalRotation(Quat::FromEuler({0, 0, fromDegrees + 90}));
  return hand;
}

Ref<Object> kit::StickHand(Ref<Node> parent, Ref<Node> knob, float side) {
  const Ref<HandGesture> gesture = HandOn(parent, knob, std::nullopt);
  gesture->stickSide = side;
  gesture->SetLocalRotation(Quat::FromEuler({0, 0, -45 * side}));
  return gesture->object();
}

}  // namespace vorby
