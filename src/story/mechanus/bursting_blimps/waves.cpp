/*
 * Words a wave's question and finds its answers by trying each x up to the value; the waves
 * themselves come from a sheet.
 */
#include "story/mechanus/bursting_blimps/waves.h"

#include <fmt/format.h>

#include "texts/sheet.h"

namespace vorby::mechanus::bursting_blimps {

std::string Wave::Question() const { return fmt::format("{} = {}", multiplication ? "XY" : "X + Y", value); }

std::vector<std::pair<int, int>> Wave::Pairs() const {
  std::vector<std::pair<int, int>> pairs;
  for (int x = 1; x <= value; ++x) {
    const int y = multiplication ? value / x : value - x;
    // Division rounds down, so MadeBy turns away false partners: for product 7, x = 2 gives y = 3,
    // but 2 × 3 is 6.
    if (x <= y && MadeBy(x, y)) pairs.emplace_back(x, y);
  }
  return pairs;
}

std::vector<Wave> LoadWaves() {
  return LoadSheet("Mechanus/BurstingBlimps", [](const SheetRow& row) {
    return Wave{row.Int(0, 2, 99), row.Choice(1, {"sum", "product"}) == 1};
  });
}

}  // namespace vorby::mechanus::bursting_blimps
