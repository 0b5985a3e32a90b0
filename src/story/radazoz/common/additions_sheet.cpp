/*
 * Supplies the planet's sums, either from a sheet of topics by difficulty or on one topic set by a
 * task. The sheet is read into levels, each a list of topic codes; a question picks a code from
 * the nearest level that has rows, and MakeSum turns it into text and answer. An asker must be
 * given its topic through Choose before Next is called, as that also seeds its numbers. Options
 * and Decoys then supply wrong answers to show beside the right one.
 */
#include "story/radazoz/common/additions_sheet.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "framework/edition.h"
#include "service/current_game.h"
#include "story/common/sheet_levels.h"
#include "texts/sheet_reader.h"
#include "texts/units.h"
#include "topics/addition/addition_rules.h"
#include "topics/addition/sums.h"
#include "topics/common/question.h"
#include "topics/common/span.h"
#include "topics/multiplication/facts.h"

namespace vorby::radazoz {
namespace {

// The third column is not read, but it still counts: kColumns is 4, the fewest cells that a row
// may have.
enum Column { kCategory, kKey, kDifficulty = 3, kColumns };

constexpr char kFallbackKey[] = "add1";

/// Every code that the planet's games ask, in the order of their families.
constexpr std::string_view kTopicKeys[] = {
    "add1",
    "add1+",
    "add1++",
    "add1+E",
    "sub1",
    "sub1+",
    "sub1++",
    "sub1+E",
    "add2",
    "add2+",
    "add2++",
    "add2+E",
    "sub2",
    "sub2+",
    "sub2++",
    "sub2+E",
    "add3",
    "add3+",
    "add3++",
    "add3+E",
    "sub3",
    "sub3+",
    "sub3++",
    "sub3+E",
    "add4",
    "add4+",
    "add4++",
    "add4+E",
    "sub4",
    "sub4+",
    "sub4++",
    "sub4+E",
    "add5",
    "add5++",
    "add5+E",
    "sub5",
    "sub5++",
    "sub5+E",
    "add6++",
    "add6+E",
    "sub6++",
    "sub6+E",
    "add7++",
    "add7+E",
    "sub7++",
    "sub7+E",
    "add8++",
    "add8+E",
    "sub8++",
    "sub8+E",
    "add9++",
    "sub9+E",
    "add10+E",
    "sub10+E",
    "numberbonds10",
    "numberbonds20",
    "add11",
    "sub11",
    "add12",
    "sub12",
    "countingpowersof10",
    "adding1digitand2digitnums",
    "adding2digitand2digitnums",
    "adding3digitand3digitnums",
    "adding3nums",
    "adddec",
    "subdec",
    "missnum",
    "sub2digitfrom3digit",
    "misnum2",
    "addmult10",
    "submult10",
    "numberbonds10only",
    "numberbonds20only",
    "add1-2+E",
    "sub1-5",
    "add2-5",
    "add1-4+",
    "add1-8++",
    "add3-8+E",
    "sub1-4+",
    "sub2-8++",
    "sub2-8+E",
};

/// A bond within `limit`, given as its whole and one part.
topics::addition::Sum BondWithin(topics::Asking& asking, int limit) {
  // The whole stays under the limit, so with 10 it is at most 9. The known part stays under the
  // whole, so the answer is at least 1: a whole of 7 with 3 known asks for 4.
  const int whole = asking.FreshBetween(1, limit - 1), known = topics::Draw(asking, {0, whole - 1});
  return {topics::addition::BondInWords(whole, known), whole - known, whole, known};
}

// Here the whole is fixed and written as a sum: with 10 and a known 7 the text is "7 + ? = 10" and
// the answer 3.
topics::addition::Sum BondTo(topics::Asking& asking, int whole) {
  const int known = topics::Draw(asking, {0, whole - 1});
  return {fmt::format("{} + ? = {}", known, whole), whole - known, whole, known};
}

/// Takes 3 to 8 from a number whose ones digit is smaller, so that a ten must be exchanged.
topics::addition::Sum SubtractWithExchange(topics::Asking& asking) {
  // The amount chooses the rule: a 7 asks "sub7+E" for the first number, and a 32 from it would
  // make "32 - 7 =" with the answer 25.
  const int amount = topics::Draw(asking, {3, 8});
  const int first =
      asking.Fresh([&] { return topics::AdditionRules::RandomInt(fmt::format("sub{}+E", amount), asking.random); });
  return {fmt::format("{} - {} =", first, amount), first - amount, first, amount};
}

/// The planet's own wording and spans; the subject's sums for the rest.
topics::addition::Sum MakeSum(const std::string& key, topics::Asking& asking) {
  if (key == "numberbonds10") return BondWithin(asking, 10);
  if (key == "numberbonds20") return BondWithin(asking, 20);
  if (key == "numberbonds10only") return BondTo(asking, 10);
  if (key == "numberbonds20only") return BondTo(asking, 20);
  if (key == "sub2-8+E") return SubtractWithExchange(asking);
  return topics::addition::MakeSum(key, asking);
}

}  // namespace

FFQuestions::FFQuestions(const std::vector<std::vector<std::string>>& rows) {
  // Row 0 is the heading and is not read.
  for (size_t index = 1; index < rows.size(); ++index) {
    const std::vector<std::string>& cells = rows[index];
    // A row with "!" in its category is left out on purpose, so without a warning. The test for an
    // empty row must come first, as the category is read straight after it.
    if (cells.empty() || Contains(cells[kCategory], "!")) continue;
    if (cells.size() < kColumns) {
      log::Warning("Additions sheet row {} has {} cells, not {}; left out", index, cells.size(), int{kColumns});
      continue;
    }
    // A difficulty that is not a number becomes 0, which the range check below refuses like any
    // other wrong value.
    const int difficulty = ParseInt(cells[kDifficulty]).value_or(0);
    if (difficulty < 1 || difficulty > kSheetLevels) {
      log::Warning("Additions sheet row {} has difficulty \"{}\", not 1 to {}; left out", index, cells[kDifficulty],
                   kSheetLevels);
      continue;
    }
    if (!IsTopicKey(cells[kKey])) {
      log::Warning("Additions sheet row {} has the topic \"{}\", which no rule asks; left out", index, cells[kKey]);
      continue;
    }
    // Difficulties count from 1 and levels from 0. Both lists grow together, so one index finds a
    // row's category and its topic.
    AdditionGameDifficulty& level = iad_[difficulty - 1];
    level.Category.push_back(cells[kCategory]);
    level.TopicKey.push_back(cells[kKey]);
  }
}

FFQuestions FFQuestions::Load(std::string_view path) {
  return FFQuestions(SheetReader::ReadSheet(path, 0, kColumns, 0));
}

const FFQuestions& FFQuestions::Shared() {
  // The sheet is read once, on the first call, and kept for the rest of the run.
  static const FFQuestions sheet = Load();
  return sheet;
}

// The result is below 0 when no level has rows; SpawnEasyQuestion tests for that before it uses it
// as an index.
int FFQuestions::NearestLevelWithRows(int level) const {
  return story::NearestLevelWithRows(iad_, level,
                                     [](const AdditionGameDifficulty& rows) { return !rows.TopicKey.empty(); });
}

// The whole code must match, signs included. A new topic has to be listed in kTopicKeys, or its
// rows are left out of the sheet and a task cannot set it.
bool IsTopicKey(const std::string& key) {
  return std::find(std::begin(kTopicKeys), std::end(kTopicKeys), key) != std::end(kTopicKeys);
}

std::string AdditionQuestion::Label(int value) const {
  return decimal ? topics::addition::Hundredths(value) : WithCommas(value);
}

std::string AdditionQuestion::Shown(int value) const { return NumberMarks(Label(value)); }

std::string AdditionQuestion::ShownText() const { return NumberMarks(text); }

// The answer comes first and the list is not shuffled, so the caller must mix it. The question's
// own wrong values are used before made-up ones. Labels are compared, so nothing reads the same
// twice: for the answer 12, wrong values 12 and 13 and a count of 3, the 12 is dropped, the 13
// kept and one more sought. The list can end up shorter than the count.
std::vector<std::string> AdditionQuestion::Options(int count, RandomSource& random) const {
  std::vector<std::string> labels{Label(answer)};
  const auto add = [&](int value) {
    if (std::ssize(labels) < count && std::find(labels.begin(), labels.end(), Label(value)) == labels.end())
      labels.push_back(Label(value));
  };
  for (const int value : wrong) add(value);
  if (std::ssize(labels) < count) {
    for (const int value : topics::addition::WrongValues(answer, decimal, count - 1, random)) add(value);
  }
  return labels;
}

int Decoys::Next(const AdditionQuestion& asked, RandomSource& random) {
  constexpr int kBeside = 2;
  // The wrong values are kept while the same question is asked and made anew when its text or
  // answer changes.
  if (wrong_.empty() || asked.text != text_ || asked.answer != answer_) {
    text_ = asked.text;
    answer_ = asked.answer;
    wrong_ =
        asked.wrong.empty() ? topics::addition::WrongValues(asked.answer, asked.decimal, kBeside, random) : asked.wrong;
    // The list must hold something, as its size divides below.
    if (wrong_.empty()) wrong_.push_back(asked.answer + 1);
    random.Shuffle(wrong_);
    next_ = 0;
  }
  // Goes round the shuffled list, so with three values each is given once before the first
  // returns.
  return wrong_[next_++ % wrong_.size()];
}

int AdditionsLevel() { return AskingLevel(PupilsLevel(kAdditionApp)); }

AdditionQuestion SpawnEasyQuestion(const FFQuestions& sheet, int level, topics::Asking& asking) {
  const int found = sheet.NearestLevelWithRows(level);
  if (found < 0) {
    log::Warning("The additions sheet has no rows; asking \"{}\"", kFallbackKey);
    return QuestionOn(kFallbackKey, asking);
  }
  const std::vector<std::string>& keys = sheet.levels()[found].TopicKey;
  const int row = asking.random.Index(keys);
  AdditionQuestion question = QuestionOn(keys[row], asking);
  // This is the level that was found, which can differ from the one asked for when that one has no
  // rows.
  question.currentLevel = found;
  question.randomQuestion = row;
  return question;
}

AdditionQuestion QuestionOn(const std::string& key, topics::Asking& asking) {
  // The keys must be moved on before MakeSum, which is handed the same asking. When a topic
  // repeats, both keys are equal.
  asking.previousKey = std::exchange(asking.key, key);
  const topics::addition::Sum sum = MakeSum(key, asking);
  // No wrong values are filled in here, so Options and Decoys make their own from the answer.
  return {.topicKey = key, .text = sum.text, .answer = sum.ans, .decimal = sum.decimal};
}

// A multiplication topic is tested first and leaves topic_ alone. An addition topic is kept and
// leads to the sheet's questions even when fromSheet is false. An unknown topic changes nothing,
// so a topic from an earlier call still holds.
QuestionSource AdditionsAsker::Choose(const std::string& taskTopic, bool fromSheet) {
  asking_.random.Seed(Random().Range(0, std::numeric_limits<int>::max()));
  if (topics::multiplication::IsTopicKey(taskTopic)) return QuestionSource::Multiplication;
  if (IsTopicKey(taskTopic)) topic_ = taskTopic;
  return fromSheet || !topic_.empty() ? QuestionSource::AdditionsSheet : QuestionSource::OwnRules;
}

AdditionQuestion AdditionsAsker::Next() {
  // A set topic goes before the sheet, and then the pupil's level plays no part.
  return topic_.empty() ? SpawnEasyQuestion(FFQuestions::Shared(), AdditionsLevel(), asking_)
                        : QuestionOn(topic_, asking_);
}

}  // namespace vorby::radazoz
