/*
 * Sorts the sheet's rows by difficulty once, then makes questions from them on request. A request
 * settles on a level that has rows, draws one row, and either runs the built-in generator for its
 * key or evaluates its template rules. The right answer stays first in a question, which
 * `correctAnswerString` and `AnswersToShow` rely on, so shuffling waits until answers are shown.
 * Difficulties count from 1 in the sheet, but levels count from 0 everywhere else.
 */
#include "story/vevuzi/common/place_value_sheet.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "framework/edition.h"
#include "service/current_game.h"
#include "service/records/app.h"
#include "story/common/sheet_levels.h"
#include "texts/sheet_reader.h"
#include "texts/text_reader.h"

namespace vorby::vevuzi {
namespace {

// Positions of the cells in a row, from 0; the gaps are columns that are not read. `kColumns` must
// stay last, since it comes out as 12, the number of cells a row needs.
enum Column { kKey = 1, kDifficulty = 3, kLine1 = 5, kLine2, kGeneration, kRight, kWrong1, kWrong2, kWrong3, kColumns };

constexpr std::array kPlaces{10, 100, 1000};
/// The sheet's questions in every language, keyed by their English with "$" for the number.
constexpr std::string_view kQuestionWords = "PlaceValueQuestions";

/// A question of the sheet in the pupil's language.
std::string InPupilsLanguage(const std::string& english) { return OwnText(Trim(english), kQuestionWords); }

/// A sheet saved with quoted cells keeps its quotes around a cell that holds a comma.
std::string Unquoted(const std::string& cell) {
  if (!Contains(cell, ",")) return cell;
  // Takes every quote off both ends: "5, 10, 15" in quotes has its first other character at 1 and
  // its last at 9, so 9 characters are kept.
  const size_t first = cell.find_first_not_of('"');
  if (first == std::string::npos) return "";
  return cell.substr(first, cell.find_last_not_of('"') - first + 1);
}

bool Has(const std::vector<std::string>& answers, const std::string& answer) {
  return std::find(answers.begin(), answers.end(), answer) != answers.end();
}

/// The missing tens of a hundreds, tens and ones sum.
void MissingTens(SheetQuestion& question, RandomSource& random) {
  // No digit is 0, so the blank always hides something: 300, 40 and 5 give "300 + _ + 5 = 345"
  // with the answer 40.
  const int hundreds = 100 * random.Between(1, 9), tens = 10 * random.Between(1, 9), ones = random.Between(1, 9);
  question.text = fmt::format("{}\n{} + _ + {} = {}", InPupilsLanguage("What is the missing number?"), hundreds, ones,
                              hundreds + tens + ones);
  question.answers = {std::to_string(tens)};
  // Repeats are drawn again. This ends because there are nine multiples to choose from and only
  // four are needed.
  while (question.answers.size() < 4) {
    const std::string other = std::to_string(10 * random.Between(1, 9));
    if (!Has(question.answers, other)) question.answers.push_back(other);
  }
}

/// A multiple of 10, 100 or 1000 divided by a smaller or equal one of them.
void DividingWholeNumbers(SheetQuestion& question, RandomSource& random) {
  // The dividend's place is never below the divisor's, so the division leaves no remainder: 7,000
  // ÷ 10 = 700.
  const int divisorPlace = random.Between(0, 2), dividendPlace = random.Between(divisorPlace, 2);
  const int digit = random.Between(1, 9);
  const int dividend = digit * kPlaces[dividendPlace], divisor = kPlaces[divisorPlace];
  question.text = fmt::format("{} ÷ {} =", WithCommas(dividend), WithCommas(divisor));
  question.answers = {WithCommas(dividend / divisor)};
  // For the digit 7 this offers 7, 70, 700, 7,000 and 70,000. The quotient is always one of the
  // first three and is skipped, which leaves five answers in all.
  for (int times = 1; times <= 10000; times *= 10) {
    const std::string other = WithCommas(digit * times);
    if (!Has(question.answers, other)) question.answers.push_back(other);
  }
}

/// A count of hundred-thousandths as a decimal, without trailing zeros.
std::string Decimal(int hundredThousandths) {
  constexpr int kScale = 100000;
  // The padding keeps the zeros after the point: 1050 becomes "01050", then "0105", and so 0.0105.
  // For a whole number the search finds nothing, and adding 1 to that result wraps to 0, which
  // erases the entire fraction.
  std::string fraction = fmt::format("{:05}", hundredThousandths % kScale);
  fraction.erase(fraction.find_last_not_of('0') + 1);
  const std::string whole = std::to_string(hundredThousandths / kScale);
  return fraction.empty() ? whole : whole + "." + fraction;
}

/// Hundredths divided by 10, 100 or 1000.
void DividingDecimals(SheetQuestion& question, RandomSource& random) {
  // From 0.01 to 0.99. A multiple of 1000 can be divided by any of the three divisors without
  // losing a digit.
  const int x = 1000 * random.Between(1, 99);  // in hundred-thousandths
  const int divisor = random.Pick(kPlaces);
  question.text = fmt::format("{} ÷ {} =", Decimal(x), WithCommas(divisor));
  std::vector<int> values{x / divisor};
  // The wrong answers are slips of the decimal point: 0.25 ÷ 100 gives 0.0025, then 0.25, 2.5 and
  // 0.025. One candidate equals the quotient when dividing by 10 or 100, and the last is surplus
  // when dividing by 1000, so there are always four answers.
  for (const int other : {x, 10 * x, x / 10, x / 100}) {
    if (values.size() < 4 && std::find(values.begin(), values.end(), other) == values.end()) values.push_back(other);
  }
  for (const int value : values) question.answers.push_back(Decimal(value));
}

// `rules` is a copy, so putting its question into the pupil's language leaves the shared sheet in
// English.
void FromRules(SheetQuestion& question, topics::templates::TemplateRow rules, RandomSource& random) {
  rules.questionP1 = InPupilsLanguage(rules.questionP1);
  const topics::templates::TemplateQuestion made = topics::templates::Evaluate(rules, random);
  // What is worked on, such as a sequence, stands on its own line under the question that asks about it.
  question.text = Trim(made.line2).empty() ? Trim(made.line1) : Trim(made.line1) + "\n" + Trim(made.line2);
  question.answers = made.options;
}

}  // namespace

NumPlaceQuestions::NumPlaceQuestions(const std::vector<std::vector<std::string>>& rows) {
  // Row 0 is the header.
  for (size_t index = 1; index < rows.size(); ++index) {
    const std::vector<std::string>& cells = rows[index];
    // Must come before any cell is read, as the checks below index the row directly.
    if (cells.size() < kColumns) {
      log::Warning("Place-value sheet row {} has {} cells, not {}; left out", index, cells.size(), int{kColumns});
      continue;
    }
    if (Contains(cells[kLine2], "Numberline")) {
      log::Debug("don't add numberline question");
      continue;
    }
    // Text that is not a number counts as 0 and is turned away with the other difficulties out of
    // range.
    const int difficulty = ParseInt(cells[kDifficulty]).value_or(0);
    if (difficulty < 1 || difficulty > kSheetLevels) {
      log::Warning("Place-value sheet row {} has difficulty \"{}\", not 1 to {}; left out", index, cells[kDifficulty],
                   kSheetLevels);
      continue;
    }
    iad_[difficulty - 1].rows.push_back({cells[kKey],
                                         difficulty,
                                         {cells[kGeneration],
                                          Unquoted(cells[kLine1]),
                                          Unquoted(cells[kLine2]),
                                          {cells[kRight], cells[kWrong1], cells[kWrong2], cells[kWrong3]}}});
  }
}

NumPlaceQuestions NumPlaceQuestions::Load(std::string_view path) {
  return NumPlaceQuestions(SheetReader::ReadSheet(path, 0, kColumns, 0));
}

const NumPlaceQuestions& NumPlaceQuestions::Shared() {
  // Loaded at the first call and kept until the program ends, so the reference may be held.
  static const NumPlaceQuestions sheet = Load();
  return sheet;
}

int NumPlaceQuestions::NearestLevelWithRows(int level) const {
  // A negative result means that every level is empty. Throwing here lets callers draw from the
  // level returned without checking it for rows.
  const int near =
      story::NearestLevelWithRows(iad_, level, [](const NumPlaceGameDifficulty& rows) { return !rows.rows.empty(); });
  if (near < 0) throw std::runtime_error("the place-value sheet has no questions");
  return near;
}

int SheetLevel(int withNoPupil) { return AskingLevel(PupilsLevel(kPlaceValueApp, withNoPupil)); }

// Keep these keys in step with the branches of `SpawnEasyQuestion`.
bool IsBuiltIn(std::string_view topicKey) { return topicKey == "num36" || topicKey == "num37" || topicKey == "num38"; }

SheetQuestion SpawnEasyQuestion(const NumPlaceQuestions& sheet, int level, RandomSource& random) {
  // The level stored is the one drawn from, which can differ from the one asked for.
  SheetQuestion question{.currentLevel = sheet.NearestLevelWithRows(level)};
  const std::vector<SheetRow>& rows = sheet.levels()[question.currentLevel].rows;
  question.randomQuestion = random.Index(rows);
  const SheetRow& row = rows[question.randomQuestion];
  question.topicKey = row.topicKey;
  if (row.topicKey == "num36") {
    MissingTens(question, random);
  } else if (row.topicKey == "num37") {
    DividingWholeNumbers(question, random);
  } else if (row.topicKey == "num38") {
    DividingDecimals(question, random);
  } else {
    FromRules(question, row.rules, random);
  }
  return question;
}

std::vector<std::string> AnswersToShow(const SheetQuestion& question, int most, RandomSource& random) {
  // Needs at least one answer, since the first is stepped over.
  std::vector<std::string> wrong(question.answers.begin() + 1, question.answers.end());
  random.Shuffle(wrong);
  // Cut after the shuffle, so that which wrong answers drop out varies. With five answers and a
  // `most` of 4, three wrong ones stay and the right one joins them. The floor of 0 keeps a small
  // `most` from turning into a huge size.
  wrong.resize(std::min<size_t>(wrong.size(), std::max(most - 1, 0)));
  wrong.push_back(question.correctAnswerString());
  // Without this second shuffle the right answer would always come last.
  random.Shuffle(wrong);
  return wrong;
}

}  // namespace vorby::vevuzi
