#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"

namespace vorby::heim::snake {

/// The topic keys of one level, in the sheet's order.
struct AdditionGameDifficulty {
  std::vector<std::string> TopicKey;
};

/// The sums that the snake asks, by level: the keys of an additions sheet that need no picture.
/// `topics::addition::MakeSum` turns a key into a sum.
class FFQuestions {
 public:
  /// Column 1 of the sheet is the key and column 3 its level, from 1 to 10.
  explicit FFQuestions(std::string_view sheet = "Vadoriraru/Addition");

  /// Ten levels, the easiest first.
  const std::vector<AdditionGameDifficulty>& iad() const { return iad_; }
  /// Levels count from 0 here. One that is empty or out of range gives a key of the nearest that has any.
  std::string DrawKey(int level, RandomSource& random) const;

 private:
  std::vector<AdditionGameDifficulty> iad_;
};

}  // namespace vorby::heim::snake
