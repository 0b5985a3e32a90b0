// `pilot questions Lvl_f13` lists a Vodovadi level's questions as the level draws and shows them, each by the game's
// own rules. A fraction is written "3/8" and a mixed number "1 3/8"; the picture that holds the answer, if any, is
// described in brackets.
#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "pilot/picture_facts.h"
#include "pilot/pilot.h"
#include "story/common/monorail.h"
#include "story/vodovadi/beam_bedlum/gems.h"
#include "story/vodovadi/boss_shooter/decimals.h"
#include "story/vodovadi/comparison_scrapyard/boxes.h"
#include "story/vodovadi/core_catastrophe/sums.h"
#include "story/vodovadi/desolate_defender/credits.h"
#include "story/vodovadi/explosive_exercise/store.h"
#include "story/vodovadi/mixing_fuel/tenths.h"
#include "story/vodovadi/moving_metal/fractions.h"
#include "story/vodovadi/power_puzzle/switchboard.h"
#include "story/vodovadi/projected_pipes/pipes.h"
#include "story/vodovadi/radical_refinery/rounding.h"
#include "story/vodovadi/robot_restore/rounding.h"
#include "story/vodovadi/robotic_recycling/fractions.h"
#include "story/vodovadi/scrapping_satellites/decimals.h"
#include "story/vodovadi/selecting_seeds/sums.h"
#include "story/vodovadi/sorting_nuts/nuts.h"
#include "story/vodovadi/space_scavenging/values.h"
#include "story/vodovadi/vezling_invasion/questions.h"
#include "story/vodovadi/waste_filled_waters/barrels.h"
#include "texts/language.h"
#include "texts/number_words.h"
#include "texts/text_reader.h"
#include "texts/units.h"
#include "topics/common/question.h"

namespace vorby::vodovadi {
namespace {

using Questions = std::vector<ListedQuestion>;

std::string Fraction(int top, int bottom) { return fmt::format("{}/{}", top, bottom); }

/// The last line of a card of a game's table, where it names the card's fraction in words.
std::string CardWords(std::string_view table, int paragraph) {
  return Split(TableText(table, 0, paragraph), "\n").back();
}

/// `count` questions, the i-th asked by `ask(i)`.
Questions Each(int count, const std::function<ListedQuestion(int i)>& ask) {
  Questions questions;
  for (int i = 0; i < count; ++i) questions.push_back(ask(i));
  return questions;
}

/// Each piece of metal shows a fraction equal to the unit fraction of one of the bins.
Questions MovingMetal(const std::string& key, int count, RandomSource& random) {
  using namespace moving_metal;
  std::vector<std::string> bins;
  for (int unit = kFirstBin; unit <= kLastBin; ++unit) bins.push_back(Fraction(1, unit));
  return Each(count, [&](int) -> ListedQuestion {
    const MetalFraction piece = EquivalentOf(random.Between(kFirstBin, kLastBin), random);
    constexpr char kTable[] = "Vodovadi/MovingMetal";
    return {key, 1,
            TableLine(kTable, kThisMetalIs) + " " + topics::PlainText(MetalLabel(piece)) + ". " +
                TableLine(kTable, kChooseBinHint),
            bins, Fraction(1, BinOf(piece))};
  });
}

/// A beaker's target as it moves from its first one; the first stage shows it, the second says it.
Questions MixingFuel(const std::string& key, int count, RandomSource& random) {
  using namespace mixing_fuel;
  const bool spoken = key.ends_with("_2");
  int level = FirstTarget(random);
  return Each(count, [&](int) -> ListedQuestion {
    const int from = std::exchange(level, level + TargetChange(level, random));
    // The second stage's beakers say their targets; the first's show them under its heading.
    const std::string asked = spoken ? TableLine("Vodovadi/MixingFuel2", kLeadIn) +
                                           Lower(CardWords("Vodovadi/MixingFuel2", kFirstTenth + level - 1))
                                     : TableLine("Vodovadi/MixingFuel", kTargets) + ": " + Fraction(level, 10);
    return {key, 1, asked + " " + PictureFacts("[beaker filled to {}]", Fraction(from, 10)), {}, Fraction(level, 10)};
  });
}

/// Each puzzle's four nuts, to be stacked from the largest fraction at the bottom to the smallest on top; in the
/// spoken stage each nut says its fraction instead of showing it.
Questions SortingNuts(const std::string& key, int count, RandomSource& random) {
  using namespace sorting_nuts;
  const bool spoken = key.ends_with("_4");
  const std::string lead =
      TableLine(spoken ? "Vodovadi/SortingNuts4" : "Vodovadi/SortingNuts", spoken ? kListen : kGoal);
  return Each(count, [&](int) -> ListedQuestion {
    const Puzzle puzzle = DrawPuzzle(random);
    std::vector<std::string> nuts, order;
    for (const int pick : puzzle.fractions) nuts.push_back(Fraction(kPool[pick].top, kPool[pick].bottom));
    for (auto nut = nuts.rbegin(); nut != nuts.rend(); ++nut) order.push_back(*nut);
    std::vector<std::string> shown = nuts;
    random.Shuffle(shown);
    return {key, 1, lead.substr(0, lead.size() - lead.ends_with(".")) + ": " + Join(shown, ", "), shown,
            Join(order, ", ")};
  });
}

/// The bonus question, whose numbers are drawn as the boxes' are, from a range that widens with the score.
Questions ComparisonScrapyard(const std::string& key, int count, RandomSource& random) {
  using namespace comparison_scrapyard;
  constexpr int kScoreStep = 40;
  NumberRange range;
  return Each(count, [&](int i) -> ListedQuestion {
    range.Widen(kScoreStep * i);
    const auto [first, second] = ComparisonPair(range, random);
    return {key, 1, ShownBoxLabel(first) + " ? " + ShownBoxLabel(second), {">", "<", "="}, Comparison(first, second)};
  });
}

/// The sum on a crate or barrel, whose answer is the value of the bomb that destroys it.
Questions ExplosiveExercise(const std::string& key, int count, RandomSource& random) {
  using namespace explosive_exercise;
  std::vector<std::string> bombs;
  for (const int value : kAnswers) bombs.push_back(std::to_string(value));
  return Each(count, [&](int) -> ListedQuestion {
    const int answer = random.Pick(kAnswers);
    const explosive_exercise::Sum sum = NewSum(answer, random);
    return {key, 1, fmt::format("{} × {} = ?", Fraction(sum.numerator, sum.denominator), sum.whole), bombs,
            std::to_string(answer)};
  });
}

/// The merchant's two questions after each round: the credits now held, and what an upgrade leaves.
Questions DesolateDefender(const std::string& key, int count, RandomSource& random) {
  using namespace desolate_defender;
  constexpr char kTable[] = "Vodovadi/DesolateDefender";
  Hundredths credits = kStartCredits, price = 800;
  return Each(count, [&](int i) -> ListedQuestion {
    if (i % 2 == 0) {
      const Hundredths before = credits;
      credits += random.Between(4, 20) * 50;
      return {
          key, 1, FillAmounts(TableLine(kTable, kCreditsQuestion), before, credits - before), {}, MoneyText(credits)};
    }
    price = NextPrice(price, random);
    if (price >= credits) price = AffordablePrice(credits, random);
    const Hundredths had = std::exchange(credits, credits - price);
    return {key, 1, FillAmounts(TableLine(kTable, kPurchaseQuestion), price, had), {}, MoneyText(credits)};
  });
}

/// The decimal asked for, whose digits lie on the satellites among fillers; the answer is lined up on the bar.
Questions ScrappingSatellites(const std::string& key, int count, RandomSource& random) {
  using namespace scrapping_satellites;
  constexpr int kSatellites = 8;
  std::vector<std::pair<int, int>> asked;
  return Each(count, [&](int) -> ListedQuestion {
    const PoolQuestion question = NewPoolQuestion(asked, random);
    const std::string text = Filled(TableLine("Vodovadi/Pool", question.division  ? kDivisionQuestion
                                                               : question.y == 10 ? kTenthsQuestion
                                                                                  : kHundredthsQuestion),
                                    question, TextReader::getLang());
    std::vector<std::string> satellites;
    for (const int digit : SatelliteLabels(AnswerDigits(question.x, question.y), kSatellites, random)) {
      satellites.push_back(std::to_string(digit));
    }
    return {key,
            1,
            text + " " + PictureFacts("[satellites {}]", Join(satellites, " ")),
            {},
            AnswerText(question.x, question.y)};
  });
}

/// The sum under the cannon, whose answer is a gem's value; the strip below it shows the whole in equal parts.
Questions BeamBedlum(const std::string& key, int count, RandomSource& random) {
  using namespace beam_bedlum;
  return Each(count, [&](int) -> ListedQuestion {
    std::vector<int> dealt;
    const Sum sum = NextSum(StageMap(random.Range(0, kStages)), random, dealt);
    const std::string text =
        fmt::format("{} × {} = ? ", Fraction(sum.numerator, sum.denominator), sum.whole) +
        PictureFacts("[a strip of {} parts with {} dots in each]", sum.denominator, sum.whole / sum.denominator);
    return {key, 1, text, {"1", "2", "3"}, std::to_string(sum.product())};
  });
}

std::vector<std::string> Shuffled(std::vector<std::string> options, RandomSource& random) {
  random.Shuffle(options);
  return options;
}

/// Bridges with two hundredths missing and the fuel stations between them, in turn.
Questions MonorailMania(const std::string& key, int count, RandomSource& random) {
  using namespace story;
  // As the bridges and stations of the level have them.
  constexpr int kRunLength = 7, kLoosePieces = 4, kFuelCans = 4;
  constexpr int kFuelQuestion = 7, kTrackQuestion = 11;  // "Drag the fuel that represents # ÷ 100 to Vorby."
  const auto shown = [](ShownFraction fraction) { return Fraction(fraction.top, fraction.bottom); };
  return Each(count, [&](int i) -> ListedQuestion {
    std::vector<std::string> options;
    if (i % 2 == 0) {
      const HundredthsRun run = NewHundredthsRun(kLoosePieces, random);
      std::vector<std::string> track;
      for (int k = 0; k < kRunLength; ++k) track.push_back(k == 3 || k == 4 ? "?" : Fraction(run.start + k, 100));
      for (const ShownFraction& piece : run.pieces) options.push_back(shown(piece));
      return {key, 1,
              TableText("Vodovadi/MonorailMania", 0, kTrackQuestion) + " " +
                  PictureFacts("[the bridge: {}]", Join(track, ", ")),
              options, Fraction(run.answer1(), 100) + ", " + Fraction(run.answer2(), 100)};
    }
    // The fuel asked for is the energy that the train has lost, which play decides.
    const int asked = random.Between(1, 99);
    options.push_back(Fraction(asked, 100));
    std::vector<ShownFraction> wrongs;
    while (std::ssize(wrongs) < kFuelCans - 1)
      options.push_back(shown(wrongs.emplace_back(WrongFuel(asked, wrongs, random))));
    return {key, 1, Replace(TableText("Vodovadi/MonorailMania", 0, kFuelQuestion), "#", std::to_string(asked)),
            Shuffled(options, random), Fraction(asked, 100)};
  });
}

/// The sum on the card and the three anomalies that fly at the robot; from 400 points a result of a whole or more is
/// written as a mixed number, as the second half of the list has it.
Questions CoreCatastrophe(const std::string& key, int count, RandomSource& random) {
  using namespace core_catastrophe;
  return Each(count, [&](int i) -> ListedQuestion {
    const Sum sum = NewSum(random);
    const bool mixed = 2 * i >= count;
    const auto label = [&](int top) { return topics::PlainText(ResultLabel(top, sum.bottom, mixed)); };
    const std::string text = QuestionText(TableLine("Vodovadi/CoreCatastrophe", kQuestionLead),
                                          fmt::format("{} {} {}", Fraction(sum.top1, sum.bottom),
                                                      sum.subtract ? "−" : "+", Fraction(sum.top2, sum.bottom)));
    return {key, 1, text, Shuffled({label(sum.answer), label(sum.wrong1), label(sum.wrong2)}, random),
            label(sum.answer)};
  });
}

/// The sum at the top and the seeds thrown while it stands, up to the one that carries its answer.
Questions SelectingSeeds(const std::string& key, int count, RandomSource& random) {
  using namespace selecting_seeds;
  const auto shown = [](selecting_seeds::Fraction fraction) { return topics::PlainText(Shown(fraction)); };
  SeedLabels labels;
  return Each(count, [&](int) -> ListedQuestion {
    const SeedQuestion question = NewQuestion(random);
    std::vector<std::string> seeds;
    for (;;) {
      const selecting_seeds::Fraction seed = labels.Next(question.answer, random);
      if (std::find(seeds.begin(), seeds.end(), shown(seed)) == seeds.end()) seeds.push_back(shown(seed));
      if (seed == question.answer) break;
    }
    const std::string text =
        shown(question.first) + (question.subtract ? " − " : " + ") + shown(question.second) + " = ?";
    return {key, 1, text, Shuffled(seeds, random), shown(question.answer)};
  });
}

/// The number to round, answered on the four digit wheels, two before the point and two after.
Questions RobotRestore(const std::string& key, int count, RandomSource& random) {
  using namespace robot_restore;
  return Each(count, [&](int) -> ListedQuestion {
    const Rounding rounding = NewRounding(random);
    // As the shop's panel asks it: "To install this defence you must round 57.07 to the nearest whole number".
    const auto row = [](int paragraph) { return TableText("Vodovadi/RobotRestore", 0, paragraph); };
    constexpr int kQuestionLead = 6, kToWhole = 7, kToOneDecimal = 8;
    const std::string text =
        Replace(row(kQuestionLead), "#", Replace(TwoDecimals(rounding.hundredths), ".", DecimalMark())) +
        row(rounding.toWhole ? kToWhole : kToOneDecimal);
    // Dialled on the wheels, either side of the pupil's decimal mark; to one decimal place the tenths wheel is shown,
    // and 78.0 is written so.
    const std::string answer = rounding.toWhole ? NoNeedlessPlaces(rounding.answer()) : TwoDecimals(rounding.answer());
    return {key, 1, text, {}, NumberMarks(rounding.toWhole ? answer : answer.substr(0, answer.size() - 1))};
  });
}

/// The fraction on each asteroid, and the four beams, of which the one of the same value converts it.
Questions RoboticRecycling(const std::string& key, int count, RandomSource& random) {
  using namespace robotic_recycling;
  std::vector<std::string> beams;
  for (int beam = 0; beam < kBeams; ++beam) beams.push_back(Fraction(1, BeamUnit(beam)));
  return Each(count, [&](int) -> ListedQuestion {
    const AsteroidFraction rock = NewAsteroidFraction(random);
    constexpr char kTable[] = "Vodovadi/RoboticRecycling";
    return {
        key, 1,
        TableLine(kTable, kLeadIn) + " " + Fraction(rock.top, rock.bottom()) + ". " + TableLine(kTable, kFirePrompt),
        beams, Fraction(1, rock.unit)};
  });
}

/// The decimal on each cube that reaches the machine, from a range that widens at 100 points, a cube's worth each.
Questions RadicalRefinery(const std::string& key, int count, RandomSource& random) {
  using namespace radical_refinery;
  return Each(count, [&](int i) -> ListedQuestion {
    const Scrap scrap = NewScrap(kRightPoints * i, random);
    // As the machine's panel asks it, from the level's rows "What is" and "rounded to the nearest whole number?", with
    // the pupil's decimal mark.
    constexpr char kTable[] = "Vodovadi/RefiningScrap";
    const std::string lead = TableText(kTable, 0, 10), number = ScrapLabel(scrap, DecimalMark());
    return {key,
            1,
            (lead.empty() ? "" : lead + " ") + number + " " + TableText(kTable, 0, 11),
            {},
            std::to_string(scrap.answer())};
  });
}

/// The sum over the grid, and the three numerators that its nine answer boxes share.
Questions ProjectedPipes(const std::string& key, int count, RandomSource& random) {
  using namespace projected_pipes;
  std::vector<Sum> pool = QuestionPool();
  return Each(count, [&](int) -> ListedQuestion {
    if (pool.empty()) pool = QuestionPool();
    const Question question = NewQuestion(pool, random);
    const Sum& sum = question.sum;
    std::vector<std::string> boxes;
    for (const int top : question.boxes) {
      if (std::find(boxes.begin(), boxes.end(), Fraction(top, sum.denominator)) == boxes.end())
        boxes.push_back(Fraction(top, sum.denominator));
    }
    const std::string text = fmt::format("{} {} {} = ?", Fraction(sum.first, sum.denominator),
                                         sum.second >= 0 ? "+" : "−", Fraction(std::abs(sum.second), sum.denominator));
    return {key, 1, text, boxes, Fraction(sum.result(), sum.denominator)};
  });
}

/// Each building's switchboard as the game wires it: its three columns, mixed so that no row matches yet.
Questions PowerPuzzle(const std::string& key, int count, RandomSource& random) {
  using namespace power_puzzle;
  constexpr int kBoards = 7, kRows = 3;
  constexpr char kTable[] = "Vodovadi/PowerPuzzle";
  const std::string sign = DecimalMark(), layout = TableText(kTable, 0, kPercentLayout);
  std::vector<power_puzzle::Fraction> pool;
  Boards boards;
  return Each(count, [&](int i) -> ListedQuestion {
    if (i % kBoards == 0) {
      pool.assign(kAmounts.begin(), kAmounts.begin() + kBoards * kRows);
      ShufflePool(pool, random);
      boards = MixedBoards(kBoards * kRows, kRows, random);
    }
    const int board = i % kBoards;
    std::array<std::vector<std::string>, kColumns> shown;
    std::vector<std::string> rows;
    for (int row = board * kRows; row < (board + 1) * kRows; ++row) {
      const auto label = [&](int column) {
        const power_puzzle::Fraction amount = pool[boards.columns[column][row]];
        return column == kFractions  ? Fraction(amount.top, amount.bottom)
               : column == kDecimals ? DecimalLabel(amount, sign)
                                     : PercentLabel(amount, layout, sign);
      };
      for (int column = 0; column < kColumns; ++column) shown[column].push_back(label(column));
      const power_puzzle::Fraction amount = pool[boards.columns[kFractions][row]];
      rows.push_back(Fraction(amount.top, amount.bottom) + " = " + DecimalLabel(amount, sign) + " = " +
                     PercentLabel(amount, layout, sign));
    }
    return {key,
            1,
            TableLine(kTable, kGoal) + " " + TableLine(kTable, kFractionHeading) + ": " +
                Join(shown[kFractions], ", ") + "; " + TableLine(kTable, kDecimalHeading) + ": " +
                Join(shown[kDecimals], ", ") + "; " + TableLine(kTable, kPercentHeading) + ": " +
                Join(shown[kPercentages], ", "),
            {},
            Join(rows, ", ")};
  });
}

/// The question above the formation and the answers on the Vezlings' signs, as the score rises from 0 to 1,200 so that
/// common denominators come in; two fractions over one denominator read "3/6 & 2/6".
Questions VezlingInvasion(const std::string& key, int count, RandomSource& random) {
  using namespace vezling_invasion;
  constexpr int kTopScore = 1200;
  return Each(count, [&](int i) -> ListedQuestion {
    const Question question = NewQuestion(kTopScore * i / std::max(count, 1), kMostDrones, random);
    constexpr char kTable[] = "Vodovadi/VezlingInvasion";
    const std::string sentence = TableLine(kTable, kFactorQuestion + static_cast<int>(question.kind));
    const std::string asked = topics::PlainText(QuestionText(question, sentence));
    std::vector<std::string> options;
    for (const std::string& answer : question.answers) options.push_back(topics::PlainText(answer));
    return {key, 1, asked, Shuffled(options, random), options.front()};
  });
}

/// Each of a game's ten rocks, and the decimals on the carts beside the one that it belongs in.
Questions SpaceScavenging(const std::string& key, int count, RandomSource& random) {
  using namespace space_scavenging;
  constexpr int kCarts = 5;
  std::vector<SpacePercentages> rocks;
  return Each(count, [&](int i) -> ListedQuestion {
    if (i % kRocks == 0) rocks = NewValues(random);
    const SpacePercentages& rock = rocks[i % kRocks];
    std::vector<std::string> options{CartLabel(rock.hundredths())};
    for (const SpacePercentages& other : rocks) {
      const std::string decimal = CartLabel(other.hundredths());
      if (std::ssize(options) < kCarts && std::find(options.begin(), options.end(), decimal) == options.end()) {
        options.push_back(decimal);
      }
    }
    return {key, 1, TableLine("Vodovadi/SpaceScavenging", kValueLead) + " " + topics::PlainText(RockLabel(rock)),
            Shuffled(options, random), options.front()};
  });
}

/// A barrel as it rises, its fraction shown or, in the second stage, said, and the rays that can grab it.
Questions WasteFilledWaters(const std::string& key, int count, RandomSource& random) {
  using namespace waste_filled_waters;
  const bool spoken = key.ends_with("_2");
  const std::vector<std::string> rays{RayLabel(0), RayLabel(1), RayLabel(2)};
  return Each(count, [&](int) -> ListedQuestion {
    const Barrel barrel = NewBarrel(random);
    const std::string fraction = Fraction(barrel.top(), barrel.bottom());
    const std::string asked = spoken ? TableLine("Vodovadi/WasteFilledWaters2", kLeadIn) + " " + fraction + "."
                                     : TableLine("Vodovadi/WasteFilledWaters", kTask) + " " + fraction;
    return {key, 1, asked, rays, rays[barrel.myFraction]};
  });
}

/// Each sum on Vezizodav's ship, harder as the score grows, with the three answers that it fires: two wrong and one
/// right, in the order of its three launchers.
Questions DecimalShowdown(const std::string& key, int count, RandomSource& random) {
  using namespace boss_shooter;
  return Each(count, [&](int i) -> ListedQuestion {
    const DecimalQuestion question = NewDecimalQuestion(i * 50, random);
    std::vector<std::string> fired;
    for (const Thousandths number : FiredAnswers(question, random)) fired.push_back(DecimalText(number));
    return {key, 1, QuestionText(question), fired, DecimalText(question.answer())};
  });
}

const PlanetQuestions kQuestions(
    "Lvl_f", "Vodovadi",
    {
        {"Lvl_f01", MovingMetal},       {"Lvl_f01_2", MovingMetal},       {"Lvl_f01_3", MovingMetal},
        {"Lvl_f01_4", MovingMetal},     {"Lvl_f02", MixingFuel},          {"Lvl_f02_2", MixingFuel},
        {"Lvl_f03", SortingNuts},       {"Lvl_f05", ComparisonScrapyard}, {"Lvl_f08", ExplosiveExercise},
        {"Lvl_f07", WasteFilledWaters}, {"Lvl_f07_2", WasteFilledWaters}, {"Lvl_f09", BeamBedlum},
        {"Lvl_f11", DesolateDefender},  {"Lvl_f12", MonorailMania},       {"Lvl_f13", CoreCatastrophe},
        {"Lvl_f06", RoboticRecycling},  {"Lvl_f10", RadicalRefinery},     {"Lvl_f15", ProjectedPipes},
        {"Lvl_f17", PowerPuzzle},       {"Lvl_f16", SpaceScavenging},     {"Lvl_f18", SelectingSeeds},
        {"Lvl_f20", VezlingInvasion},   {"Lvl_f21", RobotRestore},        {"Lvl_f22", DecimalShowdown},
        {"Lvl_f03_4", SortingNuts},     {"Lvl_f14", ScrappingSatellites}, {"Lvl_f06_4", RoboticRecycling},
    });

}  // namespace
}  // namespace vorby::vodovadi
