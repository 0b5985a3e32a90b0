// The column sums of Zidaru Zavovev: a three-digit addition or subtraction split into its hundreds, tens and ones,
// each place solved on its own, with the exchanges (carrying and borrowing) that move value between the places.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::radazoz::zidaru_zavovev {

inline constexpr int kPlaces = 3;  ///< 0 ones, 1 tens, 2 hundreds

/// The worth of one of the next place up: 10 for the ones, 100 for the tens.
constexpr int NextPlace(int place) { return place == 0 ? 10 : place == 1 ? 100 : 1000; }

struct ColumnSum {
  /// By place, as place values: 30, not 3.
  int top[kPlaces] = {}, bottom[kPlaces] = {};
  bool positive = true;

  /// The result of one place; 0 outside the columns.
  int Result(int place) const;
  int Top() const { return top[0] + top[1] + top[2]; }
  int Bottom() const { return bottom[0] + bottom[1] + bottom[2]; }
  int Answer() const { return positive ? Top() + Bottom() : Top() - Bottom(); }
  /// The lowest place whose top is smaller than its bottom, which must borrow.
  std::optional<int> NextBorrow() const;
};

/// (410..699) plus or minus (100..299): the ones and tens may need an exchange, the hundreds never.
ColumnSum NewColumnSum(bool positive, RandomSource& random);

/// Value moved between two places: `from` needs it, `to` gives or takes it.
struct Exchange {
  int from = 0, to = 0, amount = 0;
};

/// The exchange that the sum needs now: a carry from a place whose answer `caught` reached the next place up, or the
/// next borrow of a subtraction.
std::optional<Exchange> ExchangeNeeded(const ColumnSum& sum, int place);
bool IsRight(const ColumnSum& sum, int place, const Exchange& exchange);
/// A carry adds to the next place's bottom; a borrow moves it from the next place's top to this one's.
void Apply(ColumnSum& sum, const Exchange& exchange);

/// What the answer cell of a place shows: its result without the part that was carried on.
int WithoutCarry(int result, int place);

/// The lobsters' numbers: the right one first, then different decoys of the same place (2..18 ones, 20..180 tens,
/// 200..1000 hundreds), at most nine.
std::vector<std::string> LobsterNumbers(int right, int place, int count, RandomSource& random);

/// A column's short name on its tag, "1s", "10s" or "100s", in the pupil's language: "ед.", "U".
std::string PlaceTag(int place);

/// The game's text table, which `pilot questions` reads too, and its paragraphs.
inline constexpr char kTextTable[] = "Radazoz/ColumnFishing";
enum Text {
  kMission = 1,
  kHowToPlay = 76,
  kSplittingHeading,
  kSplitting,
  kCarryingHeading,
  kCarrying,
  kHundredsLabel,
  kTensLabel,
  kOnesLabel,
  kCarryingHow,
  kCarryingExample,
  kBorrowingHeading,
  kBorrowing,
  kBorrowingExample,
  kTotal,
  kSplitHint,
  kLobstersHint,
  kCatch,
  kCageHint,
  kDisplayHint,
  kCarryHint,
  kBorrowHint,
  kTapToExchange,
  kExchangeValues,
  kArrowsHint,
  kCatchHint,
  kOnesForATen,  // the spoken exchanges
  kTensForAHundred,
  kATenForOnes,
  kAHundredForTens,
  kListenHint,
  kConfirm,
  kTypeHint,
  kCageGoal,
  kExchangeGoal,
  kListenGoal,
};

}  // namespace vorby::radazoz::zidaru_zavovev
