// The numbers of Varizud Evo's cave paintings: where a number lies on the painted line, what a row of paintings worth
// 1, 10 and 100 is worth, and the digits that the pupil sets with plus and minus.
#pragma once

#include <array>
#include <string>

#include "engine/core/random.h"

namespace vorby::vevuzi::varizud_evo {

/// The paintings of the cave, and the right answers that finish the level.
inline constexpr int kPaintings = 7;

// The number line.

/// It runs from 0 to 100 over this many units.
inline constexpr float kLineLength = 20;
inline constexpr int kLineTop = 100;
/// A mark this far from the number, or nearer, is right.
inline constexpr float kCloseEnough = 2;

/// A whole number from 0 to 100, for the line.
int NewLineNumber(RandomSource& random);
/// The value of a mark made `along` units from the line's 0.
float MarkedValue(float along);
bool MarkIsRight(int number, float marked);

// The count of paintings.

/// What a painting slot holds: nothing, or a painting worth 1, 10 or 100.
enum class Worth { None, One, Ten, Hundred };
inline constexpr int kSlots = 8;
using Slots = std::array<Worth, kSlots>;

int ValueOf(Worth worth);
/// Each slot drawn alike from the four.
Slots NewSlots(RandomSource& random);
int Total(const Slots& slots);

/// The digits that the pupil has set, hundreds first. `Change` keeps them from 0 to 9 and the number from 0 to 999.
struct Digits {
  int hundreds = 0, tens = 0, ones = 0;
  int value() const { return 100 * hundreds + 10 * tens + ones; }
};
enum class Place { Hundreds, Tens, Ones };
/// One up or one down in that place; nothing when that would leave its digit or the number out of range.
Digits Change(Digits digits, Place place, int by);
/// What each place shows: a hundreds digit only from 100, and a tens digit only from 10, so that 5 reads "5" and
/// 105 reads "1 0 5".
std::array<std::string, 3> Shown(const Digits& digits);

// The paint pots.

/// A number from 1 to 333 whose digits are at most 3 and whose ones are at least 1: few enough strokes to paint.
int NewPaintNumber(RandomSource& random);

/// The paragraphs of the game's table that ask each painting's question: "Mark where you think the number NumX is.",
/// the count of the paintings, and "Draw paintings to show the number xNum.".
inline constexpr int kLinePrompt = 21, kCountPrompt = 22, kPaintPrompt = 23;

}  // namespace vorby::vevuzi::varizud_evo
