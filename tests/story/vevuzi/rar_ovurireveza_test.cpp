#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/core/strings.h"
#include "engine/render/frame.h"
#include "engine/scene/scene.h"
#include "framework/effects/animation_switches.h"
#include "pilot/pilot.h"
#include "story/vevuzi/rar_ovurireveza/controller.h"

namespace vorby::vevuzi::rar_ovurireveza {
namespace {

constexpr char kScene[] = "Levels/Vevuzi/IceBlocks/Stage1";

TEST(RarOvurirevezaOrdering, RowsStartOutOfOrderAndClearedRowsLetTheOthersDown) {
  RandomSource random;
  for (int draw = 0; draw < 500; ++draw) {
    const std::vector<int> row = NewRow(draw % 2 ? 4 : 6, random);
    EXPECT_FALSE(InOrder(row, true));
    EXPECT_FALSE(InOrder(row, false));
    EXPECT_GT(row[0], 2000);
    for (const int number : row) EXPECT_TRUE(number >= kLeast && number <= kMost);
    std::vector<int> sorted = row;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  }
  EXPECT_EQ(PlacesInOrder({30, 10, 20}, true), (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(PlacesInOrder({30, 10, 20}, false), (std::vector<int>{0, 2, 1}));
  // Rows 1 and 2 cleared first and row 0 last: row 3 ends at the bottom.
  EXPECT_EQ(Slots({false, true, true, false}), (std::vector<int>{0, -1, -1, 1}));
  EXPECT_EQ(Slots({true, true, true, false}), (std::vector<int>{-1, -1, -1, 0}));
}

struct Seen {
  Ref<Object> block;
  int value = 0;
};

/// A row's blocks as the child sees them, left to right.
std::vector<Seen> BlocksOf(Ref<Object> row) {
  std::vector<Seen> blocks;
  for (const Ref<Object>& child : row->children()) {
    if (child->name() != "Block") continue;
    const std::string text = child->FindChild("Number")->Get<Label>()->text;
    if (text.empty()) return {};
    blocks.push_back({child, std::stoi(Replace(text, ",", ""))});  // "9,410"
  }
  std::sort(blocks.begin(), blocks.end(),
            [](const Seen& a, const Seen& b) { return a.block->position().x < b.block->position().x; });
  return blocks;
}

/// Puts one row in order by swapping, the smallest (or largest) first, as a child sorts a hand of cards. A swap
/// asked for while Yunna shoots is not made, so the child looks again.
void SortRow(Pilot& pilot, Ref<Object> row, bool ascending) {
  for (int swaps = 0; swaps < 12 && !pilot.GameOver(); ++swaps) {
    const std::vector<Seen> blocks = BlocksOf(row);
    size_t place = 0;
    while (place < blocks.size()) {
      const auto best = std::min_element(blocks.begin() + place, blocks.end(), [&](const Seen& a, const Seen& b) {
        return ascending ? a.value < b.value : a.value > b.value;
      });
      if (best - blocks.begin() != static_cast<long>(place)) {
        pilot.Drag(pilot.Where(best->block), pilot.Where(blocks[place].block), 0.3f);
        pilot.Wait(1.3f);
        break;
      }
      ++place;
    }
    if (place >= blocks.size()) return;
  }
}

/// The swap that brings the leftmost misplaced block of the row into place; none when the row is in order.
std::optional<std::pair<Ref<Object>, Ref<Object>>> NextSwap(Ref<Object> row) {
  const bool ascending = row->FindChild("Order")->Get<Label>()->text == "Ascending";
  const std::vector<Seen> blocks = BlocksOf(row);
  for (size_t place = 0; place < blocks.size(); ++place) {
    const auto best = std::min_element(blocks.begin() + place, blocks.end(), [&](const Seen& a, const Seen& b) {
      return ascending ? a.value < b.value : a.value > b.value;
    });
    if (best - blocks.begin() != static_cast<long>(place)) return std::pair{best->block, blocks[place].block};
  }
  return std::nullopt;
}

int SwapsLeft(Ref<Object> row) {
  // Counts by sorting a copy, as the next swaps would.
  const bool ascending = row->FindChild("Order")->Get<Label>()->text == "Ascending";
  std::vector<int> values;
  for (const Seen& seen : BlocksOf(row)) values.push_back(seen.value);
  int swaps = 0;
  for (size_t place = 0; place < values.size(); ++place) {
    const auto best = ascending ? std::min_element(values.begin() + place, values.end())
                                : std::max_element(values.begin() + place, values.end());
    if (best - values.begin() != static_cast<long>(place)) {
      std::iter_swap(best, values.begin() + place);
      ++swaps;
    }
  }
  return swaps;
}

TEST(RarOvurireveza, ARowThatComesIntoOrderDuringYunnasShotIsShotWhenSheIsDone) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  Ref<IceCube> wall;
  pilot.WaitUntil([&] {
    for (const Ref<IceCube>& each : FindAll<IceCube>()) {
      if (each->position().x < 23) wall = each;
    }
    return static_cast<bool>(wall);
  });
  pilot.Wait(0.5f);
  std::vector<Ref<Object>> rows;
  for (const Ref<Object>& row : wall->object()->children()) {
    if (row->name() == "Row") rows.push_back(row);
  }
  // Both rows one swap from their order.
  for (const Ref<Object>& row : {rows[0], rows[1]}) {
    while (SwapsLeft(row) > 1) {
      const auto swap = *NextSwap(row);
      pilot.Drag(pilot.Where(swap.first), pilot.Where(swap.second), 0.3f);
      pilot.Wait(1.3f);
    }
  }
  for (const Ref<Object>& row : {rows[0], rows[1]}) {
    const auto swap = *NextSwap(row);
    pilot.Drag(pilot.Where(swap.first), pilot.Where(swap.second), 0.2f);
  }
  pilot.WaitUntil([&] { return wall->rows[0].completed && wall->rows[1].completed; }, 15);
  EXPECT_EQ(pilot.Score(), 2 * wall->scoreIncrease);
}

TEST(RarOvurirevezaLook, WhileTheBoatWaitsAtAWallThePeaksWaitWithItAndTheWindowRedrawsLittle) {
  constexpr int kWidth = 2400, kHeight = 1080, kSettling = 30, kFrames = 90;
  Pilot pilot(kScene, {.width = kWidth, .height = kHeight});
  pilot.Tap("Play");
  pilot.WaitUntil([&] {
    const auto walls = FindAll<IceCube>();
    return std::any_of(walls.begin(), walls.end(), [](const Ref<IceCube>& wall) { return wall->position().x < 23; });
  });
  pilot.Wait(1);
  const Ref<Object> peaks = Find("Mountains");
  ASSERT_TRUE(peaks);
  float peaksAt = 0;
  double drawn = 0;
  for (int frame = 0; frame < kSettling + kFrames; ++frame) {
    StirScenery();  // as a child at play does: the waves roll on
    pilot.Step();
    const FrameStats stats = RenderFrame(kWidth, kHeight);
    // By then the peaks have shown the last of their slide as the boat slowed, going along with a step of the waves.
    if (frame == kSettling) peaksAt = peaks->localPosition().x;
    if (frame >= kSettling) drawn += stats.redrawnPixels + stats.layerPixels;
  }
  EXPECT_FLOAT_EQ(peaks->localPosition().x, peaksAt);
  // With the peaks and hills sliding past a boat that stood still, a sixth of the window was drawn anew in every frame,
  // half the width of a wide screen beside the wall.
  EXPECT_LT(drawn / (static_cast<double>(kFrames) * kWidth * kHeight), 0.06);
}

TEST(RarOvurirevezaLook, EveryOrderSignStandsWhollyOnTheIceWall) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  Ref<IceCube> wall;
  pilot.WaitUntil([&] {
    for (const Ref<IceCube>& each : FindAll<IceCube>()) wall = each;
    return static_cast<bool>(wall);
  });
  const Ref<Panel> ice = wall->barrier->GetInChildren<Panel>();
  ASSERT_TRUE(ice);
  const Vec3 iceAt = ice->position();
  int signs = 0;
  for (const Ref<Object>& row : wall->object()->children()) {
    if (row->name() != "Row") continue;
    const Ref<Panel> sign = row->FindChild("Order")->GetInParents<Panel>();
    const Vec3 at = sign->position();
    // A margin of ice shows all round the sign: it neither overhangs the wall's rim nor leaves a gap beside it.
    EXPECT_GE(at.x - sign->size.x / 2, iceAt.x - ice->size.x / 2 + 0.3f);
    EXPECT_LE(at.y + sign->size.y / 2, iceAt.y + ice->size.y / 2);
    EXPECT_GE(at.y - sign->size.y / 2, iceAt.y - ice->size.y / 2);
    ++signs;
  }
  EXPECT_EQ(signs, 4);
}

TEST(RarOvurireveza, SwappingEveryRowIntoOrderReachesThreeGems) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const float peaksAt = Find("Mountains")->localPosition().x;
  while (!pilot.GameOver()) {
    Ref<IceCube> wall;
    pilot.WaitUntil(
        [&] {
          for (const Ref<IceCube>& each : FindAll<IceCube>()) {
            if (!each->melting && each->position().x < 23) wall = each;
          }
          return pilot.GameOver() || wall;
        },
        60);
    if (pilot.GameOver()) break;
    int idle = 0;
    while (!pilot.GameOver() && wall && !wall->melting) {
      // The next row that shows its numbers and is not yet in its order.
      Ref<Object> next;
      bool ascending = true;
      for (const Ref<Object>& row : wall->object()->children()) {
        if (row->name() != "Row" || !row->FindChild("Order")) continue;
        const std::vector<Seen> blocks = BlocksOf(row);
        ascending = row->FindChild("Order")->Get<Label>()->text == "Ascending";
        const bool inOrder = std::is_sorted(blocks.begin(), blocks.end(), [&](const Seen& a, const Seen& b) {
          return ascending ? a.value < b.value : a.value > b.value;
        });
        if (!blocks.empty() && !inOrder) {
          next = row;
          break;
        }
      }
      if (!next) {
        if (++idle > 60) FAIL() << "nothing to sort, and the wall stands";
        pilot.Wait(0.5f);
        continue;
      }
      idle = 0;
      pilot.Wait(1);  // reads the row
      SortRow(pilot, next, ascending);
    }
  }
  EXPECT_GE(pilot.Score(), 800);
  // Between the walls the boat sails on, past the peaks.
  EXPECT_NE(Find("Mountains")->localPosition().x, peaksAt);
}

}  // namespace
}  // namespace vorby::vevuzi::rar_ovurireveza
