/*
 * Pairs the pet's scene with the taps that lead past its tutorial boxes.
 */
#include "pet/account.h"
#include "pilot/pilot.h"

namespace vorby::pet {
namespace {

const Starting kPastTheTutorial(kPetScene, [](Pilot& pilot) {
  pilot.Wait(0.5f);
  while (pilot.CanTap("NextStage")) pilot.Tap("NextStage");
});

}  // namespace
}  // namespace vorby::pet
