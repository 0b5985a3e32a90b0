// Vevuzi's place-value question sheet, shared by the number games that can ask from it. A game keeps the sheet and
// asks for a question at the pupil's level whenever it wants a new one:
//
//     const vevuzi::SheetQuestion asked = vevuzi::SpawnEasyQuestion(vevuzi::NumPlaceQuestions::Shared(),
//                                                                   vevuzi::SheetLevel(), Random());
//     clue->SetText(asked.text);
//     for (const std::string& answer : vevuzi::AnswersToShow(asked, 4, Random())) ...
//
// The sheet is tab-separated with a header row and twelve columns: category, topic key, id, difficulty (1 to 10),
// topic, question line 1, question line 2, generation rule, right answer, three wrong answers (the last may be
// empty). Its rules are the template language of the place-value subject. The keys "num36", "num37" and "num38" ask
// built-in questions: a missing multiple of ten, dividing by 10, 100 or 1000, and dividing a decimal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "topics/common/question_template.h"

namespace vorby::vevuzi {

inline constexpr int kSheetLevels = 10;
inline constexpr std::string_view kPlaceValueSheet = "Vadoriraru/VevuziPlaceValue";

struct SheetRow {
  std::string topicKey;
  int difficulty = 1;
  topics::templates::TemplateRow rules;
};

/// One difficulty level: its rows in sheet order.
struct NumPlaceGameDifficulty {
  std::vector<SheetRow> rows;
};

class NumPlaceQuestions {
 public:
  /// From the sheet's rows, header included. A number-line row is left out (these games draw no number line), and so
  /// is a row whose difficulty is not 1 to 10, with a warning.
  explicit NumPlaceQuestions(const std::vector<std::vector<std::string>>& rows);
  /// The sheet at "Vadoriraru/" + `name`.
  static NumPlaceQuestions Load(std::string_view path = kPlaceValueSheet);
  /// Vevuzi's own sheet, read once.
  static const NumPlaceQuestions& Shared();

  /// `iad[d - 1]` holds the rows of difficulty d.
  const std::vector<NumPlaceGameDifficulty>& levels() const { return iad_; }
  /// The level from 0 nearest to `level` that has rows, the lower one on a tie; it throws when no level has any.
  int NearestLevelWithRows(int level) const;

 private:
  std::vector<NumPlaceGameDifficulty> iad_ = std::vector<NumPlaceGameDifficulty>(kSheetLevels);
};

struct SheetQuestion {
  std::string topicKey;
  /// From 0, and the row within it.
  int currentLevel = 0, randomQuestion = 0;
  std::string text;
  /// All different and none empty, the right one first: three or four, five for "num37".
  std::vector<std::string> answers;

  const std::string& correctAnswerString() const { return answers.front(); }
};

/// The pupil's level in the app being played, from 0 to 9, or in place value during the daily workout.
int SheetLevel(int withNoPupil = 0);

/// A question from a row drawn at `level` (from 0), or at the nearest level that has rows.
SheetQuestion SpawnEasyQuestion(const NumPlaceQuestions& sheet, int level, RandomSource& random);
/// The built-in question of a "num36", "num37" or "num38" row; false for any other key.
bool IsBuiltIn(std::string_view topicKey);

/// At most `most` answers, the right one always among them, in random order.
std::vector<std::string> AnswersToShow(const SheetQuestion& question, int most, RandomSource& random);

}  // namespace vorby::vevuzi
