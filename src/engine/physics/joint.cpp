#include "engine/physics/joint.h"

#include "engine/physics/physics_world.h"

namespace vorby {

void Joint::OnEnable() { PhysicsWorld::Get().Add(*this); }
void Joint::OnDisable() { PhysicsWorld::Get().Remove(*this); }

}  // namespace vorby
