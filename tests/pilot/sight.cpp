/*
 * Works out which labels show on the stage, and where a touch would reach a thing given by its
 * text or name. `TouchPoint` searches the list from `VisibleTexts`, then the colliders and objects
 * by name, and accepts a point only if the collider picked there belongs with the thing found.
 */
#include "pilot/sight.h"

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/scene/walk.h"
#include "engine/text/label.h"

namespace vorby {
namespace {

// Compared with the label's alpha times its tint's: 0.5 under a tint of 0.08 gives 0.04, which
// counts as unseen.
constexpr float kLeastVisibleAlpha = 0.05f;
constexpr float kLeastVisibleSize = 0.02f;

Rect AreaOnStage(Ref<Node> node, Rect world) {
  const float depth = node->position().z;
  return {OnStage(node, {world.min, depth}), OnStage(node, {world.max, depth})};
}

/// Whether a touch at `point` reaches the node: its own collider, one around it, or one inside it.
bool Reaches(Vec2 point, Ref<Node> node) {
  const Ref<Collider> touched = Pick(point);
  return touched && (node->IsInside(touched) || touched->IsInside(node));
}

}  // namespace

Vec2 Middle(Ref<Node> node) {
  const Ref<Collider> collider = node->Get<Collider>();
  return OnStage(node, collider ? Vec3(collider->bounds().centre(), node->position().z) : node->position());
}

std::vector<SeenText> VisibleTexts() {
  // Sorted by depth key, so that walking the map yields the labels from back to front.
  std::map<decltype(FrontKey({}, 0)), SeenText> byDepth;
  ForEachLive(Component::Kind::Renderer, [&](Component& component, const Appearance& appearance) {
    auto* label = dynamic_cast<Label*>(&component);
    if (!label || label->text.empty() || label->colour.a * appearance.tint.a < kLeastVisibleAlpha) return;
    if (label->oneSided && (label->rotation() * Vec3{0, 0, 1}).z <= 0) return;
    const Rect world = label->bounds();
    const Rect area = AreaOnStage(label, world);
    if (std::min(area.size().x, area.size().y) < kLeastVisibleSize || !area.Overlaps(Screen())) return;
    // The clip is in world units, so it is held against `world`, not `area`. A label partly
    // scrolled out still counts while its centre is inside.
    if ((appearance.clip && !appearance.clip->Contains(world.centre())) || label->HiddenByMask()) return;
    const std::optional<Rect> window =
        appearance.clip ? std::optional(AreaOnStage(label, *appearance.clip)) : std::nullopt;
    byDepth[FrontKey(appearance, label->position().z)] = {label, label->plainText(), area, window};
  });
  std::vector<SeenText> texts;
  for (auto& [depth, seen] : byDepth) texts.push_back(std::move(seen));
  return texts;
}

std::optional<Vec2> TouchPoint(std::string_view wanted) {
  const std::vector<SeenText> texts = VisibleTexts();
  const auto labelWhere = [&](const auto& matches) -> std::optional<Vec2> {
    // From the front, so that the foremost match wins; one that a touch cannot reach is passed
    // over for the next.
    for (auto seen = texts.rbegin(); seen != texts.rend(); ++seen) {
      if (matches(seen->text) && Reaches(seen->area.centre(), seen->label)) return seen->area.centre();
    }
    return std::nullopt;
  };
  // Whole texts and names go before partial ones: "Play" at the back beats "Play again" in front
  // of it.
  if (const auto point = labelWhere([&](const std::string& text) { return text == wanted; })) return point;
  for (const Ref<Collider>& collider : FindAll<Collider>()) {
    if (collider->name() == wanted && Reaches(Middle(collider), collider)) return Middle(collider);
  }
  if (const Ref<Object> object = Find(wanted); object && Reaches(Middle(object), object)) return Middle(object);
  // A number must not stand for a longer one that contains it.
  if (CharacterCount(wanted) < 3 || ParseReal(wanted)) return std::nullopt;
  return labelWhere([&](const std::string& text) { return Contains(text, wanted); });
}

}  // namespace vorby
