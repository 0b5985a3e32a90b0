#include "pilot/pilot.h"

namespace vorby::heim {
namespace {

/// The river is empty until the first wave has floated in.
const Starting kVoyage("Levels/Heim/ScrollingSpelling/", [](Pilot& pilot) {
  pilot.Tap("Play");
  pilot.Wait(7);
});

}  // namespace
}  // namespace vorby::heim
