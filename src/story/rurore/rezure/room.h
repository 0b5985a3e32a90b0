// One room of the temple as plain numbers: a line graph whose points are mirrors, and Vorby's walk among them.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"

namespace vorby::rurore::rezure {

/// Mirrors stand on rows 1 to 9; Vorby can also walk the rows above and below them.
inline constexpr int kLowestRow = 1, kHighestRow = 9;
/// As many as the table has cells for.
inline constexpr int kMostColumns = 10;

/// A place where Vorby can stand. He steps half a column across, so the mirror of index j is at `step` 2j + 1.
struct Spot {
  int step = 0, row = 0;
  bool operator==(const Spot&) const = default;
};

struct Room {
  /// For each mirror from the left: the row on which it belongs, and the one on which it stands.
  std::vector<int> answers, rows;
  /// The index of the mirror that was displaced last.
  int wrongBox = 0;

  int columns() const { return static_cast<int>(rows.size()); }
  bool solved() const { return rows == answers; }
  Spot SpotOf(int mirror) const { return {2 * mirror + 1, rows[mirror]}; }
  std::optional<int> MirrorAt(Spot spot) const;
  int OddCount() const;
  /// Whether the Y clues and the odd and even charts would fit just as well if this mirror were the displaced one.
  bool IsSuspect(int mirror) const;
};

/// A room with one mirror displaced for every three columns, up to `mostWrong`.
Room NewRoom(int columns, int mostWrong, RandomSource& random);
/// A room with one displaced mirror, which its clues and charts together tell from all the others.
Room NewClueRoom(int columns, RandomSource& random);

/// Whether Vorby may step between two neighbouring spots. A mirror in his way is pushed, but only up or down.
bool CanStep(const Room& room, Spot from, Spot to);

enum class ClueKind { XGreater, XLess, YLess, YGreater };
inline constexpr int kClueCount = 4;

/// What a clue says about where the displaced mirror belongs.
struct Clue {
  int number = 0;
  int otherX = 0;  ///< for the Y clues: the X value of the mirror that it is compared with
};
/// An X clue is drawn anew each time, but always rules out the other suspects on its side.
/// Nothing when a Y clue has no mirror to compare with, because the displaced one belongs highest or lowest.
std::optional<Clue> DrawClue(const Room& room, ClueKind kind, RandomSource& random);

}  // namespace vorby::rurore::rezure
