/*
 * Works out a shot's numbers with free functions that keep nothing between calls. MetresAt turns a
 * place on the field into whole metres, the form in which the answer check, the distance points
 * and the card goals take a distance. CardBonus reads one entry of the constant card table and
 * adds up its goals through ReachMet. LayTraps stands apart and draws from the random source it is
 * handed.
 */
#include "story/zudezodez/reduzado_vured/field.h"

#include "engine/core/numbers.h"

namespace vorby::zudezodez::reduzado_vured {
namespace {

// Paragraph numbers in the level's text table, so they must change together with it; the card
// example in scene.cpp uses 10 and 16 directly.
enum Caption {
  kInCentimetres = 9,
  kInMillimetres = 10,
  kThroughTheHoop = 11,
  kInMetres = 13,
  kFurtherThan500 = 15,
  kLessThan100 = 16,
  kFurtherThan250 = 17,
};

constexpr int kFirstTrap = 20, kEasyMetres = 400, kEasyStep = 10, kHardStep = 20;
constexpr int kEasyBombs = 4, kHardBombs = 2;  // one in so many

}  // namespace

// Each caption words the goal at the same index, so the two lists must keep the same order. Cards
// without a distance goal leave out the last two fields and get Reach::Any and 0.
const std::array<Challenge, 6> kChallenges{{
    {{Goal::Hoop, Goal::Reach}, {kThroughTheHoop, kFurtherThan500}, Unit::Metres, Reach::AtLeast, 500},
    {{Goal::Unit, Goal::Reach}, {kInMillimetres, kLessThan100}, Unit::Millimetres, Reach::AtMost, 100},
    {{Goal::Unit, Goal::Hoop}, {kInMillimetres, kThroughTheHoop}, Unit::Millimetres},
    {{Goal::Unit, Goal::Reach}, {kInCentimetres, kFurtherThan250}, Unit::Centimetres, Reach::AtLeast, 250},
    {{Goal::Unit, Goal::Hoop}, {kInCentimetres, kThroughTheHoop}, Unit::Centimetres},
    {{Goal::Unit, Goal::Hoop}, {kInMetres, kThroughTheHoop}, Unit::Metres},
}};

Unit NextUnit(Unit unit) {
  switch (unit) {
    case Unit::Millimetres:
      return Unit::Centimetres;
    case Unit::Centimetres:
      return Unit::Metres;
    case Unit::Metres:
      break;
  }
  return Unit::Millimetres;
}

int PerMetre(Unit unit) {
  switch (unit) {
    case Unit::Millimetres:
      return 1000;
    case Unit::Centimetres:
      return 100;
    case Unit::Metres:
      break;
  }
  return 1;
}

const char* Symbol(Unit unit) {
  switch (unit) {
    case Unit::Millimetres:
      return "mm";
    case Unit::Centimetres:
      return "cm";
    case Unit::Metres:
      break;
  }
  return "m";
}

// With zero at 24, an x of 60.5 gives 36 and 61.5 gives 38.
int MetresAt(float x, float zero) { return RoundHalfEven(x - zero); }

bool IsDistance(long long typed, Unit unit, int metres) {
  // Exactly: 3799 cm is not 37 m.
  return typed == static_cast<long long>(metres) * PerMetre(unit);
}

int DistancePoints(int metres) { return metres / 10; }

bool ReachMet(const Challenge& card, int metres) {
  if (!card.Has(Goal::Reach)) return false;
  switch (card.reach) {
    case Reach::AtLeast:
      return metres >= card.reachMetres;
    case Reach::AtMost:
      return metres <= card.reachMetres;
    case Reach::Any:
      break;
  }
  return false;
}

// The goals add up independently: 80 m answered in millimetres on the second card, without the
// hoop, wins 75 + 25 = 100.
int CardBonus(const Challenge& card, int metres, bool throughHoop, Unit answeredIn) {
  int bonus = throughHoop ? kHoopPoints : 0;
  if (card.Has(Goal::Unit) && answeredIn == card.unit) bonus += kUnitPoints;
  if (ReachMet(card, metres)) bonus += kReachPoints;
  return bonus;
}

std::vector<TrapPlace> LayTraps(RandomSource& random) {
  std::vector<TrapPlace> traps;
  for (int from = kFirstTrap; from < kEasyMetres; from += kEasyStep) {
    const Trap trap = random.Between(1, kEasyBombs) == 1 ? Trap::Bomb : Trap::Oil;
    traps.push_back({trap, random.Between(from, from + kEasyStep - 1)});
  }
  // Here `to` is the end of a stretch, not its start: the first covers 400 to 419 m, the last 980
  // to 999 m.
  for (int to = kEasyMetres + kHardStep; to <= kFieldMetres; to += kHardStep) {
    const Trap trap = random.Between(1, kHardBombs) == 1 ? Trap::Bomb : Trap::Oil;
    traps.push_back({trap, random.Between(to - kHardStep, to - 1)});
  }
  return traps;
}

}  // namespace vorby::zudezodez::reduzado_vured
