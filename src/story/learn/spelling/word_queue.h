// The spelling learn game's rules that need no scene.
#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "topics/words/spelling_words.h"

namespace vorby::learn::spelling {

/// Works through a round's words, three at a time, and brings the wrong ones back. A word is its place in the list.
class WordQueue {
 public:
  explicit WordQueue(int words = 0) : total_(words) {}

  /// Puts all the words in waiting again.
  void Restart(RandomSource& random);
  /// Takes one of the words in play; it is given back by `Settle`.
  int Draw(RandomSource& random);
  /// With `replace`, a waiting word comes into play in its place.
  void Settle(int word, bool correct, bool replace, RandomSource& random);
  /// Whether the round has another question. When no word is in play it brings back the wrong ones, five times at most.
  bool CheckForQuestions(RandomSource& random);

  int total() const { return total_; }
  int QuestionsCorrect() const { return correct_; }
  int QuestionsRemaining() const { return total_ - correct_; }

 private:
  void BringIn(int count, RandomSource& random);

  int total_;
  int correct_ = 0;
  int attempts_ = 0;
  std::vector<int> currentQuestions_, questionBank_, incorrectQuestions_;
};

/// Up to fourteen of the topic's words, in random order.
std::vector<words::SpellingWord> ChooseWords(std::vector<words::SpellingWord> rows, RandomSource& random);
/// The word and its misspellings in random order, one for each of `count` options.
std::vector<std::string> DealSpellings(const words::SpellingWord& word, int count, RandomSource& random);

/// A word's letters with its small vowels moved to the end. A random jumble could spell something rude.
std::string NoNaughtyWordsString(std::string input);

}  // namespace vorby::learn::spelling
