/*
 * Lays oval pools under one object, white at first, and hands them to a component that paints them
 * all in one of two colours when it starts. The colour follows the score kept for a single level
 * in the shared save, which must be loaded by then.
 */
#include "editions/legacy/water_checker.h"

#include <algorithm>

#include "editions/legacy/saving.h"
#include "engine/scene/scene.h"
#include "framework/kit/palette.h"

namespace vorby::legacy {
namespace {

constexpr Colour kClearWater = Hex(0x3FA9E0), kMurkyWater = Hex(0x8FA645);

struct Pool {
  Vec3 centre;
  Vec2 size;
};
/// On the ground, clear of the level bar in the middle of the bottom edge.
constexpr Pool kPools[] = {
    {{1.4, 2.9}, {4.6, 1.1}}, {{30.6, 3}, {4.4, 1}}, {{-2.4, 2.2}, {4.4, 1}}, {{34.6, 2.4}, {4.2, 0.9}}};

}  // namespace

bool WaterIsClean(const std::vector<Level>& levels) {
  const auto level =
      std::find_if(levels.begin(), levels.end(), [](const Level& l) { return l.id == kWasteFilledWaters; });
  // The end test comes first, since there is no level to read there.
  return level == levels.end() || level->score >= kPassScore;
}

// The save is read afresh at each call, so a score that changes later shows only after another.
void WaterChecker::Check() { ChangeColour(WaterIsClean(Saving::save->levels)); }

void WaterChecker::ChangeColour(bool turnBlue) {
  for (const Ref<Panel>& water : whiteSprites) water->colour = turnBlue ? blue : green;
}

Ref<WaterChecker> AddVodovadiWater(Ref<Node> parent) {
  const Ref<Object> pools = NewObject(parent, "Water");
  const Ref<WaterChecker> checker = pools->Add<WaterChecker>();
  checker->blue = kClearWater;
  checker->green = kMurkyWater;
  for (const Pool& pool : kPools) {
    const Ref<Panel> water = AddOval(pools, pool.centre, pool.size, kWhite);
    water->lip = 0.18f;
    water->lipColour = kit::kInk.WithAlpha(0.18f);
    checker->whiteSprites.push_back(water);
  }
  return checker;
}

}  // namespace vorby::legacy
