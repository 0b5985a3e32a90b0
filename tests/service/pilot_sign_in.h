// Whether the pilot signs a pupil in when it opens a scene.
#pragma once

namespace vorby {

/// Off, `Pilot::Open` signs nobody in, so that a scene shows its login screen (`pilot gallery --signed-out`).
void SignInOnOpening(bool on);

}  // namespace vorby
