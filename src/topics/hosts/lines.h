// The language lines of the topic games, in content/texts/English/1.tsv.
#pragma once

namespace vorby::topics::lines {

/// Each is the first of six, from the weakest result to the strongest.
inline constexpr int kClosingRemarks = 145, kPracticeRemarks = 151;
inline constexpr int kNoRightAnswer = 157;
/// How to play.
inline constexpr int kPracticeHelp = 160, kCountedHelp = 161, kDuelHelp = 162, kRatingHelp = 163, kEndlessHelp = 164,
                     kCatchUpHelp = 165;

}  // namespace vorby::topics::lines
