#include "pilot/pilot.h"

namespace vorby::vodovadi {
namespace {

/// The first seed is thrown 2 seconds in; a few seconds more put several in the air.
const Starting kSeedsInTheAir("Levels/Vodovadi/SelectingSeeds/", [](Pilot& pilot) {
  pilot.Tap("Play");
  pilot.Wait(7.2f);
});

}  // namespace
}  // namespace vorby::vodovadi
