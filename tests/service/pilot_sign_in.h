// Whether the pilot signs a pupil in when it opens a scene.
#pragma once

namespace vorby {

class ZavadSave;

/// Off, `Pilot::Open` signs nobody in, so that a scene shows its login screen (`pilot gallery --signed-out`).
void SignInOnOpening(bool on);

/// The save of the pupil signed in, for a scene that a child reaches only once signed in; it says so for a scene
/// opened signed out.
ZavadSave& SignedInSave();

}  // namespace vorby
