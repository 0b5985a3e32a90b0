#pragma once

#include "framework/minigame/generic_settings.h"
#include "service/answer_record.h"

namespace vorby::words {
struct SpellingWord;
}

namespace vorby::heim {

/// The controller that Heim's spelling and grammar games derive from. It keeps their answers, and at the end stores
/// the score under the card's topic when the game was opened from a story map, or else hands in the homework.
class LiteracySettings : public GenericSettings {
 public:
  /// For a game that is a topic in itself. Its story score is kept under this key, and it hands in any homework,
  /// with or without topics.
  std::string ownTopicKey;
  int coinsPerRightAnswer = 0;
  /// A game from a story map sends its answers as well as its score.
  bool submitsInStoryMode = false;

  const AnswerRecord& record() const { return record_; }

  /// As `GenericSettings::Start`, and starts the answers afresh for the homework being played. An override calls the
  /// base.
  void Start() override;
  /// The first time only, with a pupil signed in, pays the coins, keeps the story score or hands in the answers; then
  /// as `GenericSettings::EndGame`. An override calls the base.
  void EndGame() override;

 protected:
  void RecordAnswer(const std::string& topicKey, QuestionAnswered answer);
  /// Under the word's topic, with its sentence as the question.
  void RecordAnswer(const words::SpellingWord& asked, bool correct, std::string answer);

 private:
  void SaveResult();

  AnswerRecord record_;
};

}  // namespace vorby::heim
