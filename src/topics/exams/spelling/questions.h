// The words of the spelling assessment and of the spelling SATs test.
#pragma once

#include "topics/words/spelling_words.h"

namespace vorby::exams {

struct SpellingAssessmentQuestion {
  int QuestionNo = 0;
  std::string Word;
  /// With "$" for the word.
  std::string ExampleSentence;
  std::string AudioRef, SpecificTopicKey;
};

/// The id names a set, a group and a paper, of which the last two can be left empty to mean any:
/// "FirstHundredSightWords-25Words__PaperD". Empty when there is no such paper.
std::vector<SpellingAssessmentQuestion> SpellingPaper(const std::string& id);

inline constexpr int kSatsLevels = 5;

/// The words of one level of the SATs test. Level 1 has those of years 1 and 2, and each later level one year's.
std::vector<words::SpellingWord> SatsWords(int level);

}  // namespace vorby::exams
