#include "engine/input/pointer.h"

#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/pace.h"
#include "engine/render/screen.h"
#include "engine/runtime.h"
#include "engine/scene/walk.h"

namespace vorby {
namespace {

constexpr float kFarBehind = -1000;

struct Targets {
  Ref<Object> hovered, pressed;
  /// Where the pointer was when what is under it was last looked for, and whether anything was.
  std::optional<Vec2> pickedAt;
  bool hoveredAny = false;
};

/// One way of looking through a point of the stage.
struct Sight {
  Ray ray;
  uint32_t groups;
};

bool Shows(const Camera& camera, int group) { return !camera.target && (camera.groups >> group & 1); }

/// Empty for what is fixed to the stage.
Ref<Camera> CameraShowing(Ref<Node> node) {
  if (IsFixedToStage(node->layer())) return {};
  for (const Ref<Camera>& camera : Cameras()) {
    if (Shows(*camera, node->group())) return camera;
  }
  return {};
}

void Tell(Ref<Object> object, const char* what, void (Component::*callback)()) {
  Notify(object, what, [callback](Component& component) { (component.*callback)(); });
}

/// What the pointer is on. While the window stands still and the pointer has not moved, that is what it was on:
/// nothing can have come under it or gone, so no ray is cast.
Ref<Object> Under(const Targets& targets) {
  if (!input::PointerPresent()) return {};
  const Vec2 at = input::PointerPosition();
  const bool same = WindowPace().still() && targets.pickedAt == at && !input::PointerPressed() &&
                    !input::PointerReleased() && targets.hoveredAny == static_cast<bool>(targets.hovered);
  if (same) return targets.hovered;
  const Ref<Collider> collider = Pick(at);
  return collider ? collider->object() : Ref<Object>();
}

void Dispatch() {
  Targets& targets = RunWide<Targets>();
  const Ref<Object> under = Under(targets);
  targets.pickedAt = input::PointerPresent() ? std::optional(input::PointerPosition()) : std::nullopt;
  targets.hoveredAny = static_cast<bool>(under);
  if (under != targets.hovered) {
    Tell(std::exchange(targets.hovered, under), "OnPointerExit", &Component::OnPointerExit);
    Tell(under, "OnPointerEnter", &Component::OnPointerEnter);
  }
  Tell(under, "OnPointerOver", &Component::OnPointerOver);

  if (input::PointerPressed()) {
    targets.pressed = under;
    Tell(under, "OnPress", &Component::OnPress);
  } else if (input::PointerHeld()) {
    Tell(targets.pressed, "OnDrag", &Component::OnDrag);
  } else if (const Ref<Object> released = std::exchange(targets.pressed, {})) {
    Tell(released, "OnRelease", &Component::OnRelease);
    if (released == under) Tell(released, "OnTap", &Component::OnTap);
  }
}

const FrameHook kDispatch(Phase::Pointer, Dispatch);

}  // namespace

Ref<Collider> Pick(Vec2 stagePoint) {
  if (!Screen().Contains(stagePoint)) return {};  // what lies beyond the window's edges cannot be seen
  const Ray stageRay{{stagePoint, kFarBehind}, {0, 0, 1}};
  std::vector<Sight> sights;
  for (const Ref<Camera>& camera : Cameras()) {
    if (camera->picks && !camera->target && ReachingEdges(camera->viewport).Contains(stagePoint)) {
      sights.push_back({camera->RayThrough(stagePoint), camera->groups});
    }
  }

  Collider* front = nullptr;
  std::pair<int, decltype(FrontKey({}, 0))> frontKey;
  const auto consider = [&](Collider& collider, const Appearance& appearance, const Ray& ray, int pass) {
    const std::optional<float> distance = collider.Hit(ray);
    if (!distance) return;
    if (appearance.clip && !appearance.clip->Contains((ray.origin + ray.direction * *distance).xy())) return;
    // By the object's depth, as it is drawn, so that a big sphere does not reach through what lies on top of it.
    const std::pair key(pass, FrontKey(appearance, Dot(collider.position(), ray.direction)));
    if (front && key < frontKey) return;
    front = &collider;
    frontKey = key;
  };
  ForEachLive(Component::Kind::Collider, [&](Component& component, const Appearance& appearance) {
    auto& collider = static_cast<Collider&>(component);
    if (!collider.pickable) return;
    const int cameraCount = static_cast<int>(sights.size());
    if (IsFixedToStage(appearance.layer)) {
      return consider(collider, appearance, stageRay, appearance.layer == Layer::Sky ? -1 : cameraCount);
    }
    for (int i = 0; i < cameraCount; ++i) {
      if (sights[i].groups >> appearance.group & 1) consider(collider, appearance, sights[i].ray, i);
    }
  });
  return front;
}

bool Touches(const Ref<Collider>& collider, Vec2 stagePoint) {
  const Ref<Camera> camera = CameraShowing(collider);
  const Ray ray = camera ? camera->RayThrough(stagePoint) : Ray{{stagePoint, kFarBehind}, {0, 0, 1}};
  return collider->Hit(ray).has_value();
}

Ref<Object> HoveredObject() { return RunWide<Targets>().hovered; }
Ref<Object> PressedObject() { return RunWide<Targets>().pressed; }

void CancelPress() {
  Tell(std::exchange(RunWide<Targets>().pressed, {}), "OnPressCancelled", &Component::OnPressCancelled);
}

Vec3 PointerAt(Ref<Node> node) {
  const Ref<Camera> camera = CameraShowing(node);
  const float depth = node->position().z;
  return camera ? camera->StageToWorld(input::PointerPosition(), depth) : Vec3(input::PointerPosition(), depth);
}

Vec2 OnStage(Ref<Node> node, Vec3 worldPoint) {
  const Ref<Camera> camera = CameraShowing(node);
  return camera ? camera->WorldToStage(worldPoint) : worldPoint.xy();
}

}  // namespace vorby
