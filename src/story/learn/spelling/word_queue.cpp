/*
 * Deals a round's words at random through three lists of indices: waiting, in play and answered
 * wrongly. Restart must fill them before the first Draw; Settle then records each answer, and
 * CheckForQuestions refills the words in play when they run out. The free functions choose words
 * and prepare their spellings and letters.
 */
#include "story/learn/spelling/word_queue.h"

#include <algorithm>
#include <numeric>
#include <string_view>

namespace vorby::learn::spelling {
namespace {

constexpr int kWordsInPlay = 3;
constexpr int kMostRetries = 5;

}  // namespace

// Only total_ survives the assignment, so the score and the retries begin at zero again.
void WordQueue::Restart(RandomSource& random) {
  *this = WordQueue(total_);
  questionBank_.resize(total_);
  std::iota(questionBank_.begin(), questionBank_.end(), 0);
  BringIn(kWordsInPlay, random);
}

void WordQueue::BringIn(int count, RandomSource& random) {
  for (; count > 0 && !questionBank_.empty(); --count) currentQuestions_.push_back(random.Take(questionBank_));
}

int WordQueue::Draw(RandomSource& random) { return random.Take(currentQuestions_); }

void WordQueue::Settle(int word, bool correct, bool replace, RandomSource& random) {
  if (correct) {
    ++correct_;
  } else {
    incorrectQuestions_.push_back(word);
  }
  if (replace) BringIn(1, random);
}

bool WordQueue::CheckForQuestions(RandomSource& random) {
  if (!currentQuestions_.empty()) return true;
  // An attempt is counted only when there are wrong words to bring back; the sixth is refused.
  if (incorrectQuestions_.empty() || ++attempts_ > kMostRetries) return false;
  questionBank_.insert(questionBank_.end(), incorrectQuestions_.begin(), incorrectQuestions_.end());
  incorrectQuestions_.clear();
  BringIn(kWordsInPlay, random);
  return true;
}

std::string NoNaughtyWordsString(std::string input) {
  constexpr std::string_view kVowels = "aeiou";
  // Stable, so both groups keep their own order: "planet" becomes "plntae".
  std::stable_partition(input.begin(), input.end(), [&](char letter) { return kVowels.find(letter) == kVowels.npos; });
  return input;
}

std::vector<words::SpellingWord> ChooseWords(std::vector<words::SpellingWord> rows, RandomSource& random) {
  constexpr size_t kMostWords = 14;
  random.Shuffle(rows);
  rows.resize(std::min(rows.size(), kMostWords));
  return rows;
}

std::vector<std::string> DealSpellings(const words::SpellingWord& word, int count, RandomSource& random) {
  std::vector<std::string> spellings = word.misspellings, dealt;
  spellings.push_back(word.word);
  // Each pick leaves the list, so three misspellings and the word are enough for a count of four.
  for (int i = 0; i < count; ++i) dealt.push_back(random.Take(spellings));
  return dealt;
}

}  // namespace vorby::learn::spelling
