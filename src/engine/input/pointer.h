// What the pointer is on. The callbacks themselves are on `Component`.
#pragma once

#include "engine/scene/component.h"

namespace vorby {

/// The front-most collider at a point of the stage, through all the cameras; empty when there is none.
Ref<Collider> Pick(Vec2 stagePoint);
/// Whether a finger at a point of the stage lies on the collider's own shape, whatever else lies in front of it.
bool Touches(const Ref<Collider>& collider, Vec2 stagePoint);
Ref<Object> HoveredObject();
Ref<Object> PressedObject();
/// Takes the press away from the pressed object, which gets `OnPressCancelled`.
void CancelPress();

/// Where the pointer is in the world in which `node` is shown, at its depth.
Vec3 PointerAt(Ref<Node> node);
/// Where on the stage a point of that world appears.
Vec2 OnStage(Ref<Node> node, Vec3 worldPoint);

}  // namespace vorby
