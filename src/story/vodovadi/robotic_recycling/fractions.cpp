/*
 * Draws asteroid fractions and maps score and health to an asteroid count and a text paragraph.
 */
#include "story/vodovadi/robotic_recycling/fractions.h"

namespace vorby::vodovadi::robotic_recycling {

AsteroidFraction NewAsteroidFraction(RandomSource& random) {
  const int unit = random.Between(2, 5);
  // Only the top is drawn; the bottom follows, so unit 4 with top 8 reads 8/32.
  return {unit, random.Between(6, 9)};
}

int MinMeteors(int score) {
  if (score <= 200) return 3;
  if (score <= 400) return 4;
  if (score <= 600) return 5;
  if (score <= 800) return 6;
  return 7;
}

int HealthParagraph(int health) {
  if (health >= kFullHealth) return 48;
  if (health > 50) return 49;
  if (health > 20) return 50;
  return 51;
}

}  // namespace vorby::vodovadi::robotic_recycling
