/*
 * Lets a burst of missiles run its course under the animation and game-over switches it is given,
 * and reports whether their sound was heard by the end.
 */
#include "framework/effects/decorations.h"

#include <gtest/gtest.h>

#include "engine/render/particles.h"
#include "pilot/pilot.h"
#include "service/zavad_save.h"

namespace vorby {
namespace {

bool MissilesAreHeard(bool animationsOff, bool ended) {
  Pilot pilot;
  ZavadSave::Create()->disableAnimations = animationsOff;
  const auto missiles = NewObject({}, "Missiles")->Add<Particles>();
  missiles->burst = 3;
  const auto audio = missiles->Add<MissileAudio>();
  audio->sounds = {"boom"};
  audio->gameEnded = [ended] { return ended; };
  pilot.Wait(0.5f);
  // Checked while the missiles still fly: a sound played at launch would fail here.
  EXPECT_FALSE(pilot.Heard("boom"));
  pilot.Wait(1);
  return pilot.Heard("boom");
}

TEST(Decorations, MissilesSoundAsTheyDieUnlessAnimationsAreOffOrTheGameHasEnded) {
  EXPECT_TRUE(MissilesAreHeard(false, false));
  EXPECT_FALSE(MissilesAreHeard(true, false));
  EXPECT_FALSE(MissilesAreHeard(false, true));
}

}  // namespace
}  // namespace vorby
