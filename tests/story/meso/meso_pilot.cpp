// `pilot questions Lvl_m01` lists a Meso level's questions as its game draws them, for a child who answers each one
// right. Where the answer lies in a picture (gems, wheels, tiles), the text ends with what the picture shows, in
// brackets, drawn from the same numbers.
#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "pilot/picture_facts.h"
#include "pilot/pilot.h"
#include "story/meso/calendar_clicker/questions.h"
#include "story/meso/combination_challenge/questions.h"
#include "story/meso/common/written_method.h"
#include "story/meso/crystal_calculations/factor_pairs.h"
#include "story/meso/dadazer_evirez/puzzles.h"
#include "story/meso/daring_descent/questions.h"
#include "story/meso/dividing_wall/questions.h"
#include "story/meso/gem_generator/controller.h"
#include "story/meso/rudevo_duzo/questions.h"
#include "story/meso/slithery_snake/questions.h"
#include "story/meso/symbol_swapper/rules.h"
#include "story/meso/vada_revirav/questions.h"
#include "texts/text_reader.h"
#include "topics/common/question.h"

namespace vorby::meso {
namespace {

using Questions = std::vector<ListedQuestion>;

/// One line of the text, as a label shows it.
std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

Questions Each(int count, const std::function<ListedQuestion()>& ask) {
  Questions questions;
  for (int i = 0; i < count; ++i) questions.push_back(ask());
  return questions;
}

std::string Numbers(const std::vector<int>& numbers) {
  std::vector<std::string> words;
  for (const int number : numbers) words.push_back(std::to_string(number));
  return Join(words, ", ");
}

std::vector<std::string> Options(const story::NumberProblem& problem, RandomSource& random) {
  std::vector<std::string> options{std::to_string(problem.answer)};
  for (const int wrong : problem.wrong) options.push_back(std::to_string(wrong));
  random.Shuffle(options);
  return options;
}

/// Three factor pairs of the number to wire up, each gem of the left column to one of the right.
Questions CrystalCalculations(const std::string& key, int count, RandomSource& random) {
  using namespace crystal_calculations;
  constexpr int kPointsPerPair = 30;
  int score = 0;
  return Each(count, [&] {
    const int total = DrawTotal(score, random);
    const std::vector<int> slots = DealSlots(total, random);
    const std::vector<int> left(slots.begin(), slots.begin() + kSlotsPerColumn),
        right(slots.begin() + kSlotsPerColumn, slots.end());
    std::vector<std::string> pairs;
    for (const int a : left) {
      for (const int b : right) {
        if (a * b == total) pairs.push_back(fmt::format("{} × {}", a, b));
      }
    }
    score += kPointsPerPair * kPairsToFind;
    return ListedQuestion{
        key,
        1,
        // The question line names its number as 20.
        Replace(TableLine("Meso/ElectricGems", crystal_calculations::kQuestion), "20", std::to_string(total)) + " " +
            PictureFacts("[gems on the left: {}; on the right: {}]", Numbers(left), Numbers(right)),
        {},
        Join(pairs, ", ")};
  });
}

std::string MethodName(const WrittenCalculation& calculation) {
  if (calculation.divides) return "a division fact";
  if (calculation.top < 10) return "a table fact";
  const auto has = [&](WrittenStep::Kind kind) {
    return std::any_of(calculation.steps.begin(), calculation.steps.end(),
                       [kind](const WrittenStep& step) { return step.kind == kind; });
  };
  if (has(WrittenStep::Kind::WithoutCarry)) return "the short method";
  if (has(WrittenStep::Kind::Part)) return "the expanded method";
  return "the compact method";
}

/// A calculation written out on the sheet; the answer is its last row.
Questions WrittenMethods(WrittenCalculation (*draw)(int, RandomSource&), int points, const std::string& key, int count,
                         RandomSource& random) {
  int score = 0;
  return Each(count, [&] {
    const WrittenCalculation calculation = draw(score, random);
    score += points;
    return ListedQuestion{key,
                          1,
                          fmt::format("{} {} {} ", calculation.top, calculation.divides ? "÷" : "×", calculation.by) +
                              PictureFacts("[written out by " + MethodName(calculation) + "]"),
                          {},
                          std::to_string(calculation.steps.back().value)};
  });
}

/// A word problem on the temple door; the pictures of its two things stand beside it.
Questions DadazerEvirez(const std::string& key, int count, RandomSource& random) {
  return Each(count, [&] {
    const dadazer_evirez::Puzzle puzzle = dadazer_evirez::GenQuestion(random);
    return ListedQuestion{
        key,
        1,
        OneLine(puzzle.text) + " " + PictureFacts("[pictures of {} and {}]", puzzle.holderPicture, puzzle.itemPicture),
        {},
        std::to_string(puzzle.answer)};
  });
}

/// A lock whose wheels are turned until the outside number times, or divided by, the inside one makes the target.
/// Each new target differs from the last one's, as the lock draws them.
Questions WheelLock(const std::function<LockQuestion(bool divides)>& draw, const std::vector<int>& inside, bool typed,
                    const std::string& key, int count, RandomSource& random) {
  LockQuestion last;
  bool divides = false;
  return Each(count, [&] {
    LockQuestion asked = last;
    while (asked.target == last.target) asked = draw(divides);
    last = asked;
    divides = random.Chance();
    const char* sign = asked.divides ? "÷" : "×";
    if (typed) {
      return asked.divides ? ListedQuestion{key,
                                            1,
                                            fmt::format("{} ÷ {} = ?", asked.outside, asked.inside),
                                            {},
                                            std::to_string(asked.target)}
                           : ListedQuestion{key,
                                            1,
                                            fmt::format("{} × ? = {}", asked.inside, asked.target),
                                            {},
                                            std::to_string(asked.outside)};
    }
    std::vector<int> outside = asked.face;
    std::vector<std::string> pairs;
    for (const int o : outside) {
      for (const int i : inside) {
        const std::string pair = fmt::format("{} {} {}", o, sign, i);
        if (asked.SolvedBy(o, i) && std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) pairs.push_back(pair);
      }
    }
    return ListedQuestion{key,
                          1,
                          fmt::format("{} ", asked.target) +
                              PictureFacts(asked.divides ? "[the outside wheel: {}; divided by the inside wheel: {}]"
                                                         : "[the outside wheel: {}; times the inside wheel: {}]",
                                           Numbers(outside), Numbers(inside)),
                          {},
                          Join(pairs, " or ")};
  });
}

Questions CalendarClicker(bool typed, const std::string& key, int count, RandomSource& random) {
  using namespace calendar_clicker;
  return WheelLock(
      [&](bool divides) {
        LockQuestion asked = divides ? DrawDivision(random) : DrawProduct(kOutsideNumbers, kInsideNumbers, random);
        if (!divides) asked.face = kOutsideNumbers;
        return asked;
      },
      kInsideNumbers, typed, key, count, random);
}

Questions CombinationChallenge(const std::string& key, int count, RandomSource& random) {
  using namespace combination_challenge;
  std::vector<int> face = kFirstDivisionFace;
  return WheelLock(
      [&](bool divides) {
        LockQuestion asked =
            divides ? DrawDivision(face, random) : DrawProduct(kOutsideNumbers, kInsideNumbers, random);
        if (divides) face = asked.face;
        if (!divides) asked.face = kOutsideNumbers;
        return asked;
      },
      kInsideNumbers, false, key, count, random);
}

/// The numbers on the apples, or on the altars, of which one is right.
Questions NumberProblems(const std::function<story::NumberProblem()>& draw, const std::string& key, int count,
                         RandomSource& random) {
  return Each(count, [&] {
    const story::NumberProblem problem = draw();
    return ListedQuestion{key, 1, OneLine(problem.text), Options(problem, random), std::to_string(problem.answer)};
  });
}

/// The factors in the tray, each dropped on the pillar of the number it divides, or on the middle one for both.
Questions GemGenerator(const std::string& key, int count, RandomSource& random) {
  using namespace gem_generator;
  return Each(count, [&] {
    const Round round = NewRound(random);
    // The pillars' signs, left to right.
    const std::vector<std::string> signs{topics::PlainText(Only(round.left)), OwnText("both"),
                                         topics::PlainText(Only(round.right))};
    std::vector<std::string> placed;
    for (const int gem : round.gems) {
      const Pillar pillar = PillarFor(gem, round.left, round.right);
      placed.push_back(fmt::format("{}: {}", gem, signs[static_cast<int>(pillar)]));
    }
    return ListedQuestion{
        key, 1,
        OwnText("Drag each gem to its pillar.") + " " +
            PictureFacts("[pillars {} and {}; gems in the tray: {}]", round.left, round.right, Numbers(round.gems)),
        signs, Join(placed, ", ")};
  });
}

/// The question over the ledge, and its three answers on the plates from left to right.
Questions DaringDescent(const std::string& key, int count, RandomSource& random) {
  std::vector<daring_descent::DDQuestions> deck;
  return Each(count, [&] {
    const daring_descent::DealtQuestion dealt = daring_descent::DealQuestion(deck, random);
    const daring_descent::ShownQuestion shown = daring_descent::Shown(dealt);
    return ListedQuestion{
        key, 1, shown.question, {shown.plates.begin(), shown.plates.end()}, shown.plates[dealt.lanes[0]]};
  });
}

/// The division over the wall, whose quotient is written with the digits of broken bricks.
Questions DividingWall(const std::string& key, int count, RandomSource& random) {
  std::vector<dividing_wall::BreakoutQ> deck;
  return Each(count, [&] {
    const dividing_wall::BreakoutQ asked = dividing_wall::DealDivision(deck, random);
    return ListedQuestion{key,
                          1,
                          fmt::format("{} ÷ {} =", asked.bigNumber, asked.smallNumber),
                          {},
                          std::to_string(asked.bigNumber / asked.smallNumber)};
  });
}

const std::map<std::string, LevelQuestions>& Levels() {
  static const std::map<std::string, LevelQuestions> levels{
      {"Lvl_m01", CrystalCalculations},
      {"Lvl_m02",
       [](const std::string& key, int count, RandomSource& random) {
         return WrittenMethods(symbol_swapper::NewQuestion, 50, key, count, random);
       }},
      {"Lvl_m03", DadazerEvirez},
      {"Lvl_m04",
       [](const std::string& key, int count, RandomSource& random) {
         return WrittenMethods(slithery_snake::NewQuestion, 75, key, count, random);
       }},
      {"Lvl_m05", [](const std::string& key, int count,
                     RandomSource& random) { return CalendarClicker(false, key, count, random); }},
      {"Lvl_m05_2", [](const std::string& key, int count,
                       RandomSource& random) { return CalendarClicker(true, key, count, random); }},
      {"Lvl_m06", CombinationChallenge},
      {"Lvl_m07",
       [](const std::string& key, int count, RandomSource& random) {
         return NumberProblems([&] { return rudevo_duzo::GenQuestion(random); }, key, count, random);
       }},
      {"Lvl_m08",
       [](const std::string& key, int count, RandomSource& random) {
         // A right altar is worth 20 points for each of the four still in play; when the last is taken they all
         // come back, and twelve right answers end the game, after which a new one starts.
         constexpr int kAltars = 4, kToWin = 12;
         int score = 0, correct = 0;
         return NumberProblems(
             [&] {
               const story::NumberProblem problem = vada_revirav::GenerateQuestion(score, correct, random);
               score += 20 * (kAltars - correct % kAltars);
               if (++correct == kToWin) score = correct = 0;
               return problem;
             },
             key, count, random);
       }},
      {"Lvl_m10", GemGenerator},
      {"Lvl_m11", DaringDescent},
      {"Lvl_m12", DividingWall},
  };
  return levels;
}

// "Lvl_m" alone would take Mechanus's keys too.
const PlanetQuestions kQuestions("Lvl_m0", "Meso", Levels()), kLaterQuestions("Lvl_m1", "Meso", Levels());

}  // namespace
}  // namespace vorby::meso
