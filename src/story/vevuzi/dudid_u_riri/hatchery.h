// The counting of Dudid U Riri: the numbers on each set of eggs, and how long an egg stays up.
#pragma once

#include <array>
#include <string>

namespace vorby::vevuzi::dudid_u_riri {

/// Eggs in a set while counting in multiples, right eggs hatched on each multiple, and the right egg's place in a set.
inline constexpr int kEggsPerSet = 3, kRightPerMultiple = 10, kRightEgg = 1;
/// The paragraphs of both hatcheries' tables that make the clue: "These dinosaurs number their eggs in multiples of
/// ?.", and the multiples' names, four, eight, fifty and one hundred, that stand for its "?".
inline constexpr int kClueTemplate = 56, kFirstNameParagraph = 57;

/// The numbers on a set's eggs by their place in it, once `hatched` right eggs of this multiple have hatched: one
/// below the next multiple, the multiple itself, one above.
std::array<int, kEggsPerSet> EggNumbers(int multiple, int hatched);

/// The count so far of a multiple, once `hatched` right eggs of it have hatched, so that the next number has something
/// to follow on from: from 0, its last four numbers and a "?" for the next, as "8, 12, 16, 20, ?"; no "?" once the
/// multiple is done.
std::string CountedSoFar(int multiple, int hatched);

/// The seconds that an egg stays up at this score, for the set about to be laid out; it rises and sinks in half of
/// that each. Eggs that carry a question's answers stay up longer, for there is more to read.
float EggSeconds(int score, bool carriesAnswers);

}  // namespace vorby::vevuzi::dudid_u_riri
