// The counting of Deda Rezuruvu: which vine of each pair is strong, the numbers on the leaves, and the grip time.
#pragma once

#include <array>

#include "engine/core/random.h"

namespace vorby::vevuzi::deda_rezuruvu {

/// The multiples counted on, in turn.
inline constexpr int kMultiples[] = {6, 7, 9, 25};
/// Pairs of vines across one stretch of water, and stretches counted on each multiple.
inline constexpr int kPairs = 3, kStretchesPerMultiple = 3;
/// The front vine of a pair, and the smaller back one.
enum Side { kFront = 0, kBack = 1 };

struct Pair {
  Side strong = kFront;
  int front = 0, back = 0;  ///< the numbers on their leaves

  int right() const { return strong == kFront ? front : back; }
};

/// How far a decoy lies from the next multiple: 1 for the first three multiples counted, 10 after them.
int DecoyGap(int multipleIndex);

/// The pairs of a stretch: the next three multiples after `stretch` stretches of this multiple, each beside a decoy
/// that is one gap smaller (a strong back vine) or larger (a strong front vine).
std::array<Pair, kPairs> LayOutStretch(int multiple, int multipleIndex, int stretch, RandomSource& random);

/// The seconds that a fresh grip lasts at this score. From 100 to 199 it stays as it was.
float GripSeconds(int score, float before);

/// Which of a rope's drawn points Vorby hangs from: its middle with a fresh grip, sliding down to the fifth point
/// before its end as the grip runs out (1 to 0).
int HangingPoint(int points, float grip);

}  // namespace vorby::vevuzi::deda_rezuruvu
