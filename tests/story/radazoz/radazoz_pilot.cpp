// `pilot questions Lvl_t06` lists a Radazoz level's questions as the level shows them: the first stages their own
// sums, and the second stages (`Lvl_t01_2`, `Lvl_t06_2`) the additions sheet, each level in turn, a row drawn from it.
// Zidaru Zavovev's stages (`Lvl_t02`...) list column sums by their ones column, with its lobsters. Estimation Diving
// (`Lvl_t03`) lists its sums as the diver meets them, growing harder, with the numbers on a wave's two bubbles; its
// second stage (`Lvl_t03_2`) its sums with a deal of three bubbles.
// Vuru Ri Zev's stages (`Lvl_t04`...) list their islands, B to E, a set at a time. Zave Rurozid (`Lvl_t05`) lists
// the column sums of its chests' locks, whose answer is set on dials, so it has no options; Didodevu Ridiriz
// (`Lvl_t08`) the word problems at its doors, typed on a keypad. Stolen Schematics (`Lvl_t07`, `Lvl_t07_2`) lists its
// questions with the numbers on the first schematics, and the Radazoz Conclusion its word problems (`Lvl_t09`) and its
// stars' sums from the sheet (`Lvl_t09_2`).
// The options are the numbers on the fruit or the birds, the answer among them. The gallery's pictures of Peckish
// Pirate are taken once fruit are in the air.
#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "pilot/picture_facts.h"
#include "pilot/pilot.h"
#include "story/radazoz/common/additions_sheet.h"
#include "story/radazoz/didodevu_ridiriz/problems.h"
#include "story/radazoz/estimation_diving/estimates.h"
#include "story/radazoz/number_bonds/bonds.h"
#include "story/radazoz/peckish_pirate/sums.h"
#include "story/radazoz/radazoz_conclusion/cave.h"
#include "story/radazoz/stolen_schematics/schematics.h"
#include "story/radazoz/vovoro_zedezevorir/bonds.h"
#include "story/radazoz/vuru_ri_zev/route.h"
#include "story/radazoz/zave_rurozid/island.h"
#include "story/radazoz/zidaru_zavovev/columns.h"
#include "texts/text_reader.h"
#include "texts/text_table.h"
#include "texts/units.h"
#include "topics/common/question.h"

namespace vorby::radazoz {
namespace {

constexpr int kFruitShown = 3;

/// The answer and the decoys that come after it, as the fruit in the air or the first schematics show them, in the
/// pupil's marks.
std::vector<std::string> NumbersInTheAir(const AdditionQuestion& asked, RandomSource& random) {
  Decoys decoys;
  std::vector<std::string> options{asked.Shown(asked.answer)};
  for (int tries = 0; std::ssize(options) < kFruitShown && tries < 10; ++tries) {
    const std::string wrong = asked.Shown(decoys.Next(asked, random));
    if (std::find(options.begin(), options.end(), wrong) == options.end()) options.push_back(wrong);
  }
  random.Shuffle(options);
  return options;
}

/// The options of a game that shows them all at once, as its buttons or birds show them.
std::vector<std::string> ShownOptions(const AdditionQuestion& asked, int count, RandomSource& random) {
  std::vector<std::string> options = asked.Options(count, random);
  random.Shuffle(options);
  for (std::string& option : options) option = NumberMarks(option);
  return options;
}

ListedQuestion FromTheSheet(const std::string& levelKey, int level, topics::Asking& asking) {
  constexpr int kChestButtons = 4;
  const AdditionQuestion asked = SpawnEasyQuestion(FFQuestions::Shared(), level, asking);
  std::vector<std::string> options =
      levelKey.starts_with("Lvl_t01")   ? ShownOptions(asked, vovoro_zedezevorir::kBirds, asking.random)
      : levelKey.starts_with("Lvl_t05") ? ShownOptions(asked, kChestButtons, asking.random)
                                        : NumbersInTheAir(asked, asking.random);
  return {asked.topicKey, asked.currentLevel + 1, asked.ShownText(), options, asked.Shown(asked.answer)};
}

ListedQuestion PirateSum(RandomSource& random) {
  const peckish_pirate::PirateSum sum = peckish_pirate::SpawnQuestion(random);
  const AdditionQuestion asked{.answer = sum.answer()};
  return {"threedigits", 1, peckish_pirate::QuestionText(peckish_pirate::kTextTable, sum),
          NumbersInTheAir(asked, random), asked.Shown(asked.answer)};
}

ListedQuestion Bond(int score, RandomSource& random) {
  using namespace vovoro_zedezevorir;
  const BondSum sum = SetNumbers(random.Between(1, 5), random.Chance(), score, 50);
  const std::string text = sum.isPositive ? fmt::format("? + {} = {}", WithCommas(sum.sum[1]), WithCommas(sum.sum[2]))
                                          : fmt::format("{} − {} = ?", WithCommas(sum.sum[0]), WithCommas(sum.sum[1]));
  std::vector<std::string> signs = BondLabels(sum, random.Range(0, kBirds), random);
  for (std::string& sign : signs) sign = NumberMarks(sign);
  return {"bonds", 1, NumberMarks(text), signs, NumberMarks(WithCommas(sum.answer()))};
}

/// A column sum, additions and subtractions in turn, as its first lobsters ask it: the ones column, after any
/// borrowing, among the lobsters of that column.
ListedQuestion ColumnSum(bool positive, RandomSource& random) {
  using namespace zidaru_zavovev;
  const zidaru_zavovev::ColumnSum asked = NewColumnSum(positive, random);
  zidaru_zavovev::ColumnSum sum = asked;
  for (std::optional<Exchange> borrow; !positive && (borrow = ExchangeNeeded(sum, 0));) Apply(sum, *borrow);
  const char* sign = positive ? "+" : "-";
  // The ones column, named as the help page names it: "(ones)".
  const std::string ones = TableLine(kTextTable, kOnesLabel);
  const std::string text = fmt::format("{} {} {}, {}: {} {} {}", asked.Top(), sign, asked.Bottom(),
                                       ones.substr(1, ones.size() - 2), sum.top[0], sign, sum.bottom[0]);
  std::vector<std::string> options = LobsterNumbers(sum.Result(0), 0, 5, random);
  random.Shuffle(options);
  return {"columns", 1, text, options, std::to_string(sum.Result(0))};
}

ListedQuestion LockSum(RandomSource& random) {
  const zave_rurozid::LockSum sum = zave_rurozid::LockQuestion(random);
  return {"columns",
          1,
          fmt::format("{} {} {}", sum.num1, sum.subtract ? "-" : "+", sum.num2),
          {},
          std::to_string(sum.target())};
}

ListedQuestion DoorProblem(RandomSource& random) {
  using namespace didodevu_ridiriz;
  const WordProblem problem = NewProblem(random);
  const std::string story = TableText(didodevu_ridiriz::kTextTable, 0, kFirstStory + problem.form);
  return {"multistep", 1, Written(problem, story), {}, std::to_string(problem.answer)};
}

/// A sum of the second diving stage, with the numbers of a deal of three bubbles, one of them its estimate.
ListedQuestion ColumnSum(RandomSource& random) {
  const estimation_diving::DivingSum sum = estimation_diving::SeaSum(random);
  estimation_diving::BubbleDeal deal;
  std::vector<std::string> options;
  while (options.size() < 3) options.push_back(std::to_string(deal.Next(sum.estimate(), random)));
  const std::string text = fmt::format("{}\n{} {} {} ≈ ?", TableText("Radazoz/EstimationDiving", 0, 119), sum.a,
                                       sum.addition ? "+" : "−", sum.b);
  return {"estimate", 1, text, options, std::to_string(sum.estimate())};
}

/// A diving sum, additions and subtractions in turn, a step harder each time, back to the easiest after the hardest.
ListedQuestion DivingQuestion(int i, RandomSource& random) {
  using namespace estimation_diving;
  const float difficulty = 2 + 0.5f * static_cast<float>(i % 9);
  const estimation_diving::DivingSum sum = GenerateTheNumbers(difficulty, 100, i % 2 == 0, random);
  std::vector<std::string> options{std::to_string(sum.estimate()),
                                   std::to_string(Distractor(sum, difficulty, 100, random))};
  random.Shuffle(options);
  const std::string text = fmt::format("{}\n{} {} {} ≈ ?", TableText("Radazoz/EstimationDiving", 0, 90), sum.a,
                                       sum.addition ? "+" : "−", sum.b);
  return {"estimate", 1, text, options, std::to_string(sum.estimate())};
}

/// An island of Vuru Ri Zev, B to E of a set in turn, each set at the next difficulty, as the level asks it: a chain
/// step with the islands before it, the blanks to fill, a calculation to make, or the step heard from the island
/// before. The options of the blanks are its calculation buttons' values.
ListedQuestion IslandQuestion(const std::string& key, int i, RandomSource& random) {
  using namespace vuru_ri_zev;
  const int stage = key == "Lvl_t04" ? 0 : key.back() - '1';
  const int difficulty = std::min(1 + i / 4, 6), island = 1 + i % 4;
  const int low = 5 * difficulty, high = 10 * difficulty;
  const auto word = [](StageText paragraph) { return TableLine(kTextTable, paragraph, kStageFile); };
  const IslandWords words{word(kIsland), word(kBlanksQuestion), word(kCreateQuestion)};
  const IslandSet set =
      stage == 3 ? ListeningChain(low, high, random) : StepChain(Stage(stage), low, high, random, words);
  const std::string answer = std::to_string(set.answers[island]);
  const char letter = static_cast<char>('A' + island), before = static_cast<char>(letter - 1);
  switch (stage) {
    case 0: {
      std::string known;
      for (int j = 0; j < island; ++j) known += fmt::format(", {} = {}", static_cast<char>('A' + j), set.answers[j]);
      return {"twostep",
              difficulty,
              fmt::format("{} {}: {}{}", words.island, letter, set.questions[island], known),
              {},
              answer};
    }
    case 1: {
      const Split split = SplitOf(set.answers[island], random);
      const std::string text = fmt::format("{} {} = {}: {} □ {} □", words.island, letter, answer, words.blanks,
                                           split.isPositive ? "+" : "−");
      return {"twostep",
              difficulty,
              text,
              {std::to_string(split.first), std::to_string(split.second)},
              split.isPositive ? fmt::format("{} + {}", split.first, split.second)
                               : fmt::format("{} − {}", split.second, split.first)};
    }
    case 2:
      return {"twostep", difficulty, fmt::format("{} {}: {}", words.island, letter, set.questions[island]), {}, answer};
    default: {
      // Island before shows its number on its board; this one's is heard.
      const std::string text =
          fmt::format("{} {} = {}. {} {}: {} ", words.island, before, set.answers[island - 1], words.island, letter,
                      word(kListenQuestion)) +
          PictureFacts("[heard: {}]", HeardStep(set.answers[island - 1], set.answers[island], before));
      return {"twostep", difficulty, text, {}, answer};
    }
  }
}

/// A question of Stolen Schematics with the numbers on its first schematics: the right one and two decoys. The first
/// stage's sums are estimated, the second stage's come from the sheet, each level in turn.
ListedQuestion SchematicQuestion(const std::string& key, int i, topics::Asking& asking) {
  using namespace stolen_schematics;
  if (key == "Lvl_t07_2") {
    const AdditionQuestion asked = SpawnEasyQuestion(FFQuestions::Shared(), i % kSheetLevels, asking);
    return {asked.topicKey, asked.currentLevel + 1, asked.ShownText(), NumbersInTheAir(asked, asking.random),
            asked.Shown(asked.answer)};
  }
  const EstimationSum sum = RandomQuestion(asking.random);
  const int right = sum.roundedAnswer();
  std::vector<std::string> options{std::to_string(right), std::to_string(right - 10), std::to_string(right + 10)};
  asking.random.Shuffle(options);
  return {"estimate", 1,
          fmt::format("{}\n{} {} {} ≈ ?", TableText("Radazoz/StolenSchematics", 0, 101), sum.num1,
                      sum.addition ? "+" : "−", sum.num2),
          options, std::to_string(right)};
}

/// The Radazoz Conclusion's word problems, the cave's stars in turn.
ListedQuestion CaveQuestion(int i, RandomSource& random) {
  using namespace radazoz_conclusion;
  // In the player's language, as the cave's stars read them.
  std::vector<std::string> templates;
  for (int kind = 0; kind < kProblemKinds; ++kind)
    templates.push_back(TableText("Radazoz/RadazozConclusion", 0, 20 + kind));
  const WordProblem problem = NewQuestion(i % kProblemKinds, templates, random);
  return {"wordproblem", 1, problem.text, {}, std::to_string(problem.answer)};
}

/// The second stage's stars: a row of the sheet at each level in turn, with the four answers on its buttons.
ListedQuestion CaveSheetQuestion(int level, topics::Asking& asking) {
  const AdditionQuestion asked = SpawnEasyQuestion(FFQuestions::Shared(), level, asking);
  constexpr int kStarButtons = 4;
  return {asked.topicKey, asked.currentLevel + 1, asked.ShownText(), ShownOptions(asked, kStarButtons, asking.random),
          asked.Shown(asked.answer)};
}

/// The first fruit is thrown 2 seconds in; a few seconds more put several in the air.
const Starting kFruitInTheAir("Levels/Radazoz/PeckishPirate/", [](Pilot& pilot) {
  pilot.Tap("Play");
  pilot.Wait(7.2f);
});

/// The diver meets the first bubbles a few seconds down.
const Starting kFirstBubbles("Levels/Radazoz/EstimationDiving/", [](Pilot& pilot) {
  pilot.Tap("Play");
  pilot.Wait(4);
});

/// The gallery's pictures of Zave Rurozid show ground dug open, and the chest's lock once it is found.
const Starting kDugOpen("Levels/Radazoz/ZaveRurozid/", [](Pilot& pilot) {
  pilot.Tap("Play");
  for (int i = 0; i < 36 && !Find("Lock") && !Find("Chest question") && !pilot.GameOver(); ++i) {
    pilot.Tap(fmt::format("Tile ({},{})", (i / 6) % 6, i % 6));
    pilot.Tap("Dig");
    pilot.Wait(0.7f);
  }
});

/// The gallery's pictures of Didodevu Ridiriz show the submarine under way among the rocks.
const Starting kUnderWay("Levels/Radazoz/DidodevuRidiriz/", [](Pilot& pilot) {
  pilot.Tap("Play");
  pilot.Press({10, 6.6f});
  pilot.Wait(5.5f);
  pilot.Release();
});

/// The gallery's pictures of Vuru Ri Zev show the ship at island B, with its question on the panel.
const Starting kAtIslandB("Levels/Radazoz/VuruRiZev/", [](Pilot& pilot) {
  pilot.Tap("Play");
  pilot.Press(pilot.Where(Find("Island B")));
  pilot.WaitUntil([&] { return !pilot.TextsOn("Question").empty(); }, 10);
  pilot.Release();
  pilot.Wait(0.5f);
});

const QuestionLister kLevelQuestions("Lvl_t", [](Pilot&, const std::string& key, const std::string& mode, int count) {
  const std::vector<std::string> known{"Lvl_t01", "Lvl_t01_2", "Lvl_t02",  "Lvl_t02_2", "Lvl_t02_3", "Lvl_t02_4",
                                       "Lvl_t03", "Lvl_t03_2", "Lvl_t04",  "Lvl_t04_2", "Lvl_t04_3", "Lvl_t04_4",
                                       "Lvl_t05", "Lvl_t05_2", "Lvl_t06",  "Lvl_t06_2", "Lvl_t07",   "Lvl_t07_2",
                                       "Lvl_t08", "Lvl_t09",   "Lvl_t09_2"};
  if (std::find(known.begin(), known.end(), key) == known.end()) {
    throw std::runtime_error(key + " lists no questions; these do: " + Join(known, " "));
  }
  if (mode != "practice") throw std::runtime_error(key + " has practice questions only");
  topics::Asking asking;
  asking.random.Seed(Random().Range(0, std::numeric_limits<int>::max()));
  std::vector<ListedQuestion> questions;
  for (int i = 0; std::ssize(questions) < count; ++i) {
    if (key == "Lvl_t09") {
      questions.push_back(CaveQuestion(i, asking.random));
    } else if (key == "Lvl_t09_2") {
      questions.push_back(CaveSheetQuestion(i % kSheetLevels, asking));
    } else if (key.starts_with("Lvl_t07")) {
      questions.push_back(SchematicQuestion(key, i, asking));
    } else if (key.starts_with("Lvl_t04")) {
      questions.push_back(IslandQuestion(key, i, asking.random));
    } else if (key == "Lvl_t08") {
      questions.push_back(DoorProblem(asking.random));
    } else if (key == "Lvl_t05") {
      questions.push_back(LockSum(asking.random));
    } else if (key == "Lvl_t03_2") {
      questions.push_back(ColumnSum(asking.random));
    } else if (key == "Lvl_t03") {
      questions.push_back(DivingQuestion(i, asking.random));
    } else if (key.starts_with("Lvl_t02")) {
      questions.push_back(ColumnSum(i % 2 == 0, asking.random));
    } else if (key.ends_with("_2")) {
      questions.push_back(FromTheSheet(key, i % kSheetLevels, asking));
    } else if (key == "Lvl_t06") {
      questions.push_back(PirateSum(asking.random));
    } else {
      questions.push_back(Bond(50 * i, asking.random));
    }
  }
  return questions;
});

/// The number-bond homework: a round of ten bonds to 10, then, for a child who gets seven right, ten bonds to 20, and
/// so on again.
const QuestionLister kNumberBonds("numberbonds1020", [](Pilot&, const std::string& key, const std::string& mode,
                                                        int count) {
  if (key != "numberbonds1020") throw std::runtime_error("there is no subject " + key);
  if (mode != "practice") throw std::runtime_error(key + " has practice questions only");
  std::vector<ListedQuestion> questions;
  for (int round = 0; std::ssize(questions) < count; ++round) {
    const int whole = round % 2 == 0 ? 10 : 20;
    for (const number_bonds::NumberBondQuestions& bond : number_bonds::BondsTo(whole, Random())) {
      if (std::ssize(questions) < count) {
        questions.push_back({bond.topicKey,
                             whole,
                             bond.Question + " " + PictureFacts("[bonds to {}]", whole),
                             {},
                             std::to_string(bond.Answer)});
      }
    }
  }
  return questions;
});

}  // namespace
}  // namespace vorby::radazoz
