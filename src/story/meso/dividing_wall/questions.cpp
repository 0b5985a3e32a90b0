/*
 * Deals divisions from a deck that the caller keeps, and refills it from the sheet when it has run
 * out.
 */
#include "story/meso/dividing_wall/questions.h"

#include <string>

#include "texts/sheet.h"

namespace vorby::meso::dividing_wall {

BreakoutQ DealDivision(std::vector<BreakoutQ>& deck, RandomSource& random) {
  if (deck.empty()) {
    deck = LoadSheet("Meso/DividingWall", [](const SheetRow& row) {
      const BreakoutQ division{row.Int(0, 0), row.Int(1, 1)};
      row.Require(division.bigNumber % division.smallNumber == 0, "it leaves a remainder");
      // Three slots hold quotients up to 999; a fourth digit would have no box.
      row.Require(std::to_string(division.bigNumber / division.smallNumber).size() <= kMostSlots,
                  "its answer is too long");
      return division;
    });
  }
  return random.Take(deck);
}

}  // namespace vorby::meso::dividing_wall
