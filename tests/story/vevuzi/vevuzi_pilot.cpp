// `pilot questions Lvl_pr06_2` lists the place-value sheet's questions as the Vevuzi games that ask from it show them:
// each level in turn, a row drawn from it. The games that make their own questions list them in the same way.
#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "pilot/picture_facts.h"
#include "pilot/pilot.h"
#include "story/common/spoken_number.h"
#include "story/vevuzi/common/place_value_sheet.h"
#include "story/vevuzi/dadiro_vorov/temperature.h"
#include "story/vevuzi/deda_rezuruvu/controller.h"
#include "story/vevuzi/dino_dash/bridges.h"
#include "story/vevuzi/diruro_zevez/counting.h"
#include "story/vevuzi/dudid_u_riri/hatchery.h"
#include "story/vevuzi/prehistoric_panic/controller.h"
#include "story/vevuzi/rar_ovurireveza/ordering.h"
#include "story/vevuzi/rivadoza_zevo/eggs.h"
#include "story/vevuzi/rovove_daverir/controller.h"
#include "story/vevuzi/rovove_daverir/place_values.h"
#include "story/vevuzi/rudodo_rado/controller.h"
#include "story/vevuzi/rudodo_rado/sticks.h"
#include "story/vevuzi/varizud_evo/paintings.h"
#include "story/vevuzi/vezidi_verud/kitchen.h"
#include "story/vevuzi/volcano_shapes/shapes.h"
#include "story/vevuzi/voruruzo_dezar/maze.h"
#include "story/vevuzi/zadizida_vazazav/controller.h"
#include "texts/text_reader.h"
#include "texts/units.h"
#include "topics/common/question.h"

namespace vorby::vevuzi {
namespace {

/// The levels that can ask from the sheet.
const std::vector<std::string> kSheetLevelKeys{"Lvl_pr01_2", "Lvl_pr06_2", "Lvl_pr07_2", "Lvl_pr10_2", "Lvl_pr13_2"};
constexpr int kMostShown = 4;

/// Dozuzadezur Idozu's birds, at scores from the start to the widest numbers, as their questions read.
std::vector<ListedQuestion> RoundingQuestions(int count) {
  constexpr int kScores[] = {0, 150, 300, 450};
  constexpr const char* kUnits[] = {"ten", "hundred", "thousand"};
  std::vector<ListedQuestion> questions;
  prehistoric_panic::Unit unit = prehistoric_panic::Unit::Tens;
  for (int i = 0; std::ssize(questions) < count; ++i) {
    const int score = kScores[i % std::size(kScores)];
    const prehistoric_panic::BirdNumber bird = prehistoric_panic::DrawBirdNumber(score, true, unit, Random());
    unit = bird.unit;
    questions.push_back({.key = kUnits[static_cast<int>(bird.unit)],
                         .level = score,
                         .text = prehistoric_panic::RoundingQuestion(prehistoric_panic::kTable, bird),
                         .answer = std::to_string(bird.closest)});
  }
  return questions;
}

/// A bridge of Duraruv Ivizaviz as a question: its numbers with the gaps, the loose pieces, and the two that fit.
ListedQuestion BridgeQuestion(const dino_dash::Bridge& bridge, std::string key, int level) {
  std::vector<std::string> options;
  for (const int piece : bridge.pieces) options.push_back(WholeNumber(piece));
  return {.key = std::move(key),
          .level = level,
          .text = fmt::format("{}; {}; ?; ?; {}", WholeNumber(bridge.run[0]), WholeNumber(bridge.run[1]),
                              WholeNumber(bridge.run[4])),
          .options = options,
          .answer = WholeNumber(bridge.answer1()) + " / " + WholeNumber(bridge.answer2())};
}

/// Duraruv Ivizaviz's own questions: an ordering bridge at each score band in turn, and a village's place of a digit.
std::vector<ListedQuestion> DinoDashQuestions(int count) {
  constexpr int kBandScores[] = {0, 250, 350, 450, 550};
  // The village's greeting and its buttons' names of the places, from the ones up.
  constexpr char kTable[] = "Vevuzi/DinoDash";
  std::vector<std::string> places;
  for (int place = 0; place < dino_dash::kPlaces; ++place)
    places.push_back(TableText(kTable, 0, dino_dash::kFirstPlace + place));
  std::vector<ListedQuestion> questions;
  for (int i = 0; std::ssize(questions) < count; ++i) {
    if (i % 2 == 0) {
      const int score = kBandScores[(i / 2) % std::size(kBandScores)];
      questions.push_back(BridgeQuestion(dino_dash::OrderingBridge(score, 4, Random()), "ordering", score));
      continue;
    }
    const int number = dino_dash::VillageNumber(Random());
    std::vector<int> asked;
    const int digit = dino_dash::NewDigit(number, asked, Random());
    const int place = dino_dash::PlaceOf(number, digit);
    std::vector<std::string> options;
    for (const int choice : dino_dash::PlaceChoices(place, kMostShown, Random())) options.push_back(places[choice]);
    questions.push_back(
        {.key = "place",
         .level = 0,
         .text = TableText(kTable, 0, dino_dash::kGreeting) + " " + dino_dash::Highlighted(number, digit),
         .options = options,
         .answer = places[place]});
  }
  return questions;
}

/// Dudid U Riri's first stage and Vivezuri Doza, under `key`: each set of eggs, of which the one with the next multiple
/// hatches.
std::vector<ListedQuestion> HatcheryQuestions(const std::string& key, int count) {
  using namespace dudid_u_riri;
  std::vector<ListedQuestion> questions;
  const std::string table = key == "Lvl_pr03" ? "Vevuzi/VivezuriDoza" : "Vevuzi/DudidURiri";
  const int multiples[] = {4, 8, 50, 100};
  while (std::ssize(questions) < count) {
    for (int named = 0; named < std::ssize(multiples); ++named) {
      const int multiple = multiples[named];
      for (int hatched = 0; hatched < kRightPerMultiple && std::ssize(questions) < count; ++hatched) {
        std::vector<std::string> eggs;
        for (const int number : EggNumbers(multiple, hatched)) eggs.push_back(std::to_string(number));
        questions.push_back(
            {.key = key,
             .level = 1,
             .text = Replace(TableText(table, 0, kClueTemplate), "?", TableText(table, 0, kFirstNameParagraph + named)),
             .options = eggs,
             .answer = eggs[kRightEgg]});
      }
    }
  }
  return questions;
}

/// Varizud Evo's paintings in the cave's order: a number line, a count of paintings worth 1, 10 and 100 (listed by
/// their worths, an empty slot as "-"), and a number to paint.
std::vector<ListedQuestion> PaintingQuestions(int count) {
  using namespace varizud_evo;
  constexpr char kTable[] = "Vevuzi/VarizudEvo";
  std::vector<ListedQuestion> questions;
  for (int i = 0; std::ssize(questions) < count; ++i) {
    if (i % 3 == 0) {
      const int number = NewLineNumber(Random());
      questions.push_back({.key = "line",
                           .level = 1,
                           .text = Replace(TableText(kTable, 0, kLinePrompt), "NumX", std::to_string(number)),
                           .answer = std::to_string(number)});
    } else if (i % 3 == 1) {
      const Slots slots = NewSlots(Random());
      std::vector<std::string> shown;
      for (const Worth slot : slots) shown.push_back(slot == Worth::None ? "-" : std::to_string(ValueOf(slot)));
      questions.push_back({.key = "count",
                           .level = 1,
                           .text = TableText(kTable, 0, kCountPrompt) + " " + Join(shown, " "),
                           .answer = std::to_string(Total(slots))});
    } else {
      const int number = NewPaintNumber(Random());
      questions.push_back({.key = "paint",
                           .level = 1,
                           .text = Replace(TableText(kTable, 0, kPaintPrompt), "xNum", std::to_string(number)),
                           .answer = std::to_string(number)});
    }
  }
  return questions;
}

/// Zadizida Vazazav's blocks of ice, up and down by turns, with two answers and then three as the score grows; in the
/// second stage the number is heard, as its words, and there are always three.
std::vector<ListedQuestion> IceQuestions(int count, bool listening) {
  using namespace zadizida_vazazav;
  std::vector<ListedQuestion> questions;
  for (int i = 0; std::ssize(questions) < count; ++i) {
    const int score = i % 4 < 2 ? 0 : kTwoButtonsUpTo + 1;
    const Obstacle obstacle = NewObstacle(i % 2 == 0, Random());
    const Buttons buttons = NewButtons(obstacle, ButtonCount(score, listening), Random());
    std::vector<std::string> options;
    for (const int number : buttons.numbers) options.push_back(WholeNumber(number));
    questions.push_back(
        {.key = obstacle.high ? "up" : "down",
         .level = score,
         .text = zadizida_vazazav::QuestionOf(zadizida_vazazav::kTable, obstacle, listening) +
                 (listening ? " " + PictureFacts("[heard: {}]",
                                                 story::SpokenNumberText(obstacle.number, TextReader::getLang()))
                            : ""),
         .options = options,
         .answer = options[buttons.right]});
  }
  return questions;
}

/// Rovove Daverir's requests, each made from a pen of three to five babies, every one of which that answers it right.
std::vector<ListedQuestion> NurseryQuestions(int count) {
  using namespace rovove_daverir;
  std::vector<ListedQuestion> questions;
  for (int i = 0; std::ssize(questions) < count; ++i) {
    std::vector<int> pen;
    for (int baby = 0; baby < 3 + i % 3; ++baby) pen.push_back(NewDinoNumber(pen, Random()));
    const Request request = DrawRequest(pen, Random());
    std::vector<std::string> options, right;
    for (const int number : pen) {
      options.push_back(WholeNumber(number));
      if (Answers(number, request)) right.push_back(options.back());
    }
    questions.push_back({.key = "place",
                         .level = static_cast<int>(pen.size()),
                         .text = RequestText(request),
                         .options = options,
                         .answer = Join(right, " or ")});
  }
  return questions;
}

/// Diruro Zevez's crossings: the count back with a gap, and the row's five numbers, of which one fills it.
std::vector<ListedQuestion> CrossingQuestions(int count) {
  using namespace diruro_zevez;
  constexpr int kSteps[] = {2, 3, 4, 5, 10, 25};
  std::vector<ListedQuestion> questions;
  while (std::ssize(questions) < count) {
    const Crossing crossing = NewCrossing({std::begin(kSteps), std::end(kSteps)}, Random());
    std::vector<std::string> options;
    for (const int number : crossing.blocks[0]) options.push_back(std::to_string(number));
    questions.push_back({.key = std::to_string(crossing.step),
                         .level = 1,
                         .text = TableText("Vevuzi/DiruroZevez", 0, 6) + " " +
                                 PictureFacts("[the count back: {}, ?, {}]", crossing.signs[0], crossing.signs[1]),
                         .options = options,
                         .answer = std::to_string(crossing.right[0])});
  }
  return questions;
}

/// Volcano Shapes' pairs of gates, one regular and one not, in either order, and the one that the sign asks for.
std::vector<ListedQuestion> VolcanoQuestions(int count) {
  using namespace volcano_shapes;
  std::vector<ListedQuestion> questions;
  while (std::ssize(questions) < count) {
    const std::string regular = PictureFacts("[a regular shape of {} sides]", Random().Between(3, 2 + kRegularKinds));
    const std::string irregular =
        PictureFacts(fmt::format("[{}]", IrregularName(Random().Between(0, kIrregularKinds - 1))));
    const bool regularFirst = Random().Chance(), regularAsked = Random().Chance();
    questions.push_back(
        {.key = regularAsked ? "regular" : "irregular",
         .level = 1,
         .text = TableText("Vevuzi/VolcanoShapes", 0, regularAsked ? kRegularWording : kIrregularWording),
         .options = regularFirst ? std::vector{regular, irregular} : std::vector{irregular, regular},
         .answer = regularAsked ? regular : irregular});
  }
  return questions;
}

/// Rar Ovurireveza's rows of ice: four numbers and the order that they must go in; the answer is the row in order.
std::vector<ListedQuestion> IceRowQuestions(int count) {
  using namespace rar_ovurireveza;
  std::vector<ListedQuestion> questions;
  while (std::ssize(questions) < count) {
    const bool ascending = Random().Between(0, 1) == 0;
    std::vector<int> row = NewRow(4, Random());
    std::vector<std::string> options;
    for (const int number : row) options.push_back(WholeNumber(number));
    std::sort(row.begin(), row.end());
    if (!ascending) std::reverse(row.begin(), row.end());
    std::vector<std::string> sorted;
    for (const int number : row) sorted.push_back(WholeNumber(number));
    questions.push_back({.key = ascending ? "ascending" : "descending",
                         .level = 1,
                         .text = TableText("Vevuzi/RarOvurireveza", 0, ascending ? kAscending : kDescending) + ": " +
                                 Join(options, " "),
                         .options = options,
                         .answer = Join(sorted, " ")});
  }
  return questions;
}

/// Voruruzo Dezar's exits, at a score in each band of its numbers in turn; the tiles are the five letters.
std::vector<ListedQuestion> MazeQuestions(int count) {
  constexpr int kScores[] = {0, 200, 400, 550, 700};
  std::vector<ListedQuestion> questions;
  for (int i = 0; std::ssize(questions) < count; ++i) {
    const int score = kScores[i % std::size(kScores)];
    const voruruzo_dezar::MazeQuestion asked = voruruzo_dezar::GenerateQuestion(score, Random());
    questions.push_back({.key = asked.op == '+' ? "roman sum" : "roman difference",
                         .level = score,
                         .text = asked.text,
                         .options = {"I", "X", "L", "C", "V"},
                         .answer = asked.requiredTiles});
  }
  return questions;
}

/// Vezidi Verud's oven, one question after another as a game asks them, at a score in each band in turn.
std::vector<ListedQuestion> OvenQuestions(int count) {
  constexpr int kScores[] = {0, 100, 400, 600};
  std::vector<ListedQuestion> questions;
  int unit = 10;
  for (int i = 0; std::ssize(questions) < count; ++i) {
    const int score = kScores[i % std::size(kScores)];
    const vezidi_verud::OvenQuestion asked = vezidi_verud::NewOvenQuestion(score, unit, Random());
    unit = asked.unit;
    questions.push_back({.key = "round to " + WithCommas(asked.unit),
                         .level = score,
                         .text = topics::PlainText(vezidi_verud::Asked(asked, TableText("Vevuzi/Restaurant", 0, 3))),
                         .answer = WholeNumber(asked.answer)});
  }
  return questions;
}

/// Rudodo Rado's rounds: the five sticks, to be put in ascending order; in its later stages, every other question is
/// one of its comparisons.
std::vector<ListedQuestion> StickQuestions(const std::string& key, int count) {
  using namespace rudodo_rado;
  constexpr char kTable[] = "Vevuzi/RudodoRado";
  // The second stage's box asks to fill the sentence's gap, the third asks the question.
  const int sentence = kComparisons + (key == "Lvl_pr08_2" ? 0 : 1);
  const std::string less = TableText(kTable, kWordsFile, kLessButton),
                    greater = TableText(kTable, kWordsFile, kGreaterButton);
  std::vector<ListedQuestion> questions;
  for (int i = 0; std::ssize(questions) < count; ++i) {
    if (key != "Lvl_pr08" && i % 2 == 1) {
      const int stick = Random().Between(100, 999);
      const Comparison c = NewComparison(stick, Random());
      questions.push_back({.key = "compare",
                           .level = 1,
                           .text = Compared(TableText(kTable, kWordsFile, sentence), stick, c.compareNum),
                           .options = {less, greater},
                           .answer = c.greater ? greater : less});
      continue;
    }
    std::vector<int> sticks = RandomiseSeeds(Random());
    std::vector<std::string> shown, ordered;
    for (const int stick : sticks) ordered.push_back(std::to_string(stick));
    Random().Shuffle(sticks);
    for (const int stick : sticks) shown.push_back(std::to_string(stick));
    questions.push_back({.key = "ascending",
                         .level = 1,
                         .text = TableText(kTable, 0, kGoal),
                         .options = shown,
                         .answer = Join(ordered, ", ")});
  }
  return questions;
}

/// Deda Rezuruvu's vines, pair by pair, three stretches on each multiple in turn: the clue, and the numbers on the
/// leaves of the front and the back vine, of which the strong one's is the next multiple.
std::vector<ListedQuestion> VineQuestions(int count) {
  using namespace deda_rezuruvu;
  constexpr char kTable[] = "Vevuzi/VineSwinging";
  std::vector<ListedQuestion> questions;
  for (int stretch = 0; std::ssize(questions) < count; ++stretch) {
    const int index = stretch / kStretchesPerMultiple % static_cast<int>(std::size(kMultiples));
    const std::string clue =
        Replace(TableText(kTable, 0, kClueParagraph), "?", TableText(kTable, 0, kFirstMultipleWord + index));
    for (const Pair& pair : LayOutStretch(kMultiples[index], index, stretch % kStretchesPerMultiple, Random())) {
      questions.push_back(
          {.key = std::to_string(kMultiples[index]),
           .level = index + 1,
           .text = clue + " " + PictureFacts("[a front vine's leaf {}, a back vine's leaf {}]", pair.front, pair.back),
           .options = {std::to_string(pair.front), std::to_string(pair.back)},
           .answer = std::to_string(pair.right())});
    }
  }
  questions.resize(count);
  return questions;
}

/// Rivadoza Zevo's numerals, with the digits on the eggs of the nest, from which the answer is typed.
std::vector<ListedQuestion> EggQuestions(int count) {
  using namespace rivadoza_zevo;
  constexpr char kTable[] = "Vevuzi/EggcitingEggs";
  constexpr int kNumberWording = 10, kYearWording = 11;
  std::vector<ListedQuestion> questions;
  while (std::ssize(questions) < count) {
    const std::array<int, 4> answerPins = DrawAnswerPins(Random());
    const RomanQuestion question = DrawQuestion(Random());
    const std::array<int, kPins> digits = BoardDigits(Random(), question, answerPins);
    std::vector<std::string> rows;
    for (const auto& [from, to] : {std::pair{0, 2}, {2, 5}, {5, 8}, {8, 11}}) {
      std::vector<std::string> row;
      for (int pin = from; pin < to; ++pin) row.push_back(std::to_string(digits[pin]));
      rows.push_back(Join(row, " "));
    }
    questions.push_back(
        {.key = question.year ? "year" : "number",
         .level = 1,
         .text = Replace(TableText(kTable, 0, question.year ? kYearWording : kNumberWording), "{0}", question.numeral) +
                 " " + PictureFacts("[the eggs' digits, row by row from the top: {}]", Join(rows, " / ")),
         .answer = question.answer()});
  }
  return questions;
}

/// Dadiro Vorov's targets in their three wordings; the answer is the temperature to keep every fire near.
std::vector<ListedQuestion> FireQuestions(int count) {
  using namespace dadiro_vorov;
  constexpr int kFirstWording = 8;
  std::vector<ListedQuestion> questions;
  while (std::ssize(questions) < count) {
    const Target target = NewTarget(Random());
    questions.push_back(
        {.key = "temperature",
         .level = 1,
         .text = Asked(target, TableText("Vevuzi/MammothHeating", 0, kFirstWording + static_cast<int>(target.wording))),
         .answer = PictureFacts("{}° to {}°", target.wanted - kReach, target.wanted + kReach)});
  }
  return questions;
}

const QuestionLister kSheetQuestions("Lvl_pr", [](Pilot&, const std::string& key, const std::string& mode, int count) {
  if (key == "Lvl_pr04" || key == "Lvl_pr14" || key == "Lvl_pr15") {
    if (mode != "practice") throw std::runtime_error(key + " has practice questions only");
    return key == "Lvl_pr04" ? VineQuestions(count) : key == "Lvl_pr14" ? EggQuestions(count) : FireQuestions(count);
  }
  if (key == "Lvl_pr08" || key == "Lvl_pr08_2" || key == "Lvl_pr08_3") {
    if (mode != "practice") throw std::runtime_error(key + " has practice questions only");
    return StickQuestions(key, count);
  }
  if (key == "Lvl_pr12") {
    if (mode != "practice") throw std::runtime_error(key + " has practice questions only");
    return OvenQuestions(count);
  }
  if (key == "Lvl_pr09") {
    if (mode != "practice") throw std::runtime_error(key + " has practice questions only");
    return MazeQuestions(count);
  }
  if (key == "Lvl_pr02" || key == "Lvl_pr02_2") {
    if (mode != "practice") throw std::runtime_error(key + " has practice questions only");
    return IceQuestions(count, key == "Lvl_pr02_2");
  }
  if (key == "Lvl_pr11") {
    if (mode != "practice") throw std::runtime_error(key + " has practice questions only");
    return IceRowQuestions(count);
  }
  if (key == "Lvl_pr07") {
    if (mode != "practice") throw std::runtime_error(key + " has practice questions only");
    return CrossingQuestions(count);
  }
  if (key == "Lvl_pr16") {
    if (mode != "practice") throw std::runtime_error(key + " has practice questions only");
    return VolcanoQuestions(count);
  }
  if (key == "Lvl_pr05") {
    if (mode != "practice") throw std::runtime_error(key + " has practice questions only");
    return PaintingQuestions(count);
  }
  if (key == "Lvl_pr06" || key == "Lvl_pr03") {
    if (mode != "practice") throw std::runtime_error(key + " has practice questions only");
    return HatcheryQuestions(key, count);
  }
  if (key == "Lvl_pr01") {
    if (mode != "practice") throw std::runtime_error(key + " has practice questions only");
    return RoundingQuestions(count);
  }
  if (key == "Lvl_pr10") {
    if (mode != "practice") throw std::runtime_error(key + " has practice questions only");
    return NurseryQuestions(count);
  }
  if (key == "Lvl_pr13") {
    if (mode != "practice") throw std::runtime_error(key + " has practice questions only");
    return DinoDashQuestions(count);
  }
  if (std::find(kSheetLevelKeys.begin(), kSheetLevelKeys.end(), key) == kSheetLevelKeys.end()) {
    throw std::runtime_error(key +
                             " asks no questions from the place-value sheet; these do: " + Join(kSheetLevelKeys, " "));
  }
  if (mode != "practice") throw std::runtime_error(key + " has practice questions only");
  const NumPlaceQuestions& sheet = NumPlaceQuestions::Shared();
  std::vector<ListedQuestion> questions;
  std::vector<int> unasked;
  while (std::ssize(questions) < count) {
    if (unasked.empty()) {
      for (int level = 0; level < kSheetLevels; ++level) {
        if (!sheet.levels()[level].rows.empty()) unasked.push_back(level);
      }
    }
    const SheetQuestion asked = SpawnEasyQuestion(sheet, Random().Take(unasked), Random());
    // As the games show the sheet's questions, with the pupil's marks in their numbers.
    std::vector<std::string> options = AnswersToShow(asked, kMostShown, Random());
    for (std::string& option : options) option = NumberMarks(option);
    questions.push_back({.key = asked.topicKey,
                         .level = asked.currentLevel + 1,
                         .text = NumberMarks(asked.text),
                         .options = options,
                         .answer = NumberMarks(asked.correctAnswerString())});
  }
  if (key == "Lvl_pr13_2") {
    // Its bridges count on in steps, one more than the pupil's level: every other question is one.
    for (size_t i = 0; i < questions.size(); i += 2) {
      const int level = static_cast<int>(i / 2) % kSheetLevels;
      questions[i] = BridgeQuestion(dino_dash::CountingBridge(level, 4, Random()), "counting", level + 1);
    }
  }
  return questions;
});

}  // namespace
}  // namespace vorby::vevuzi
