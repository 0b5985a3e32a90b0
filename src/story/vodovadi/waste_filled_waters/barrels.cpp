#include "story/vodovadi/waste_filled_waters/barrels.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::vodovadi::waste_filled_waters {
namespace {

/// Where the table's lists of equivalent fractions start: a row for the decimal, then one for each multiplier.
constexpr int kListRows = 5;
constexpr char kTable[] = "Vodovadi/WasteFilledWaters";

}  // namespace

Barrel NewBarrel(RandomSource& random) {
  Barrel barrel;
  barrel.myMod = random.Between(1, kMostMultiplier);
  barrel.myFraction = random.Range(0, kBases);
  return barrel;
}

std::string BarrelLabel(const Barrel& barrel, bool spoken) {
  if (spoken) return "?";
  return fmt::format("<frac={}/{}>", barrel.top(), barrel.bottom());
}

int WordsParagraph(const Barrel& barrel) { return kFirstList + kListRows * barrel.myFraction + barrel.myMod; }

std::string PurityText(const std::string& label, int correctAnswers) {
  if (const size_t reading = label.rfind(':'); correctAnswers <= 0 && reading != std::string::npos && reading > 0) {
    // The name before the colon, without the space that French puts before it.
    if (const size_t end = label.find_last_not_of(' ', reading - 1); end != std::string::npos) {
      return label.substr(0, end + 1);
    }
  }
  return Replace(label, "?", std::to_string(kPurityStep * correctAnswers));
}

std::string RayLabel(int ray) { return NumberMarks(TableText(kTable, 0, kRayLabels + ray)); }

std::string ListDecimal(int base) { return NumberMarks(TableText(kTable, 0, kFirstList + kListRows * base)); }

}  // namespace vorby::vodovadi::waste_filled_waters
