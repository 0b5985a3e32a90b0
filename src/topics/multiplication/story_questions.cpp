/*
 * Picks a topic key, from the task or from a level's rows, and hands it to ForTopic, which reseeds
 * the source and remembers the last two keys before it draws.
 */
#include "topics/multiplication/story_questions.h"

#include <utility>

#include "service/current_game.h"
#include "topics/common/question_bank.h"

namespace vorby::topics::multiplication {
namespace {

constexpr char kFallbackKey[] = "mult1";

}  // namespace

Fact MultiplicationEasyQuestionGeneration::ForTask() {
  const std::string key = WorksheetTopicKey();
  return ForTopic(IsTopicKey(key) ? key : kFallbackKey);
}

Fact MultiplicationEasyQuestionGeneration::ForLevel(int level) {
  // Levels count from 0 here, so level 0 asks for rows near 1.
  const std::vector<Row> rows = QuestionBank::Of(*FindSubject("multiplication")).RowsNear(Mode::Rating, level + 1);
  return ForTopic(rows.empty() ? kFallbackKey : Random().Pick(rows).key);
}

Fact MultiplicationEasyQuestionGeneration::ForTopic(const std::string& key) {
  asking_.random.Seed(Random().Range(0, std::numeric_limits<int>::max()));
  asking_.previousKey = std::exchange(asking_.key, key);
  return DrawFact(key, asking_);
}

}  // namespace vorby::topics::multiplication
