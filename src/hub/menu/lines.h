// The language lines of the app menu, in content/texts/English/26.tsv.
#pragma once

namespace vorby::menu::line {

inline constexpr int kRatingFirst = 2601;
inline constexpr int kLevelTooHigh = 2602;
inline constexpr int kLevelTooLow = 2603;
inline constexpr int kLevelNotLearnt = 2604;

}  // namespace vorby::menu::line
