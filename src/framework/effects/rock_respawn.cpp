/*
 * On contact a balloon is destroyed, while a rock is stopped, put back at its starting place and
 * given a push.
 */
#include "framework/effects/rock_respawn.h"

#include "engine/physics/body.h"

namespace vorby {

void RockRespawn::OnTriggerEnter(Ref<Collider> other) {
  constexpr Vec3 kNudge{75, 0, 0};
  if (other->tag() == "Balloon") Destroy(other);
  if (other->tag() != "Rock") return;
  const auto rock = other->GetInParents<BodyBase>();
  // Without this the rock would arrive still flying and spinning from its last shot.
  rock->velocity = rock->angularVelocity = {};
  rock->SetPosition(Find("Respawn")->position());
  rock->AddForce(kNudge);
  if (isW2L2S1) Find("Player")->Send("RockOutOfBounds");
}

}  // namespace vorby
