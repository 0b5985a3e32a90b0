// Didodevu Ridiriz's word problems: six stories of Vorby, Yunna and Vezizodav, each with its numbers drawn afresh.
#pragma once

#include <array>
#include <string>

#include "engine/core/random.h"

namespace vorby::radazoz::didodevu_ridiriz {

inline constexpr int kForms = 6;
/// The game's text table, whose paragraphs from `kFirstStory` on tell the six stories.
inline constexpr char kTextTable[] = "Radazoz/SleepingSecrets";
inline constexpr int kFirstStory = 7;

/// A story problem: which of the six stories, the numbers that its text shows in order, and the answer.
struct WordProblem {
  int form = 0;
  std::array<int, 3> shown{};
  int count = 0;  ///< of `shown` that the text uses
  int answer = 0;
};

/// Draws the numbers of that story:
/// 0. Vorby's a gems and Vezizodav's b gems, combined;
/// 1. how many more Vorby's a gems are than Vezizodav's b;
/// 2. Vezizodav's mass, from the three's total t, Vorby's v and Yunna's d less than him;
/// 3. the coins that each had from a chest shared 50:50, from the fruit's cost c and the change;
/// 4. what Yunna owes Vorby, from the cost c of her parts and the change that she gives back;
/// 5. the number that Yunna thought of, multiplied by m and then p added, from the result.
WordProblem NewProblem(int form, RandomSource& random);
inline WordProblem NewProblem(RandomSource& random) { return NewProblem(random.Range(0, kForms), random); }

/// The problem's text, from its story as a table writes it, with {0}, {1} and {2} for the numbers shown.
std::string Written(const WordProblem& problem, const std::string& story);

}  // namespace vorby::radazoz::didodevu_ridiriz
