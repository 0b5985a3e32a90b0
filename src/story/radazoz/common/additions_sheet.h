// Radazoz's additions sheet: topic codes of adding and taking away, each at a difficulty level from 1 to 10, shared by
// the planet's games that ask at the pupil's level. A game keeps an `Asking` for the whole game, so that the same code
// twice running never repeats its number, and asks for each new question:
//
//     const radazoz::AdditionQuestion asked = radazoz::SpawnEasyQuestion(radazoz::FFQuestions::Shared(),
//                                                                         radazoz::AdditionsLevel(), asking_);
//     question->text = asked.text;
//     fruitLabel->text = asked.Label(asked.answer);
//
// The sheet is tab-separated with a header row: category, topic key, id, difficulty, topic.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "topics/common/subject.h"

namespace vorby::radazoz {

inline constexpr int kSheetLevels = 10;
inline constexpr std::string_view kAdditionsSheet = "Vadoriraru/RadazozAdditions";

/// The rows of one level, in sheet order.
struct AdditionGameDifficulty {
  std::vector<std::string> Category, TopicKey;
};

class FFQuestions {
 public:
  /// From the sheet's rows, header included. A row with too few cells, a difficulty that is not 1 to 10 or a topic
  /// that no rule asks is left out, with a warning.
  explicit FFQuestions(const std::vector<std::vector<std::string>>& rows);
  static FFQuestions Load(std::string_view path = kAdditionsSheet);
  /// The planet's own sheet, read once.
  static const FFQuestions& Shared();

  /// `iad[d - 1]` holds the rows of difficulty d.
  const std::vector<AdditionGameDifficulty>& levels() const { return iad_; }
  /// The level from 0 nearest to `level` that has rows, the lower one on a tie; -1 when no level has any.
  int NearestLevelWithRows(int level) const;

 private:
  std::vector<AdditionGameDifficulty> iad_ = std::vector<AdditionGameDifficulty>(kSheetLevels);
};

/// Whether the planet's games know how to ask that code.
bool IsTopicKey(const std::string& key);

struct AdditionQuestion {
  std::string topicKey;
  /// From 0, and the row within it; -1 when the sheet had no rows and the question is on "add1".
  int currentLevel = -1, randomQuestion = -1;
  std::string text;
  int answer = 0;
  /// The answer counts hundredths.
  bool decimal = false;
  /// The wrong answers of a question that brings its own, such as a multiplication fact's slips; the addition
  /// subject's are offered where it has none, or too few.
  std::vector<int> wrong;

  /// A number as this question's answers are written: 50 hundredths are "0.5", 125 are "1.25", and 12500 whole ones
  /// "12,500".
  std::string Label(int value) const;
  /// The same as the child reads it, with the pupil's language's marks: "0,5" and "12 500" in French. The recorded
  /// and compared answers stay written as `Label` writes them.
  std::string Shown(int value) const;
  /// The question as the child reads it.
  std::string ShownText() const;
  /// `count` different labels, the right one first, then the question's own wrong answers or else the addition
  /// subject's, each written as `Label` writes it: the same options as the subject offers.
  std::vector<std::string> Options(int count, RandomSource& random) const;
};

/// The wrong numbers of a game whose numbers come one at a time, in turn: the question's own wrong answers, or the two
/// that the addition subject would offer beside the answer on a board of three, so that those in the air at once look
/// alike. A new question draws them anew.
class Decoys {
 public:
  int Next(const AdditionQuestion& asked, RandomSource& random);

 private:
  std::string text_;
  int answer_ = 0;
  std::vector<int> wrong_;
  size_t next_ = 0;
};

/// The pupil's level in adding and taking away, from 0 to 9, during the daily workout too.
int AdditionsLevel();

/// A question from a row drawn at `level` (from 0), or at the nearest level that has rows.
AdditionQuestion SpawnEasyQuestion(const FFQuestions& sheet, int level, topics::Asking& asking);
/// A question on that code, which must pass `IsTopicKey`.
AdditionQuestion QuestionOn(const std::string& key, topics::Asking& asking);

/// Where a Radazoz game's questions come from, chosen when it starts.
enum class QuestionSource { OwnRules, AdditionsSheet, Multiplication };

/// A game's questions of adding and taking away: on the topic of its task, or from the sheet at the pupil's level. It
/// keeps its own draws, so that the same topic twice running never repeats its number.
class AdditionsAsker {
 public:
  /// From the topic of the homework or topic card (empty without one), or else from whether the level asks from the
  /// sheet.
  QuestionSource Choose(const std::string& taskTopic, bool fromSheet);
  AdditionQuestion Next();

 private:
  std::string topic_;
  topics::Asking asking_;
};

}  // namespace vorby::radazoz
