/*
 * Makes one round's puzzle and puts its clues into words. TheRules draws the graph that fits
 * everything first, reads the clues off its counts, and only then has Decoy build the wrong graphs
 * from those clues. Sentence works on a single clue and fills a template from the text table, so
 * it keeps no state between calls.
 */
#include "story/rurore/following_the_clues/clues.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "texts/text_reader.h"
#include "texts/wording.h"

namespace vorby::rurore::following_the_clues {
namespace {

constexpr int kRuledOutByEachClue = 3;
// Paragraphs 44 to 54 lie between the word for zero and the first animal, so a difference above 10
// would read as an animal's name.
constexpr int kZeroWord = 44, kFirstAnimalWord = 55, kMoreTemplate = 65, kFewerTemplate = 66, kIs = 68, kAre = 69;

std::string Word(int paragraph) { return TableText("Rurore/FilteringGraphs", 0, paragraph); }

/// A graph that fits the clues before number `failed`, and not that one.
GraphObjects Decoy(const std::array<Clue, kClueCount>& clues, int failed, RandomSource& random) {
  GraphObjects graph{random.Pick(kChartKinds), std::vector<int>(kAnimalKinds)};
  for (int& count : graph.cValues) count = random.Between(0, kMostOfAKind);
  int& leader = graph.cValues[clues[0].larger];
  // The clues share one larger animal, and none has a greater difference than the last, so this
  // leader keeps the counts below from falling under zero. With differences 1, 3 and 6, `failed` 2
  // and a leader of 7, the first two smaller counts become 6 and 4, and the third is redrawn while
  // it is 1.
  if (failed > 0) leader = random.Range(clues.back().difference, kMostOfAKind);
  for (int i = 0; i < failed; ++i) graph.cValues[clues[i].smaller] = leader - clues[i].difference;
  while (clues[failed].Fits(graph)) graph.cValues[clues[failed].smaller] = random.Between(0, kMostOfAKind);
  return graph;
}

}  // namespace

Puzzle TheRules(RandomSource& random) {
  constexpr int kLeastCounts[kAnimalKinds] = {8, 5, 2, 0};
  std::array<int, kAnimalKinds> order{0, 1, 2, 3};
  random.Shuffle(order);

  GraphObjects perfect{random.Pick(kChartKinds), std::vector<int>(kAnimalKinds)};
  int limit = kMostOfAKind + 1;
  // Each count is the upper end for the next draw. The lower ends fall as well, so there is always
  // room: a first count of 8 still leaves the second a range from 5.
  for (int rank = 0; rank < kAnimalKinds; ++rank) {
    limit = perfect.cValues[order[rank]] = random.Range(kLeastCounts[rank], limit);
  }

  Puzzle puzzle{.allGraphs = {perfect}};
  for (int i = 0; i < kClueCount; ++i) {
    const int larger = order[0], smaller = order[i + 1];
    puzzle.clues[i] = {larger, smaller, perfect.cValues[larger] - perfect.cValues[smaller], i == 1};
  }
  // The remainder deals the clues out in turn, three decoys to each. With the perfect graph that
  // makes piles of 10, 7 and 4 for the three clues.
  for (int i = 0; i < kClueCount * kRuledOutByEachClue; ++i) {
    puzzle.allGraphs.push_back(Decoy(puzzle.clues, i % kClueCount, random));
  }
  random.Shuffle(puzzle.allGraphs);
  return puzzle;
}

std::string Sentence(const Clue& clue) {
  const bool one = clue.difference == 1;
  std::string subject = Word(kFirstAnimalWord + (clue.saysFewer ? clue.smaller : clue.larger));
  // Only English makes a singular by dropping a letter; the other languages' sentences need none.
  if (one && TextReader::getLang() == kEnglish) subject = WithoutLastCharacter(subject);

  std::string text = Word(clue.saysFewer ? kFewerTemplate : kMoreTemplate);
  text = Replace(text, "%", Word(kZeroWord + clue.difference));
  text = Replace(text, "^", subject);
  text = Replace(text, "&", Word(kFirstAnimalWord + (clue.saysFewer ? clue.larger : clue.smaller)));
  // A language with no word for "is" (Russian) leaves the verb out and begins with the animal.
  return FirstCharToUpper(WithElidedVowels(TextReader::getLang(), Replace(text, "#", Word(one ? kIs : kAre))));
}

}  // namespace vorby::rurore::following_the_clues
