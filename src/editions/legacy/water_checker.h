// Vodovadi's water on its level map: murky green while "Waste-Filled Waters" is still to be passed, clear blue once
// the pupil has cleaned it up there.
#pragma once

#include <vector>

#include "editions/legacy/records.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace vorby::legacy {

/// The level that cleans the water.
inline constexpr char kWasteFilledWaters[] = "Lvl_f07";

/// Whether the water runs clear: its level has been passed, or this build has no such level.
bool WaterIsClean(const std::vector<Level>& levels);

class WaterChecker : public Component {
 public:
  std::vector<Ref<Panel>> whiteSprites;  ///< the water
  Colour blue, green;

  void Start() override { Check(); }
  void Check();
  void ChangeColour(bool turnBlue);
};

/// Pools and a stream on the ground of Vodovadi's map, coloured by the save.
Ref<WaterChecker> AddVodovadiWater(Ref<Node> parent);

}  // namespace vorby::legacy
