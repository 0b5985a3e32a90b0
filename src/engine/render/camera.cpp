/*
 * Converts between stage and world points for a camera and keeps the list of enabled cameras.
 * `View::Of` builds the projection that `WorldToStage` flattens; `RayThrough` goes the other way
 * for `StageToWorld` and `view`. Both directions take their scale from `HalfHeightOf`, so a change
 * to one must be matched in the other.
 */
#include "engine/render/camera.h"

#include "engine/core/run_state.h"
#include "engine/render/geometry.h"
#include "engine/render/view.h"

namespace vorby {
namespace {

constexpr float kFarBehind = 1000;

struct LiveCameras {
  std::vector<Ref<Camera>> list;
};

/// Half the height that a camera shows: for a perspective one, at a distance of 1.
float HalfHeightOf(const Camera& camera) {
  return camera.fieldOfView > 0 ? std::tan(camera.fieldOfView * kRadiansPerDegree / 2) : camera.halfHeight;
}

}  // namespace

View View::Of(const Camera& camera, Rect area) {
  const Quat undo = camera.rotation().Inverse();
  const Matrix toCamera = Matrix::From(undo * -camera.position(), undo, {1, 1, 1});
  const bool perspective = camera.fieldOfView > 0;
  const float scale = area.size().y / (2 * HalfHeightOf(camera));
  // Where the centre goes decides the projected z that `Flatten` divides by: in `lens.z` it is the
  // depth, so far things shrink; in `origin` it is 1 at every depth.
  Matrix lens{{scale, 0, 0}, {0, scale, 0}, {}, {}};
  (perspective ? lens.z : lens.origin) = Vec3(area.centre(), 1);
  return {lens * toCamera, area, scale, camera.rotation() * Vec3{0, 0, 1}, perspective};
}

View View::OfStage(Rect area) {
  const Vec2 scale = Over(area.size(), kStage.size());
  return {{{scale.x, 0, 0}, {0, scale.y, 0}, {}, Vec3(area.min, 1)}, area, scale.y};
}

Vec2 View::Flatten(Vec3 projected) { return projected.xy() / std::max(projected.z, kNearest); }

Ray Camera::RayThrough(Vec2 stagePoint) const {
  // With a half height of 9 and a viewport 36 high, a point 9 above the centre gives 9 * 18 / 36 =
  // 4.5 units.
  const Vec2 offset = (stagePoint - viewport.centre()) * (2 * HalfHeightOf(*this) / viewport.size().y);
  if (fieldOfView > 0) return {position(), Normalised(rotation() * Vec3(offset, 1))};
  return {position() + rotation() * Vec3(offset, -kFarBehind), rotation() * Vec3{0, 0, 1}};
}

Vec3 Camera::StageToWorld(Vec2 stagePoint, float z) const {
  const Ray ray = RayThrough(stagePoint);
  // A ray level with the plane never crosses it, and the division below would be by zero.
  if (ray.direction.z == 0) return {ray.origin.xy(), z};
  return {(ray.origin + ray.direction * ((z - ray.origin.z) / ray.direction.z)).xy(), z};
}

Vec2 Camera::WorldToStage(Vec3 worldPoint) const {
  return View::Flatten(View::Of(*this, viewport).projection.Point(worldPoint));
}

// An upright box round the four corners, so a camera turned about z shows less than it holds.
Rect Camera::view() const {
  Extent extent;
  for (const Vec2 corner : CornersOf(viewport)) extent.Add(StageToWorld(corner).xy());
  return extent.rect();
}

void Camera::OnEnable() { RunWide<LiveCameras>().list.push_back(this); }

void Camera::OnDisable() {
  std::erase_if(RunWide<LiveCameras>().list, [this](const Ref<Camera>& camera) { return !camera || camera == this; });
}

Ref<Camera> MainCamera() {
  // Asked for many times a frame: the few cameras drawing are looked through before the whole world is.
  for (const Ref<Camera>& camera : RunWide<LiveCameras>().list) {
    if (camera && camera->object()->tag() == "MainCamera") return camera;
  }
  const Ref<Object> object = FindWithTag("MainCamera");
  return object ? object->Get<Camera>() : nullptr;
}

std::vector<Ref<Camera>> Cameras() {
  std::vector<Ref<Camera>> cameras = RunWide<LiveCameras>().list;
  // Must come before the sort, whose comparison follows every reference. Equal priorities keep the
  // order of enabling.
  std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera; });
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const auto& a, const auto& b) { return a->priority < b->priority; });
  return cameras;
}

}  // namespace vorby
