/*
 * Lets the snake eat the bugs of the page on show and puts each eaten one back elsewhere. At every
 * update in play the head is measured against that page's bugs; a hit earns the bug's digit for
 * the page and sends the bug through PlacePellet. Bugs are reused, not destroyed, so each page
 * keeps its set.
 */
#include "story/meso/slithery_snake/controller.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::meso::slithery_snake {
namespace {

constexpr float kBiteReach = 1;
/// A new bug keeps this far from the head along one axis at least.
constexpr float kHeadRoom = 1.75f * kCellSize;

}  // namespace

void W6L2Settings::Start() {
  WrittenMethodGame::Start();
  for (const Ref<Object>& holder : pelletHolder) {
    for (const Ref<Object>& pellet : holder->children()) PlacePellet(pellet);
  }
  ShowPage(0);
}

void W6L2Settings::ShowPage(int page) {
  for (int i = 0; i < kPages; ++i) pelletHolder[i]->SetActive(i == page);
}

void W6L2Settings::PlacePellet(Ref<Node> pellet) {
  // Only bugs under the same parent count, so bugs of two pages may share a cell; one page is
  // shown at a time.
  std::vector<Ref<Object>> others = pellet->parent()->children();
  std::erase_if(others, [&](const Ref<Object>& bug) { return bug == pellet; });
  // Cells apart from every other bug, so that no two numbers touch; any free cell where none is left.
  std::vector<Vec3> free, apart;
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < kRows; ++y) {
      // The odd counts put a cell in the middle: x runs from -4 to 4 and y from -3 to 3, in cells.
      const Vec3 place = Vec2{x - kColumns / 2, y - kRows / 2} * kCellSize;
      const Vec3 fromHead = place - snake->head->localPosition();
      const auto within = [&](float cells) {
        return std::any_of(others.begin(), others.end(), [&](auto& bug) {
          const Vec3 away = bug->localPosition() - place;
          return std::max(std::abs(away.x), std::abs(away.y)) < cells * kCellSize;
        });
      };
      // Under 0.5 cells a bug fills this cell; under 1.5 it is a neighbour, diagonals included.
      if (within(0.5f) || std::max(std::abs(fromHead.x), std::abs(fromHead.y)) < kHeadRoom) continue;
      free.push_back(place);
      if (!within(1.5f)) apart.push_back(place);
    }
  }
  // The free list can't be empty: of 63 cells, the 8 other bugs fill at most 8 and the head rules
  // out at most 4 × 4 = 16, so 39 or more remain.
  pellet->SetLocalPosition(Random().Pick(apart.empty() ? free : apart));
}

void W6L2Settings::update() {
  if (!playing()) return;
  for (const Ref<Pellet>& pellet : pelletHolder[store().pageNo()]->GetAllInChildren<Pellet>()) {
    // The reach of 1 is less than kHeadRoom, about 2.7, so a bug just placed isn't bitten at once.
    if (Distance(pellet->position(), snake->head->position()) < kBiteReach) Eat(pellet);
  }
}

void W6L2Settings::Eat(Ref<Pellet> pellet) {
  PlayEffect("eat");
  kit::Sparkles(pellet->position());
  Earn(pellet->digit, store().pageNo(), 1);
  LeaveFirstHint();
  PlacePellet(pellet);
  StartRoutine(PopIn(pellet));
}

}  // namespace vorby::meso::slithery_snake
