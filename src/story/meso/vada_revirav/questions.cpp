#include "story/meso/vada_revirav/questions.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/strings.h"
#include "texts/text_reader.h"

namespace vorby::meso::vada_revirav {
namespace {

using story::NumberProblem;

/// The paragraphs of the level's text table.
enum Text { kOneSet = 18, kSeveralSets };
/// Below this score everything is multiplied by 2.
constexpr int kHarderScore = 500;
constexpr int kMostRightForProducts = 2;

NumberProblem Product(int mostMultiplier, RandomSource& random) {
  const int multiplier = random.Between(2, mostMultiplier), number = random.Between(11, 49);
  return {fmt::format("{} × {}", multiplier, number), multiplier * number};
}

std::string Filled(Text pattern, std::initializer_list<std::pair<const char*, int>> numbers) {
  std::string text = TableText(kTextTable, 0, pattern);
  for (const auto& [letter, number] : numbers) text = Replace(text, letter, std::to_string(number));
  return text;
}

NumberProblem Sets(int mostMultiplier, RandomSource& random) {
  const int objects = random.Between(2, 9);
  while (true) {
    const int sets = random.Between(1, 9), wanted = random.Between(2, mostMultiplier);
    if (objects % sets != 0 || sets == wanted || sets == objects) continue;
    return {sets == 1 ? Filled(kOneSet, {{"X", objects}, {"Y", wanted}})
                      : Filled(kSeveralSets, {{"A", sets}, {"B", objects}, {"C", wanted}}),
            objects / sets * wanted};
  }
}

/// `like` with one digit changed, and none of the numbers in `used`.
int WrongAnswer(int like, const std::vector<int>& used, RandomSource& random) {
  while (true) {
    std::string digits = std::to_string(like);
    const int place = random.Index(digits);
    digits[place] = static_cast<char>('0' + random.Between(1, 9));
    const int number = std::stoi(digits);
    if (std::count(used.begin(), used.end(), number) == 0) return number;
  }
}

}  // namespace

NumberProblem GenerateQuestion(int score, int correct, RandomSource& random) {
  const int mostMultiplier = score >= kHarderScore ? 9 : 2;
  const bool product = random.Chance() && correct <= kMostRightForProducts;
  NumberProblem problem = product ? Product(mostMultiplier, random) : Sets(mostMultiplier, random);

  // Two are made from the first wrong number, so that the answer is not the one that all the others resemble.
  std::vector<int> used{problem.answer};
  for (int like : {0, 1, 1, 0}) used.push_back(WrongAnswer(used[like], used, random));
  problem.wrong.assign(used.begin() + 1, used.end());
  random.Take(problem.wrong);
  return problem;
}

}  // namespace vorby::meso::vada_revirav
