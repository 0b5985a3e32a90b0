// Whether the right option of a question stands out from the wrong ones at a glance, so that a child could pick it
// without working anything out. Any game that offers options can ask it of what it shows.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace vorby {

/// An option as the child reads it.
struct ShownOption {
  std::string text;
  bool right = false;
};

/// What marks the one right option out, when it alone differs from every wrong one in its number of digits, its power
/// of ten, its sign, or its form (a unit, a % or a decimal point) while the wrong ones all agree in it: "only the right
/// option has a %"; or when two wrong options are one answer written twice ("1 + 5" and "5 + 1"), so that the right
/// one is the odd one out. Empty when nothing does, when the question asks about that very difference ("Which is
/// negative?"), or when there are not one right and at least two wrong options to compare.
std::string Giveaway(const std::string& question, const std::vector<ShownOption>& options);

/// The same for a look that tells the answer only when it recurs: the right option alone is round (a multiple of 10,
/// of 100) among wrong ones that are not, or alone in its number of words. 10 among 7, 1 and 11 is chance once; 40
/// among 44, 38 and 32 in most questions of a kind is not. A question about rounding or the most of something asks
/// for a round number.
std::string Telltale(const std::string& question, const std::vector<ShownOption>& options);

/// Telltales counted over the questions of each kind (a topic key, a level).
class Telltales {
 public:
  void Add(const std::string& kind, const std::string& question, const std::vector<ShownOption>& options);
  /// "mult10: in 41 of 47 questions, and of the 41 with one option alone in its look, the right option alone …", for
  /// each kind where the option alone in its look is nearly always the right one (three times in four), and that in
  /// more than a quarter of its questions and more often than chance would give.
  std::vector<std::string> Faults() const;

 private:
  static constexpr int kFewestTold = 3, kShareTold = 4;
  struct Tally {
    int asked = 0, lone = 0, right = 0;
    std::string first;
  };
  std::map<std::string, Tally> tallies_;
};

}  // namespace vorby
