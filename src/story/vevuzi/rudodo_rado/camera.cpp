/*
 * Steps the camera in a straight line to its resting view, then moves it between views as a
 * watched node walks from zone to zone. Paired zones take turns by activating each other, and none
 * fires during the pan.
 */
#include "story/vevuzi/rudodo_rado/camera.h"

#include "engine/animation/tween.h"

namespace vorby::vevuzi::rudodo_rado {
namespace {

constexpr float kStepShare = 0.01f, kSpeedGrowth = 1.1f, kSpeedEvery = 0.1f;
/// A switch glides the camera over to its view in this long.
constexpr float kSwitchSeconds = 0.5f;

}  // namespace

void CameraPan::Start() {
  if (!doStuff || !camera) return;
  camera->SetPosition(startPos);
  panning_ = true;
  StartRoutine(Pan(), "Pan");
}

Routine CameraPan::Pan() {
  co_await Until([this] { return !gs || gs->playing(); });
  StartRoutine(SpeedIncrease(), "SpeedIncrease");
  while (camera->position() != endPos) {
    co_await EndOfFrame();
    camera->SetPosition(MoveTowards(camera->position(), endPos, speed * kStepShare));
    if (speed <= 0) break;
  }
  panning_ = false;
}

Routine CameraPan::SpeedIncrease() {
  // Pan clears panning_ when it ends, which also ends this loop.
  while (panning_ && speed > 0) {
    co_await RealSeconds(kSpeedEvery);
    speed *= kSpeedGrowth;
  }
}

// A zone switched on around the node counts it as already inside, so only a fresh entry fires it.
void CameraSwitch::OnEnable() { inside_ = watched && area.Contains(watched->position().xy()); }

void CameraSwitch::Update() {
  if (!watched || (pan && pan->panning())) return;
  const bool inside = area.Contains(watched->position().xy());
  const bool entered = inside && !inside_;
  inside_ = inside;
  if (!entered) return;
  // The move runs on the camera because this zone turns itself off just below.
  if (mapcam) mapcam->StartRoutine(MoveTo(mapcam, switchPos, kSwitchSeconds));
  if (otherTriggerZone) otherTriggerZone->object()->SetActive(true);
  object()->SetActive(false);
}

}  // namespace vorby::vevuzi::rudodo_rado
