// `pilot questions Lvl_daverod01` lists a Daverod level's questions as its game draws them.
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "pilot/picture_facts.h"
#include "pilot/pilot.h"
#include "story/daverod/derara/ratios.h"
#include "story/daverod/percentages_shooter/percentages.h"
#include "story/daverod/rureve/power_map.h"
#include "texts/text_reader.h"

namespace vorby::daverod {
namespace {

using Questions = std::vector<ListedQuestion>;

/// The egg's ratios, each with the bubbles that come until one carries the missing number.
Questions Derara(const std::string& key, int count, RandomSource& random) {
  using namespace derara;
  Questions questions;
  // One BubbleNumbers serves the whole list, so whatever it remembers carries over from one ratio
  // to the next; it is not reset between questions as the fish are in Percentages.
  BubbleNumbers bubbles;
  for (int i = 0; i < count; ++i) {
    const RatioQuestion question = NewRatioQuestion(random);
    std::vector<std::string> options;
    // Starting from -1, which no ratio has as its missing number, makes at least one bubble come.
    // The loop ends only when Next gives the answer.
    for (int number = -1; number != question.answer();) {
      number = bubbles.Next(question.answer(), random);
      const std::string shown = std::to_string(number);
      // A number that comes twice is listed once. The answer's first appearance ends the loop, so
      // it is never dropped here and stays the last option, which the questions test relies on.
      if (std::find(options.begin(), options.end(), shown) == options.end()) options.push_back(shown);
    }
    questions.push_back({key, 1, question.text(), options, std::to_string(question.answer())});
  }
  return questions;
}

/// Each building's windows: the fractions stay in their rows, and the decimal and percentage that match each are
/// swapped beside it.
Questions Rureve(const std::string& key, int count, RandomSource& random) {
  using namespace rureve;
  // Loaded once for the whole list, so that successive buildings work through the same fractions
  // instead of each starting from a fresh sheet.
  std::vector<Fraction> fractions = LoadFractions();
  Questions questions;
  for (int building = 0; building < count; ++building) {
    const Page page = BuildingPage(fractions, building, random);
    std::vector<std::string> columns, rows;
    // The texts are gathered in the order of the Column values, because the question below takes
    // columns[0], [1] and [2] as fractions, decimals and percentages.
    for (int column = 0; column < kColumnCount; ++column) {
      std::vector<std::string> windows;
      for (const Fraction fraction : page[column]) windows.push_back(WindowText(fraction, static_cast<Column>(column)));
      columns.push_back(fmt::format("{}", fmt::join(windows, ", ")));
    }
    // The answer is built from the fraction column alone: each decimal and percentage is written
    // from the row's own fraction, not read from the page's other columns, whose order has been
    // mixed.
    for (const Fraction fraction : page[kFractionColumn]) {
      rows.push_back(fmt::format("{}/{} = {} = {}", fraction.numerator, fraction.denominator,
                                 WindowText(fraction, kDecimalColumn), WindowText(fraction, kPercentageColumn)));
    }
    // A fraction window's text carries markup, so "<frac=1/4>" is cut down to "1/4" for the
    // listing. The questions test finds each column by its label and ends it at ";" or "]", so
    // that punctuation must stay. The options are empty because windows are matched, not chosen
    // from.
    questions.push_back({key,
                         1,
                         OwnText("Match every row, then tap Turn On.") + " " +
                             PictureFacts("[a building's windows, top row first: fractions {}; decimals {}; "
                                          "percentages {}]",
                                          Replace(Replace(columns[0], "<frac=", ""), ">", ""), columns[1], columns[2]),
                         {},
                         fmt::format("{}", fmt::join(rows, "; "))});
  }
  return questions;
}

/// Each question with the fish that leap past until one carries its answer.
Questions Percentages(const std::string& key, int count, RandomSource& random) {
  using namespace percentages_shooter;
  Questions questions;
  FishNumbers fish;
  for (int i = 0; i < count; ++i) {
    // The first argument stands in for the player's score, which chooses the percentage. Question
    // 0 is drawn at 0 points and question 7 at 700, so a longer list reaches the later percentages
    // too.
    const PercentageQuestion question = GenerateQuestion(i * 100, random);
    fish.Reset();
    std::vector<std::string> options;
    // Numbers are compared in hundredths, as integers, so no rounding can keep the loop from
    // ending. Repeated fish stay in the list, unlike repeated bubbles in Derara.
    for (int number = -1; number != question.hundredths();) {
      number = fish.Next(question, random);
      options.push_back(FishText(number));
    }
    questions.push_back({key, 1, question.text(), options, FishText(question.hundredths())});
  }
  return questions;
}

// Each function writes the key it is given into its questions, and the questions test expects that
// key to equal the level's id.
const PlanetQuestions kLevels{
    "Lvl_daverod", "Daverod", {{"Lvl_daverod01", Derara}, {"Lvl_daverod02", Rureve}, {"Lvl_daverod03", Percentages}}};

}  // namespace
}  // namespace vorby::daverod
