#include "framework/kit/whole_scenery.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/view.h"
#include "engine/scene/scene.h"
#include "engine/scene/walk.h"

namespace vorby::kit {
namespace {

/// Marks a character who stands in front of the scene's places, for the places made after him.
class StandsInFront : public Component {};

/// Land and skies run across the whole stage; no prop is half as wide.
constexpr float kWidestProp = kStage.size().x / 2;
/// Smaller panels are badges and icons, not cards...
constexpr float kNarrowestCover = 1;
/// ...unless they run a long way, as a crane's rail or a girder does: a cloud cut by one shows in two scraps. A cable
/// or a line is thinner still.
constexpr float kShortestBeam = 4, kThinnestBeam = 0.3f;

Rect Union(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

/// How the main camera shows the world on the stage, worked out once for each look.
struct Lens {
  std::optional<View> view;

  Lens() {
    if (const Ref<Camera> camera = MainCamera()) view = View::Of(*camera, camera->viewport);
  }

  /// Where on the stage a renderer on `layer` shows.
  Rect OnStage(const Renderer& renderer, Layer layer) const {
    const Rect world = renderer.bounds();
    if (IsFixedToStage(layer) || !view) return world;
    const Vec2 low = View::Flatten(view->projection.Point(Vec3(world.min, 0)));
    const Vec2 high = View::Flatten(view->projection.Point(Vec3(world.max, 0)));
    return {{std::min(low.x, high.x), std::min(low.y, high.y)}, {std::max(low.x, high.x), std::max(low.y, high.y)}};
  }
};

Rect Intersection(const Rect& a, const Rect& b) {
  return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
          {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

/// What the screen shows of a prop, if any, or would show were it not put away.
std::optional<Rect> Shown(Ref<Node> unit, const Lens& lens) {
  std::optional<Rect> shown;
  for (const Ref<Renderer>& renderer : unit->GetAllInChildren<Renderer>()) {
    if (!renderer->enabled()) continue;
    const Rect on = lens.OnStage(*renderer, renderer->layer());
    shown = shown ? Union(*shown, on) : on;
  }
  if (!shown) return {};
  const Rect seen = Intersection(*shown, Screen());
  if (seen.size().x <= 0 || seen.size().y <= 0) return {};
  return seen;
}

/// The panels in front of the place, short of the pop-ups: the cards, pads and keys, the HUD's pills and the start
/// page.
std::vector<Rect> Covers(Ref<Node> place, const std::vector<Ref<Node>>& alsoCovering,
                         const std::vector<Ref<Node>>& standingInFront, const Lens& lens) {
  std::vector<Rect> covers;
  const auto add = [&](const Panel& panel, Layer layer) {
    if (!panel.enabled() || !panel.active() || panel.IsInside(place)) return;
    if (panel.colour.a < 0.9f || panel.opacity() < 0.9f) return;
    const Rect on = lens.OnStage(panel, layer);
    const float shortest = std::min(on.size().x, on.size().y), longest = std::max(on.size().x, on.size().y);
    if (shortest >= kNarrowestCover || (longest >= kShortestBeam && shortest >= kThinnestBeam)) covers.push_back(on);
  };
  // Only the renderers, which the drawing walks every frame anyway, and with the layer each is drawn on.
  ForEachLive(Component::Kind::Renderer, [&](Component& component, const Appearance& appearance) {
    if (appearance.layer < Layer::Game || appearance.layer >= Layer::Popup) return;
    if (const auto* panel = dynamic_cast<const Panel*>(&component)) add(*panel, appearance.layer);
  });
  for (const Ref<Node>& node : alsoCovering) {
    if (!node) continue;
    for (const Ref<Panel>& panel : node->GetAllInChildren<Panel>()) {
      if (const Layer layer = panel->layer(); layer < Layer::Game) add(*panel, layer);
    }
  }
  for (const Ref<Node>& character : standingInFront) {
    if (!character || !character->active()) continue;
    if (const std::optional<Rect> shown = Shown(character, lens)) covers.push_back(*shown);
  }
  return covers;
}

}  // namespace

float CoveredShare(const Rect& area, const std::vector<Rect>& covers) {
  constexpr int kSteps = 8;
  int covered = 0;
  for (int i = 0; i < kSteps; ++i) {
    for (int j = 0; j < kSteps; ++j) {
      const Vec2 point{Lerp(area.min.x, area.max.x, (i + 0.5f) / kSteps),
                       Lerp(area.min.y, area.max.y, (j + 0.5f) / kSteps)};
      covered += std::any_of(covers.begin(), covers.end(), [&](const Rect& cover) { return cover.Contains(point); });
    }
  }
  return static_cast<float>(covered) / (kSteps * kSteps);
}

void WholeScenery::LateUpdate() {
  constexpr double kClearFor = 1;
  // Cards come and go over a fifth of a second or more, so a look every twentieth of one misses none of them.
  constexpr double kLookEvery = 0.05;
  if (lookedAt_ >= 0 && Now() - lookedAt_ < kLookEvery) return;
  lookedAt_ = Now();
  const Lens lens;
  std::vector<Rect> covers = Covers(object(), alsoCovering, standingInFront, lens);
  std::vector<Rect> standing;
  for (const Ref<Node>& character : nothingRisesOutOfThem ? standingInFront : std::vector<Ref<Node>>{}) {
    if (!character || !character->active()) continue;
    if (const std::optional<Rect> shown = Shown(character, lens)) standing.push_back(*shown);
  }
  if (covers != covers_ || standing != standing_) {
    covers_ = std::move(covers);
    standing_ = std::move(standing);
    weighed_.clear();
  }
  // A cloud drifts along the whole of its height's band, fish swim about and smoke rises and spreads: each goes
  // before it would pass behind a card at all.
  const auto drifts = [](Ref<Object> unit) { return unit->parent() && unit->parent()->name() == "Clouds"; };
  const auto roams = [&](Ref<Object> unit) {
    return drifts(unit) || unit->name() == "Shoal" || unit->name() == "Smoke";
  };
  const auto scrap = [&](Ref<Object> unit) {
    if (const Ref<RisesOutOf> rises = unit->Get<RisesOutOf>(); rises && rises->source && !rises->source->activeSelf()) {
      return true;
    }
    std::optional<Rect> shown = Shown(unit, lens);
    Weighed& weighed = weighed_[unit.get()];
    if (weighed.shown == shown) return weighed.scrap;
    weighed.shown = shown;
    if (!shown || (shown->size().x >= kWidestProp && !drifts(unit))) return weighed.scrap = false;
    if (drifts(unit)) shown->min.x = Screen().min.x, shown->max.x = Screen().max.x;
    // What roams goes at the least touch, which a sampled share could miss along its edges.
    if (roams(unit)) {
      return weighed.scrap =
                 std::any_of(covers_.begin(), covers_.end(), [&](const Rect& cover) { return cover.Overlaps(*shown); });
    }
    const bool risesOut = std::any_of(standing_.begin(), standing_.end(), [&](const Rect& character) {
      return shown->Overlaps(character) && shown->max.y > character.max.y;
    });
    const Vec2 foot{(shown->min.x + shown->max.x) / 2, shown->min.y};
    const bool standsOn = nothingStandsOnThem && std::any_of(covers_.begin(), covers_.end(),
                                                             [&](const Rect& cover) { return cover.Contains(foot); });
    return weighed.scrap = risesOut || standsOn || CoveredShare(*shown, covers_) > mostThatMayHide;
  };
  for (auto away = putAway_.begin(); away != putAway_.end();) {
    if (!away->prop) {
      away = putAway_.erase(away);
      continue;
    }
    const bool stillScrap = scrap(away->prop);
    if (stillScrap) away->clearSince = -1;
    if (!stillScrap && away->clearSince < 0) away->clearSince = Now();
    if (!stillScrap && Now() - away->clearSince >= kClearFor) {
      away->prop->SetActive(true);
      away = putAway_.erase(away);
      continue;
    }
    ++away;
  }
  const auto judge = [&](Ref<Object> unit) {
    if (!unit->activeSelf() || !scrap(unit)) return;
    unit->SetActive(false);
    putAway_.push_back({unit});
  };
  for (const Ref<Object>& child : children()) {
    if (child->name() != "Clouds") {
      judge(child);
      continue;
    }
    for (const Ref<Object>& cloud : child->children()) judge(cloud);
  }
}

Ref<WholeScenery> KeepSceneryWhole(Ref<Node> place) { return place->Add<WholeScenery>(); }

void WholeScenery::Start() {
  for (const Ref<StandsInFront>& mark : FindAll<StandsInFront>()) {
    const bool known = std::any_of(standingInFront.begin(), standingInFront.end(), [&](const Ref<Node>& character) {
      return character && character->object() == mark->object();
    });
    if (!known) standingInFront.push_back(mark->object());
  }
}

void StandInFrontOfScenery(Ref<Node> character) {
  if (!character->object()->Get<StandsInFront>()) character->object()->Add<StandsInFront>();
  for (const Ref<WholeScenery>& place : FindAll<WholeScenery>()) place->standingInFront.push_back(character);
}

}  // namespace vorby::kit
