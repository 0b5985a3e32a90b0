#include "story/rurore/rezure/room.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace vorby::rurore::rezure {
namespace {

constexpr int WrongAnswerThreshold = 3;  ///< columns for each displaced mirror

/// Every other mirror that belongs no lower (`sign` 1) or no higher (`sign` -1), compared with the displaced one.
std::vector<Clue> Comparisons(const Room& room, int sign) {
  std::vector<Clue> clues;
  for (int other = 0; other < room.columns(); ++other) {
    const int difference = sign * (room.answers[other] - room.answers[room.wrongBox]);
    if (other != room.wrongBox && difference >= 0) clues.push_back({difference, other + 1});
  }
  return clues;
}

/// Compares with the first of those. A mirror of the same height is the first of both kinds, and one clue is not
/// given twice: the no-lower clue passes on to its next mirror where it has one, else the no-higher clue does.
std::optional<Clue> CompareHeights(const Room& room, int sign) {
  const std::vector<Clue> mine = Comparisons(room, sign), theirs = Comparisons(room, -sign);
  if (mine.empty()) return std::nullopt;
  const bool shared = !theirs.empty() && theirs.front().otherX == mine.front().otherX;
  const bool passOn = sign > 0 ? mine.size() > 1 : theirs.size() == 1 && mine.size() > 1;
  return shared && passOn ? mine[1] : mine.front();
}

/// The X value of the nearest other suspect to the left (`side` -1) or right (1), or else the first beyond the graph.
int NearestSuspectX(const Room& room, int side) {
  int mirror = room.wrongBox + side;
  while (mirror >= 0 && mirror < room.columns() && !room.IsSuspect(mirror)) mirror += side;
  return mirror + 1;
}

}  // namespace

std::optional<int> Room::MirrorAt(Spot spot) const {
  const int mirror = spot.step / 2;
  if (mirror < columns() && SpotOf(mirror) == spot) return mirror;
  return std::nullopt;
}

int Room::OddCount() const {
  return static_cast<int>(std::count_if(answers.begin(), answers.end(), [](int row) { return row % 2 == 1; }));
}

bool Room::IsSuspect(int mirror) const {
  for (const int sign : {1, -1}) {
    const std::optional<Clue> clue = CompareHeights(*this, sign);
    if (clue && clue->otherX == mirror + 1) return false;
  }
  return rows[mirror] != answers[wrongBox] && rows[mirror] % 2 == rows[wrongBox] % 2;
}

Room NewRoom(int columns, int mostWrong, RandomSource& random) {
  Room room;
  for (int i = 0; i < columns; ++i) room.answers.push_back(random.Between(kLowestRow, kHighestRow));
  room.rows = room.answers;

  std::vector<int> inPlace(columns);
  std::iota(inPlace.begin(), inPlace.end(), 0);
  for (int i = std::min(mostWrong, columns / WrongAnswerThreshold); i > 0; --i) {
    room.wrongBox = random.Take(inPlace);
    int& row = room.rows[room.wrongBox];
    while (row == room.answers[room.wrongBox]) row = random.Between(kLowestRow, kHighestRow);
  }
  return room;
}

Room NewClueRoom(int columns, RandomSource& random) {
  while (true) {
    Room room = NewRoom(columns, 1, random);
    // No X clue rules out the next mirror on the right.
    const int next = room.wrongBox + 1;
    if (next == columns || !room.IsSuspect(next)) return room;
  }
}

bool CanStep(const Room& room, Spot from, Spot to) {
  if (to.step < 0 || to.step > 2 * room.columns() || to.row < kLowestRow - 1 || to.row > kHighestRow + 1) return false;
  if (!room.MirrorAt(to)) return true;
  const int pushedTo = 2 * to.row - from.row;
  return to.step == from.step && pushedTo >= kLowestRow && pushedTo <= kHighestRow;
}

std::optional<Clue> DrawClue(const Room& room, ClueKind kind, RandomSource& random) {
  const int x = room.wrongBox + 1, columns = room.columns();
  switch (kind) {
    case ClueKind::XGreater:
      return Clue{x <= 2 ? x - 1 : random.Between(std::max(2, NearestSuspectX(room, -1)), x - 1)};
    case ClueKind::XLess:
      return Clue{x == columns ? columns + 1 : random.Between(x + 2, std::max(x + 2, NearestSuspectX(room, 1)))};
    case ClueKind::YLess:
      return CompareHeights(room, 1);
    case ClueKind::YGreater:
      return CompareHeights(room, -1);
  }
  return std::nullopt;
}

}  // namespace vorby::rurore::rezure
